/*
 * Turns a dragged file's record into 80 fixed bytes and back. The path itself does not travel:
 * Bytes files it in a registry shared by the whole run and writes its token, and FromBytes looks
 * that token up to rebuild the file's designation. ForFile fills a record from a path without
 * touching the registry.
 */
#include "toolbox/display/HFSFlavor.h"

#include "toolbox/sys/AppleDouble.h"

#include <algorithm>
#include <map>

namespace {

// The paths of files dragged in this run, by token; a path dragged again keeps its token.
struct PathRegistry {
    // The two maps mirror each other and entries are never removed, so size plus one is always an
    // unused token, starting at 1.
    std::map<UInt32, std::string> paths;
    std::map<std::string, UInt32> tokens;
};

PathRegistry& Paths() {
    static PathRegistry registry;
    return registry;
}

void Put(std::string& out, UInt32 value, int bytes) {
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        out.push_back(char(value >> shift));
}

// The caller checks the length first; nothing here does.
UInt32 Get(const std::string& in, std::size_t at, int bytes) {
    UInt32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | UInt8(in[at + i]);
    return value;
}

constexpr std::size_t kTokenAt = 12; // after type, creator, flags and the volume number
constexpr std::size_t kMaxName = 63;

} // namespace

std::string HFSFlavor::Bytes() const {
    const std::string path = fileSpec.Path();
    PathRegistry& registry = Paths();
    // For a path already present emplace changes nothing and yields the old token.
    auto [it, added] = registry.tokens.emplace(path, UInt32(registry.paths.size() + 1));
    if (added)
        registry.paths[it->second] = path;
    std::string out;
    Put(out, fileType, 4);
    Put(out, fileCreator, 4);
    Put(out, fdFlags, 2);
    Put(out, 0, 2); // volume
    Put(out, it->second, 4);
    // The length byte sits at offset 16, so 63 bytes of name end exactly at 80; a longer name is
    // cut.
    const std::string name = fileSpec.name.substr(0, kMaxName);
    out.push_back(char(name.size()));
    out += name;
    out.resize(kSize, '\0');
    return out;
}

std::optional<HFSFlavor> HFSFlavor::FromBytes(const std::string& bytes) {
    if (bytes.size() != kSize)
        return std::nullopt;
    // The path comes from the registry alone; the name in the bytes is not read.
    const auto it = Paths().paths.find(Get(bytes, kTokenAt, 4));
    if (it == Paths().paths.end())
        return std::nullopt;
    HFSFlavor info;
    info.fileType = Get(bytes, 0, 4);
    info.fileCreator = Get(bytes, 4, 4);
    info.fdFlags = UInt16(Get(bytes, 8, 2));
    info.fileSpec = FSSpec::FromPath(it->second);
    return info;
}

HFSFlavor HFSFlavor::ForFile(const std::string& path) {
    HFSFlavor info;
    info.fileSpec = FSSpec::FromPath(path);
    if (const auto sidecar = toolbox::AppleDouble::ReadFor(path)) {
        const FInfo finder = sidecar->GetFInfo();
        info.fileType = finder.fdType;
        info.fileCreator = finder.fdCreator;
        info.fdFlags = finder.fdFlags;
    }
    return info;
}
