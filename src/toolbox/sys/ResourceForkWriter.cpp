/*
 * Builds a whole new fork rather than patching the old one. The old one is read through
 * ResourceFork::List into a map sorted by type and id, the new entries are put over it, the sizes
 * are checked against the widths of the offsets, and then Lay writes header, data and map. Lay
 * does not test those limits itself, so they must be checked before it is called.
 */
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

// When the fork lists one type and id twice, the later overwrites the earlier. An empty fork
// succeeds with no resources.
bool ReadAll(const std::string& fork, Resources& out) {
    const auto listed = ResourceFork::List(fork);
    if (!listed)
        return false;
    for (const ResourceEntry& entry : *listed)
        out[{entry.type, entry.id}] = Resource{entry.attributes, entry.name, entry.data};
    return true;
}

std::string Lay(const Resources& resources) {
    // Counted first, because the length of the type list goes into each offset to the references.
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
        // Sorting makes each type one unbroken run, so a change of type starts a new entry. The
        // test of t catches a first type of 0, which equals the initial current.
        if (t == 0 || key.first != current) {
            current = key.first;
            const std::size_t entry = 2 + kTypeEntrySize * t++;
            Put32(typeList, entry, current);
            Put16(typeList, entry + 4, UInt16(counts[current] - 1));
            // Offsets count from the type list: for two types it is 18 bytes, so the first type's
            // references start at 18 and, after three of 12 bytes, the second's at 54.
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
    // A single resource of 10 bytes takes 14 with its length, which puts the map at 270.
    Put32(fork, 4, UInt32(kDataStart + data.size()));
    Put32(fork, 8, UInt32(data.size()));
    Put32(fork, 12, UInt32(map.size()));
    // The map opens with a copy of the header, so this must wait until all four header fields are
    // set.
    map.replace(0, kHeaderSize, fork.substr(0, kHeaderSize));
    return fork + data + map;
}

} // namespace

std::optional<std::string> ResourceForkWriter::Replace(const std::string& fork, ResType type,
                                                       ResIDT id, const std::string& data) {
    ResourceEntry entry;
    entry.type = type;
    entry.id = id;
    entry.data = data;
    Resources resources;
    if (!ReadAll(fork, resources))
        return std::nullopt;
    // The one replaced keeps its name and attributes.
    if (const auto kept = resources.find({type, id}); kept != resources.end()) {
        entry.name = kept->second.name;
        entry.attributes = kept->second.attributes;
    }
    return Replace(fork, {entry});
}

std::optional<std::string> ResourceForkWriter::Replace(const std::string& fork,
                                                       const std::vector<ResourceEntry>& added) {
    Resources resources;
    if (!ReadAll(fork, resources))
        return std::nullopt;
    for (const ResourceEntry& entry : added)
        resources[{entry.type, entry.id}] = Resource{entry.attributes, entry.name, entry.data};
    // Offsets in the map are 16-bit and data offsets 24-bit: a fork beyond them cannot be laid.
    std::size_t dataSize = 0;
    std::size_t mapSize = kMapFixedSize + 2;
    ResType previous = 0;
    for (const auto& [key, r] : resources) {
        // The address test counts the first resource's type even when it is 0, the value previous
        // starts with. One unnamed resource gives 30 + 8 + 12 = 50 bytes.
        if (key.first != previous || &r == &resources.begin()->second)
            mapSize += kTypeEntrySize;
        previous = key.first;
        dataSize += 4 + r.data.size();
        mapSize += kReferenceSize + (r.name ? 1 + r.name->size() : 0);
    }
    // Holding the whole map to 65535 bytes bounds each offset and count in it, and keeps a real
    // name offset from equaling kNoName.
    if (dataSize > 0x00FFFFFF || mapSize > 0xFFFF)
        return std::nullopt;
    return Lay(resources);
}

} // namespace toolbox
