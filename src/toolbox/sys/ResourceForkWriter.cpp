#include "toolbox/sys/ResourceForkWriter.h"

#include "toolbox/sys/BigEndian.h"

#include <map>
#include <utility>

namespace toolbox {
namespace {

constexpr std::size_t kHeaderSize = 16;
// The data starts where the system leaves room for its own use of the header block.
constexpr std::size_t kDataStart = 256;
constexpr std::size_t kMapFixedSize = 28;
constexpr std::size_t kTypeEntrySize = 8;
constexpr std::size_t kReferenceSize = 12;
constexpr UInt16 kNoName = 0xFFFF;

struct Resource {
    UInt8 attributes = 0;
    std::optional<std::string> name;
    std::string data;
};

using Resources = std::map<std::pair<ResType, ResIDT>, Resource>;

bool Holds(const std::string& s, std::size_t at, std::size_t count) {
    return at <= s.size() && count <= s.size() - at;
}

bool ReadAll(const std::string& fork, Resources& out) {
    if (fork.empty())
        return true;
    if (!Holds(fork, 0, kHeaderSize))
        return false;
    const std::size_t dataStart = Get32(fork, 0);
    const std::size_t mapStart = Get32(fork, 4);
    if (!Holds(fork, mapStart, kMapFixedSize))
        return false;
    const std::size_t typeList = mapStart + Get16(fork, mapStart + 24);
    const std::size_t nameList = mapStart + Get16(fork, mapStart + 26);
    if (!Holds(fork, typeList, 2))
        return false;
    const std::size_t types = std::size_t(UInt16(Get16(fork, typeList) + 1));
    for (std::size_t t = 0; t < types; ++t) {
        const std::size_t entry = typeList + 2 + t * kTypeEntrySize;
        if (!Holds(fork, entry, kTypeEntrySize))
            return false;
        const ResType type = Get32(fork, entry);
        const std::size_t count = std::size_t(Get16(fork, entry + 4)) + 1;
        const std::size_t references = typeList + Get16(fork, entry + 6);
        for (std::size_t r = 0; r < count; ++r) {
            const std::size_t ref = references + r * kReferenceSize;
            if (!Holds(fork, ref, kReferenceSize))
                return false;
            Resource resource;
            const UInt32 word = Get32(fork, ref + 4);
            resource.attributes = UInt8(word >> 24);
            const std::size_t at = dataStart + (word & 0x00FFFFFF);
            if (!Holds(fork, at, 4) || !Holds(fork, at + 4, Get32(fork, at)))
                return false;
            resource.data = fork.substr(at + 4, Get32(fork, at));
            if (const UInt16 nameOffset = Get16(fork, ref + 2); nameOffset != kNoName) {
                const std::size_t n = nameList + nameOffset;
                if (!Holds(fork, n, 1) || !Holds(fork, n + 1, UInt8(fork[n])))
                    return false;
                resource.name = fork.substr(n + 1, UInt8(fork[n]));
            }
            out[{type, ResIDT(Get16(fork, ref))}] = std::move(resource);
        }
    }
    return true;
}

std::string Lay(const Resources& resources) {
    std::map<ResType, std::size_t> counts;
    for (const auto& [key, resource] : resources)
        ++counts[key.first];

    std::string data;
    std::string names;
    std::string references;
    std::string typeList(2 + kTypeEntrySize * counts.size(), '\0');
    Put16(typeList, 0, UInt16(counts.size() - 1)); // count - 1; an empty list is 0xFFFF
    std::size_t t = 0;
    ResType current = 0;
    for (const auto& [key, resource] : resources) {
        if (t == 0 || key.first != current) {
            current = key.first;
            const std::size_t entry = 2 + kTypeEntrySize * t++;
            Put32(typeList, entry, current);
            Put16(typeList, entry + 4, UInt16(counts[current] - 1));
            Put16(typeList, entry + 6, UInt16(typeList.size() + references.size()));
        }
        std::string ref(kReferenceSize, '\0');
        Put16(ref, 0, UInt16(key.second));
        Put16(ref, 2, kNoName);
        if (resource.name) {
            Put16(ref, 2, UInt16(names.size()));
            names += char(resource.name->size());
            names += *resource.name;
        }
        Put32(ref, 4, (UInt32(resource.attributes) << 24) | UInt32(data.size()));
        references += ref;
        std::string length(4, '\0');
        Put32(length, 0, UInt32(resource.data.size()));
        data += length + resource.data;
    }

    std::string map(kMapFixedSize, '\0');
    Put16(map, 24, UInt16(kMapFixedSize));
    Put16(map, 26, UInt16(kMapFixedSize + typeList.size() + references.size()));
    map += typeList + references + names;

    std::string fork(kDataStart, '\0');
    Put32(fork, 0, UInt32(kDataStart));
    Put32(fork, 4, UInt32(kDataStart + data.size()));
    Put32(fork, 8, UInt32(data.size()));
    Put32(fork, 12, UInt32(map.size()));
    map.replace(0, kHeaderSize, fork.substr(0, kHeaderSize));
    return fork + data + map;
}

} // namespace

std::optional<std::string> ResourceForkWriter::Replace(const std::string& fork, ResType type,
                                                       ResIDT id, const std::string& data) {
    Resources resources;
    if (!ReadAll(fork, resources))
        return std::nullopt;
    Resource& resource = resources[{type, id}];
    resource.data = data;
    // Offsets in the map are 16-bit and data offsets 24-bit: a fork beyond them cannot be laid.
    std::size_t dataSize = 0;
    std::size_t mapSize = kMapFixedSize + 2;
    ResType previous = 0;
    for (const auto& [key, r] : resources) {
        if (key.first != previous || &r == &resources.begin()->second)
            mapSize += kTypeEntrySize;
        previous = key.first;
        dataSize += 4 + r.data.size();
        mapSize += kReferenceSize + (r.name ? 1 + r.name->size() : 0);
    }
    if (dataSize > 0x00FFFFFF || mapSize > 0xFFFF)
        return std::nullopt;
    return Lay(resources);
}

} // namespace toolbox
