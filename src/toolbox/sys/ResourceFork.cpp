#include "toolbox/sys/ResourceFork.h"

namespace toolbox {

namespace {

// A big-endian number of `width` bytes at offset; false when it lies outside the bytes.
bool Read(const std::string& bytes, std::size_t offset, int width, UInt32& value) {
    if (offset > bytes.size() || bytes.size() - offset < std::size_t(width))
        return false;
    value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return true;
}

} // namespace

std::optional<std::string> ResourceFork::Get(ResType type, ResIDT id) const {
    UInt32 dataStart, mapStart, typeListOffset;
    if (!Read(mBytes, 0, 4, dataStart) || !Read(mBytes, 4, 4, mapStart) ||
        !Read(mBytes, std::size_t(mapStart) + 24, 2, typeListOffset))
        return std::nullopt;
    const std::size_t typeList = std::size_t(mapStart) + typeListOffset;
    UInt32 typesLessOne;
    if (!Read(mBytes, typeList, 2, typesLessOne) || typesLessOne == 0xFFFF)
        return std::nullopt;
    for (UInt32 t = 0; t <= typesLessOne; ++t) {
        const std::size_t entry = typeList + 2 + 8 * std::size_t(t);
        UInt32 entryType, countLessOne, refListOffset;
        if (!Read(mBytes, entry, 4, entryType) || !Read(mBytes, entry + 4, 2, countLessOne) ||
            !Read(mBytes, entry + 6, 2, refListOffset))
            return std::nullopt;
        if (entryType != type)
            continue;
        for (UInt32 r = 0; r <= countLessOne; ++r) {
            const std::size_t ref = typeList + refListOffset + 12 * std::size_t(r);
            UInt32 refID, dataOffset, length;
            if (!Read(mBytes, ref, 2, refID) || !Read(mBytes, ref + 5, 3, dataOffset))
                return std::nullopt;
            if (SInt16(refID) != id)
                continue;
            const std::size_t data = std::size_t(dataStart) + dataOffset;
            if (!Read(mBytes, data, 4, length) || mBytes.size() - (data + 4) < length)
                return std::nullopt;
            return mBytes.substr(data + 4, length);
        }
    }
    return std::nullopt;
}

} // namespace toolbox
