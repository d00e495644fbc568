#include "toolbox/sys/ResourceFork.h"

#include "toolbox/sys/BigEndian.h"

namespace toolbox {
namespace {

constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kMapFixedSize = 28; // header copy, next map, file ref, attributes, offsets
constexpr std::size_t kTypeEntrySize = 8;
constexpr std::size_t kReferenceSize = 12;

bool Holds(const std::string& s, std::size_t at, std::size_t count) {
    return at <= s.size() && count <= s.size() - at;
}

// Where the references of one type begin and how many there are; nullopt when the fork does
// not hold the type or is damaged on the way to it.
struct References {
    std::size_t dataStart;
    std::size_t first;
    std::size_t count;
};

std::optional<References> ReferencesOf(const std::string& fork, ResType type) {
    if (!Holds(fork, 0, kHeaderSize))
        return std::nullopt;
    const std::size_t dataStart = Get32(fork, 0);
    const std::size_t mapStart = Get32(fork, 4);
    if (!Holds(fork, mapStart, kMapFixedSize + 2))
        return std::nullopt;
    const std::size_t typeList = mapStart + Get16(fork, mapStart + 24);
    if (!Holds(fork, typeList, 2))
        return std::nullopt;
    const std::size_t types = std::size_t(UInt16(Get16(fork, typeList) + 1)); // count - 1
    for (std::size_t t = 0; t < types; ++t) {
        const std::size_t entry = typeList + 2 + t * kTypeEntrySize;
        if (!Holds(fork, entry, kTypeEntrySize))
            return std::nullopt;
        if (Get32(fork, entry) == type)
            return References{dataStart, typeList + Get16(fork, entry + 6),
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
    const std::size_t at = refs.dataStart + (Get32(fork, ref + 4) & 0x00FFFFFF);
    if (!Holds(fork, at, 4))
        return std::nullopt;
    const std::size_t length = Get32(fork, at);
    if (!Holds(fork, at + 4, length))
        return std::nullopt;
    return fork.substr(at + 4, length);
}

} // namespace

std::optional<std::string> ResourceFork::Find(const std::string& fork, ResType type, ResIDT id) {
    const auto refs = ReferencesOf(fork, type);
    if (!refs)
        return std::nullopt;
    for (std::size_t r = 0; r < refs->count; ++r) {
        const auto ref = ReferenceAt(fork, *refs, r);
        if (!ref)
            return std::nullopt;
        if (ResIDT(Get16(fork, *ref)) == id)
            return DataOf(fork, *refs, *ref);
    }
    return std::nullopt;
}

std::optional<std::string> ResourceFork::FindIndexed(const std::string& fork, ResType type,
                                                     std::size_t index) {
    const auto refs = ReferencesOf(fork, type);
    if (!refs || index < 1 || index > refs->count)
        return std::nullopt;
    const auto ref = ReferenceAt(fork, *refs, index - 1);
    return ref ? DataOf(fork, *refs, *ref) : std::nullopt;
}

} // namespace toolbox
