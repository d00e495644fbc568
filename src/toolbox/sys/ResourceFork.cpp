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

} // namespace

std::optional<std::string> ResourceFork::Find(const std::string& fork, ResType type, ResIDT id) {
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
        if (Get32(fork, entry) != type)
            continue;
        const std::size_t count = std::size_t(Get16(fork, entry + 4)) + 1;
        const std::size_t references = typeList + Get16(fork, entry + 6);
        for (std::size_t r = 0; r < count; ++r) {
            const std::size_t ref = references + r * kReferenceSize;
            if (!Holds(fork, ref, kReferenceSize))
                return std::nullopt;
            if (ResIDT(Get16(fork, ref)) != id)
                continue;
            const std::size_t at = dataStart + (Get32(fork, ref + 4) & 0x00FFFFFF);
            if (!Holds(fork, at, 4))
                return std::nullopt;
            const std::size_t length = Get32(fork, at);
            if (!Holds(fork, at + 4, length))
                return std::nullopt;
            return fork.substr(at + 4, length);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace toolbox
