/*
 * Keeps the header as one buffer of big-endian bytes and decodes a field only when asked, so
 * loading, setting and checking all work on the same bytes.
 */
#include "exchange/FgvHeader.h"

#include "toolbox/framework/ByteOrder.h"

#include <algorithm>
#include <cstring>

using namespace toolbox;

FgvHeader::FgvHeader(const UInt8* bytes, std::size_t size) {
    // A source shorter than the header fills only the leading bytes; a longer one is cut at kSize.
    if (bytes != nullptr)
        std::memcpy(mBytes.data(), bytes, std::min(size, kSize));
}

SInt32 FgvHeader::Long(std::size_t at) const { return GetSInt32BE(mBytes.data() + at); }

void FgvHeader::SetCount(std::size_t at, int count) {
    PutUInt16BE(mBytes.data() + at, UInt16(count));
}

void FgvHeader::SetLong(std::size_t at, SInt32 value) {
    PutUInt32BE(mBytes.data() + at, UInt32(value));
}

bool FgvHeader::IsValid(UInt64 forkSize) const {
    if (Version() < kFirstVersion || Version() > kLastVersion)
        return false;
    const UInt32 textOffset = UInt32(Long(kTextOffset));
    if (textOffset < kSize || textOffset > forkSize)
        return false;
    static constexpr std::size_t kBlocks[][2] = {
        {kTextOffset, kTextLength},           {kCellOffset, kCellLength},
        {kStructureOffset, kStructureLength}, {kKeywordOffset, kKeywordLength},
        {kLinkOffset, kLinkLength},           {kWindowOffset, kWindowLength},
    };
    // Offsets may repeat but not fall in table order, so an empty block can share its start with
    // the next.
    SInt64 previous = textOffset;
    for (const auto& [offsetAt, lengthAt] : kBlocks) {
        const SInt64 offset = offsetAt == kTextOffset ? SInt64(textOffset) : Long(offsetAt);
        const SInt64 length = Long(lengthAt);
        // A negative offset already fails against previous, and the 64-bit sum cannot wrap: offset
        // 900 with length 101 gives 1001, refused in a 1000-byte fork.
        if (offset < previous || length < 0 || UInt64(offset + length) > forkSize)
            return false;
        previous = offset;
    }
    return true;
}
