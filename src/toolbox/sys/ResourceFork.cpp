/*
 * Walks the big-endian layout of a resource fork: the header places the data and the map, the map
 * its type list, each type entry its references, and each reference an id, a name offset and
 * length-prefixed data. Holds checks each step before its bytes are read. List follows the whole
 * tree and gives up at the first damage; Find and FindIndexed check only the way to one resource,
 * so they can succeed in a fork that List refuses.
 */
#include "toolbox/sys/ResourceFork.h"

#include "toolbox/sys/BigEndian.h"

namespace toolbox {
namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kMapFixedSize = 28; // header copy, next map, file ref, attributes, offsets
constexpr std::size_t kTypeEntrySize = 8;
constexpr std::size_t kReferenceSize = 12;

// Subtracting after the first test keeps a huge count from wrapping the sum round. Of 100 bytes, 4
// at offset 96 fit and 5 do not.
bool Holds(const std::string& s, std::size_t at, std::size_t count) {
    return at <= s.size() && count <= s.size() - at;
}

// Where the fork's data and its map's lists lie; nullopt when the fork is too short for them.
struct Map {
    std::size_t dataStart;
    std::size_t typeList;
    std::size_t nameList;
    std::size_t types;
};

std::optional<Map> MapOf(const std::string& fork) {
    if (!Holds(fork, 0, kHeaderSize))
        return std::nullopt;
    const std::size_t dataStart = Get32(fork, 0);
    const std::size_t mapStart = Get32(fork, 4);
    if (!Holds(fork, mapStart, kMapFixedSize + 2))
        return std::nullopt;
    const std::size_t typeList = mapStart + Get16(fork, mapStart + 24);
    if (!Holds(fork, typeList, 2))
        return std::nullopt;
    // The sum is cut back to 16 bits, so a stored 0xFFFF becomes 0 types, while a stored 2 means
    // 3.
    return Map{dataStart, typeList, mapStart + Get16(fork, mapStart + 26),
               std::size_t(UInt16(Get16(fork, typeList) + 1))}; // count - 1
}

// Where the references of one type begin and how many there are; nullopt when the fork does
// not hold the type or is damaged on the way to it.
struct References {
    std::size_t dataStart;
    std::size_t first;
    std::size_t count;
};

std::optional<References> ReferencesOf(const std::string& fork, ResType type) {
    const auto map = MapOf(fork);
    if (!map)
        return std::nullopt;
    for (std::size_t t = 0; t < map->types; ++t) {
        const std::size_t entry = map->typeList + 2 + t * kTypeEntrySize;
        if (!Holds(fork, entry, kTypeEntrySize))
            return std::nullopt;
        // The offset counts from the type list, and a stored count of 0 means one resource. The
        // references are not checked here; ReferenceAt does that for each as it is reached.
        if (Get32(fork, entry) == type)
            return References{map->dataStart, map->typeList + Get16(fork, entry + 6),
                              std::size_t(Get16(fork, entry + 4)) + 1};
    }
    return std::nullopt;
}

// The reference's offset, or nullopt when it lies outside the fork.
std::optional<std::size_t> ReferenceAt(const std::string& fork, const References& refs,
                                       std::size_t r) {
    const std::size_t ref = refs.first + r * kReferenceSize;
    if (!Holds(fork, ref, kReferenceSize))
        return std::nullopt;
    return ref;
}

std::optional<std::string> DataOf(const std::string& fork, const References& refs,
                                  std::size_t ref) {
    // The low 24 bits are an offset from the start of the data; the high 8 are the attributes and
    // must be masked off. The four bytes found there hold the length, which needs a check of its
    // own.
    const std::size_t at = refs.dataStart + (Get32(fork, ref + 4) & 0x00FFFFFF);
    if (!Holds(fork, at, 4))
        return std::nullopt;
    const std::size_t length = Get32(fork, at);
    if (!Holds(fork, at + 4, length))
        return std::nullopt;
    return fork.substr(at + 4, length);
}

constexpr UInt16 kNoName = 0xFFFF;

} // namespace

std::optional<std::vector<ResourceEntry>> ResourceFork::List(const std::string& fork) {
    std::vector<ResourceEntry> out;
    // MapOf would refuse an empty fork for want of a header, so it is answered first.
    if (fork.empty())
        return out;
    const auto map = MapOf(fork);
    if (!map)
        return std::nullopt;
    const std::size_t dataStart = map->dataStart, typeList = map->typeList;
    const std::size_t nameList = map->nameList;
    for (std::size_t t = 0; t < map->types; ++t) {
        const std::size_t entry = typeList + 2 + t * kTypeEntrySize;
        if (!Holds(fork, entry, kTypeEntrySize))
            return std::nullopt;
        const ResType type = Get32(fork, entry);
        const std::size_t count = std::size_t(Get16(fork, entry + 4)) + 1;
        const std::size_t references = typeList + Get16(fork, entry + 6);
        for (std::size_t r = 0; r < count; ++r) {
            const std::size_t ref = references + r * kReferenceSize;
            if (!Holds(fork, ref, kReferenceSize))
                return std::nullopt;
            ResourceEntry resource;
            resource.type = type;
            resource.id = ResIDT(Get16(fork, ref));
            const UInt32 word = Get32(fork, ref + 4);
            // A word of 0x20000100 gives attributes 0x20 and data offset 256.
            resource.attributes = UInt8(word >> 24);
            const std::size_t at = dataStart + (word & 0x00FFFFFF);
            if (!Holds(fork, at, 4) || !Holds(fork, at + 4, Get32(fork, at)))
                return std::nullopt;
            resource.data = fork.substr(at + 4, Get32(fork, at));
            // A name is a length byte and its characters; the cast to UInt8 keeps a length above
            // 127 from turning negative. A length of 0 gives an empty name, which differs from
            // having none.
            if (const UInt16 nameOffset = Get16(fork, ref + 2); nameOffset != kNoName) {
                const std::size_t n = nameList + nameOffset;
                if (!Holds(fork, n, 1) || !Holds(fork, n + 1, UInt8(fork[n])))
                    return std::nullopt;
                resource.name = fork.substr(n + 1, UInt8(fork[n]));
            }
            out.push_back(std::move(resource));
        }
    }
    return out;
}

std::optional<std::string> ResourceFork::Find(const std::string& fork, ResType type, ResIDT id) {
    const auto refs = ReferencesOf(fork, type);
    if (!refs)
        return std::nullopt;
    for (std::size_t r = 0; r < refs->count; ++r) {
        const auto ref = ReferenceAt(fork, *refs, r);
        if (!ref)
            return std::nullopt;
        // The first reference with the id decides: if its data is damaged the answer is nullopt,
        // and later ones are not tried.
        if (ResIDT(Get16(fork, *ref)) == id)
            return DataOf(fork, *refs, *ref);
    }
    return std::nullopt;
}

std::optional<std::string> ResourceFork::FindIndexed(const std::string& fork, ResType type,
                                                     std::size_t index) {
    const auto refs = ReferencesOf(fork, type);
    // Indexes count from 1 and references from 0, so of 3 resources the indexes 1 to 3 read
    // references 0 to 2.
    if (!refs || index < 1 || index > refs->count)
        return std::nullopt;
    const auto ref = ReferenceAt(fork, *refs, index - 1);
    return ref ? DataOf(fork, *refs, *ref) : std::nullopt;
}

} // namespace toolbox
