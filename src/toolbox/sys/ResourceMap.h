#pragma once
// A resource fork held open in memory, as the Resource Manager holds an open resource file:
// its types, the resources of a type by index or by name, a free id, adding and removing.
// It is read from a fork's bytes once and laid out again once, however many resources
// change in between.

#include "toolbox/sys/ResourceFork.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace toolbox {

class ResourceMap {
public:
    ResourceMap() = default;
    // The resources of the fork; nullopt when it is damaged. An empty fork holds none.
    static std::optional<ResourceMap> Read(const std::string& fork);
    // The fork's bytes; nullopt when the resources do not fit a fork's offsets.
    std::optional<std::string> Lay() const;

    // The types held, in the order of their first resource.
    std::vector<ResType> Types() const;
    std::size_t Count(ResType type) const;
    // The index-th resource of the type (from 1) in the fork's order; none outside.
    const ResourceEntry* Indexed(ResType type, std::size_t index) const;
    // The first resource of the type with that name; none when there is no such resource.
    const ResourceEntry* Named(ResType type, const std::string& name) const;
    const ResourceEntry* Find(ResType type, ResIDT id) const;
    // An id that no resource of the type has, from 128 up as the system hands them out.
    ResIDT UniqueID(ResType type) const;

    // Adds the resource; one of its type and id is replaced.
    void Add(ResourceEntry entry);
    // Removes the resource of that type and id; false when there is none.
    bool Remove(ResType type, ResIDT id);
    // Removes every resource of the type.
    void RemoveAll(ResType type);

    const std::vector<ResourceEntry>& Entries() const { return mEntries; }

private:
    void Index();

    std::vector<ResourceEntry> mEntries;
    std::map<std::pair<ResType, ResIDT>, std::size_t> mByID;
    std::map<std::pair<ResType, std::string>, std::size_t> mByName; // the first of a name
    // For each type, an id below which every id from 128 up is taken, so that adding many
    // resources under ids of their own does not search from 128 each time.
    mutable std::map<ResType, ResIDT> mFreeFrom;
};

} // namespace toolbox
