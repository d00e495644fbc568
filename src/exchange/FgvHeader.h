#pragma once
// The 108-byte header at the start of a sibling-format data fork: the format version, the
// record counts and where each block of the data fork lies. Fields the program does not
// interpret are kept as they were read.

#include "toolbox/framework/MacTypes.h"

#include <array>
#include <cstddef>

class FgvHeader {
public:
    static constexpr std::size_t kSize = 108;
    using Bytes = std::array<UInt8, kSize>;

    // Field offsets.
    static constexpr std::size_t kVersion = 0;
    static constexpr std::size_t kCellCount = 10;
    static constexpr std::size_t kKeywordCount = 12;
    static constexpr std::size_t kLinkCount = 14;
    static constexpr std::size_t kTextOffset = 24;
    static constexpr std::size_t kTextLength = 28;
    static constexpr std::size_t kCellOffset = 32;
    static constexpr std::size_t kCellLength = 36;
    static constexpr std::size_t kStructureOffset = 40;
    static constexpr std::size_t kStructureLength = 44;
    static constexpr std::size_t kKeywordOffset = 48;
    static constexpr std::size_t kKeywordLength = 52;
    static constexpr std::size_t kLongestKeyword = 56;
    static constexpr std::size_t kLinkOffset = 60;
    static constexpr std::size_t kLinkLength = 64;
    static constexpr std::size_t kWindowOffset = 68;
    static constexpr std::size_t kWindowLength = 72;

    static constexpr UInt16 kFirstVersion = 70;
    static constexpr UInt16 kLastVersion = 80;
    // The data fork never ends before this.
    static constexpr UInt32 kMinimumFork = 200;

    FgvHeader() = default;
    explicit FgvHeader(const Bytes& bytes) : mBytes(bytes) {}
    // The first 108 bytes; shorter input leaves the rest zero.
    FgvHeader(const UInt8* bytes, std::size_t size);

    const Bytes& GetBytes() const { return mBytes; }

    UInt16 Version() const { return UInt16(mBytes[0] << 8 | mBytes[1]); }
    SInt16 Count(std::size_t at) const { return SInt16(Word(at)); }
    SInt32 Long(std::size_t at) const;
    void SetCount(std::size_t at, int count);
    void SetLong(std::size_t at, SInt32 value);

    // Whether a data fork of `forkSize` bytes can hold what the header describes: a version
    // the program reads, the text block past the header, the blocks in their order and
    // every block, offset and length, inside the fork.
    bool IsValid(UInt64 forkSize) const;

private:
    UInt16 Word(std::size_t at) const { return UInt16(mBytes[at] << 8 | mBytes[at + 1]); }
    Bytes mBytes{};
};
