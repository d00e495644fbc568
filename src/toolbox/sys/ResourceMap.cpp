/*
 * Keeps the resources in one vector, with two lookup maps that hold positions in it. Appending
 * extends the maps; replacing or removing rebuilds them through Index, since names or positions
 * may have changed. The pointers that the lookups return point into the vector, so a later Add or
 * Remove can make them stale.
 */
#include "toolbox/sys/ResourceMap.h"

#include "toolbox/sys/ResourceForkWriter.h"

#include <algorithm>

namespace toolbox {

std::optional<ResourceMap> ResourceMap::Read(const std::string& fork) {
    auto listed = ResourceFork::List(fork);
    if (!listed)
        return std::nullopt;
    ResourceMap map;
    // A damaged fork may list one type and id twice: the later one stands, as the writer does.
    for (ResourceEntry& entry : *listed)
        map.Add(std::move(entry));
    return map;
}

// The writer sorts by type and id, so a fork laid here and read back can have another order than
// Entries.
std::optional<std::string> ResourceMap::Lay() const {
    return ResourceForkWriter::Replace(std::string(), mEntries);
}

std::vector<ResType> ResourceMap::Types() const {
    std::vector<ResType> types;
    std::set<ResType> seen;
    for (const ResourceEntry& entry : mEntries)
        if (seen.insert(entry.type).second)
            types.push_back(entry.type);
    return types;
}

std::size_t ResourceMap::Count(ResType type) const {
    return std::size_t(std::count_if(mEntries.begin(), mEntries.end(),
                                     [type](const ResourceEntry& e) { return e.type == type; }));
}

const ResourceEntry* ResourceMap::Indexed(ResType type, std::size_t index) const {
    if (index < 1)
        return nullptr;
    // The index goes down only on entries of the type, so with index 2 the second match reaches 0.
    for (const ResourceEntry& entry : mEntries)
        if (entry.type == type && --index == 0)
            return &entry;
    return nullptr;
}

const ResourceEntry* ResourceMap::Named(ResType type, const std::string& name) const {
    const auto found = mByName.find({type, name});
    return found == mByName.end() ? nullptr : &mEntries[found->second];
}

const ResourceEntry* ResourceMap::Find(ResType type, ResIDT id) const {
    const auto found = mByID.find({type, id});
    return found == mByID.end() ? nullptr : &mEntries[found->second];
}

ResIDT ResourceMap::UniqueID(ResType type) const {
    // The ids below 128 belong to the system.
    constexpr ResIDT kFirst = 128;
    // Adding only uses ids up, so the mark holds until Index clears it. It moves to the id found,
    // not past it: with 128 and 129 taken, 130 is the answer until it is added.
    ResIDT& from = mFreeFrom.try_emplace(type, kFirst).first->second;
    for (ResIDT id = std::max(from, kFirst); id < 32767; ++id)
        if (mByID.count({type, id}) == 0) {
            from = id;
            return id;
        }
    // With 128 to 32766 all taken, the search goes down from 127 through 0 into the negative ids.
    for (ResIDT id = kFirst - 1; id > -32768; --id)
        if (mByID.count({type, id}) == 0)
            return id;
    return -32768;
}

void ResourceMap::Add(ResourceEntry entry) {
    const auto key = std::make_pair(entry.type, entry.id);
    if (const auto found = mByID.find(key); found != mByID.end()) {
        // The new entry keeps the old one's place in the order; its name may differ, hence the
        // rebuild.
        mEntries[found->second] = std::move(entry);
        Index();
        return;
    }
    const std::size_t at = mEntries.size();
    mByID.emplace(key, at);
    // emplace leaves an existing name alone, so Named still finds its first holder.
    if (entry.name)
        mByName.emplace(std::make_pair(entry.type, *entry.name), at);
    mEntries.push_back(std::move(entry));
}

bool ResourceMap::Remove(ResType type, ResIDT id) {
    const auto found = mByID.find({type, id});
    if (found == mByID.end())
        return false;
    mEntries.erase(mEntries.begin() + std::ptrdiff_t(found->second));
    Index();
    return true;
}

void ResourceMap::RemoveAll(ResType type) {
    std::erase_if(mEntries, [type](const ResourceEntry& e) { return e.type == type; });
    Index();
}

void ResourceMap::Index() {
    // A resource may have gone: every id may be free again.
    mFreeFrom.clear();
    mByID.clear();
    mByName.clear();
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        mByID.emplace(std::make_pair(mEntries[i].type, mEntries[i].id), i);
        if (mEntries[i].name)
            mByName.emplace(std::make_pair(mEntries[i].type, *mEntries[i].name), i);
    }
}

} // namespace toolbox
