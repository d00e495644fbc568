#pragma once
// The AppleDouble header file ("._" + name, beside its file) that keeps an item's Finder
// information and resource fork on volumes without forks. Entries this program does not use
// are kept as they were read.

#include "toolbox/sys/Files.h"

#include <optional>
#include <string>
#include <vector>

namespace toolbox {

class AppleDouble {
public:
    static constexpr UInt32 kMagic = 0x00051607;
    static constexpr UInt32 kVersion = 0x00020000;
    static constexpr UInt32 kResourceForkEntry = 2;
    static constexpr UInt32 kFinderInfoEntry = 9;

    // "dir/._name" for "dir/name"; empty for the root.
    static std::string SidecarPath(const std::string& path);
    static bool IsSidecarName(const std::string& name) { return name.starts_with("._"); }

    // Reads the header file's bytes; nullopt when they are not an AppleDouble file.
    static std::optional<AppleDouble> Parse(const std::string& bytes);
    std::string Serialize() const;

    // The header file of the item at path: nullopt when there is none or it cannot be read.
    static std::optional<AppleDouble> ReadFor(const std::string& path);
    // Replaces the item's header file (written beside it, then renamed into place).
    static OSErr WriteFor(const std::string& path, const AppleDouble& info);

    // The first 16 bytes of Finder information: FInfo for a file, DInfo for a folder.
    FInfo GetFInfo() const;
    void SetFInfo(const FInfo& info);
    DInfo GetDInfo() const;
    void SetDInfo(const DInfo& info);

    bool HasResourceFork() const { return Find(kResourceForkEntry) != nullptr; }
    std::string ResourceFork() const;
    void SetResourceFork(std::string bytes);

    // A resource fork that holds no resources, as a new resource file gets.
    static std::string EmptyResourceMap();

private:
    struct Entry {
        UInt32 id;
        std::string data;
    };
    const Entry* Find(UInt32 id) const;
    Entry& Make(UInt32 id, std::size_t minimumSize);

    std::vector<Entry> mEntries;
};

} // namespace toolbox
