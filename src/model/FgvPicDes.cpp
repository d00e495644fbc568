/*
 * Converts notes, parent and child pairs, links and picture descriptors between program values and
 * fixed-size big-endian records. Text fields hold a length byte followed by Mac Roman bytes, so a
 * field of a given width carries at most one character less. A cell is filled from a note and then
 * written out; its constructor sets the sizes of the text, styles and pictures but not their
 * positions. Each Read and Write pair shares one set of offsets, so both must change together.
 */
#include "model/FgvPicDes.h"

#include "foundation/UnicodeString.h"
#include "model/Content.h"
#include "model/Node.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/sys/Memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace toolbox;

namespace FgvRecord {

std::string GetShortString(const UInt8* at, std::size_t width) {
    // Without a width there is no length byte to read, and width - 1 would wrap round to a huge
    // number.
    if (width == 0)
        return std::string();
    // The length byte may claim more than the field holds.
    const std::size_t length = std::min<std::size_t>(at[0], width - 1);
    return std::string(reinterpret_cast<const char*>(at + 1), length);
}

void PutShortString(UInt8* at, std::size_t width, const std::string& text) {
    if (width == 0)
        return;
    // Clearing the whole field first leaves no old bytes behind a shorter text. The width must not
    // exceed 256, or the length would not fit its one byte.
    std::memset(at, 0, width);
    const std::size_t length = std::min(text.size(), width - 1);
    at[0] = UInt8(length);
    std::memcpy(at + 1, text.data(), length);
}

std::string FromUTF8(const std::string& utf8, std::size_t width) {
    // Converted before it is cut, since Mac Roman has one byte for each character while a cut in
    // UTF-8 could split one: "é" is two bytes there and one here.
    std::string text = UnicodeString::MacRomanFromUTF8(utf8);
    if (width > 0 && text.size() > width - 1)
        text.resize(width - 1);
    return text;
}

std::string ToUTF8(const std::string& macRoman) {
    return UnicodeString::UTF8FromMacRoman(macRoman);
}

} // namespace FgvRecord

using FgvRecord::GetShortString;
using FgvRecord::PutShortString;

// The buffer must hold a full record. The strings stay in Mac Roman as read, and FgvRecord::ToUTF8
// converts them for use elsewhere.
void FgvCellStruct::Read(const UInt8* b) {
    id = GetUInt32BE(b);
    creator = GetShortString(b + 4, kCreatorWidth);
    name = GetShortString(b + 12, kNameWidth);
    entryScript = GetShortString(b + 38, kEntryScriptWidth);
    exitScript = GetShortString(b + 60, kExitScriptWidth);
    lastChange = GetUInt32BE(b + 72);
    textPosition = GetUInt32BE(b + 76);
    textSize = GetUInt32BE(b + 80);
    stylePosition = GetUInt32BE(b + 84);
    styleSize = GetUInt32BE(b + 88);
    picturePosition = GetUInt32BE(b + 92);
    pictureSize = GetUInt32BE(b + 96);
    descriptorPosition = GetUInt32BE(b + 100);
    descriptorSize = GetUInt32BE(b + 104);
    x = GetSInt32BE(b + 108);
    y = GetSInt32BE(b + 112);
    windowPlace = GetRectBE(b + 130);
    alignment = GetUInt32BE(b + 140);
}

void FgvCellStruct::Write(UInt8* b) const {
    std::memset(b, 0, kSize); // the reserved fields
    PutUInt32BE(b, id);
    PutShortString(b + 4, kCreatorWidth, creator);
    PutShortString(b + 12, kNameWidth, name);
    PutShortString(b + 38, kEntryScriptWidth, entryScript);
    PutShortString(b + 60, kExitScriptWidth, exitScript);
    PutUInt32BE(b + 72, lastChange);
    PutUInt32BE(b + 76, textPosition);
    PutUInt32BE(b + 80, textSize);
    PutUInt32BE(b + 84, stylePosition);
    PutUInt32BE(b + 88, styleSize);
    PutUInt32BE(b + 92, picturePosition);
    PutUInt32BE(b + 96, pictureSize);
    PutUInt32BE(b + 100, descriptorPosition);
    PutUInt32BE(b + 104, descriptorSize);
    // The cast keeps the bits of a negative coordinate, so -1 is written as FFFFFFFF and the
    // signed read gives -1 again.
    PutUInt32BE(b + 108, UInt32(x));
    PutUInt32BE(b + 112, UInt32(y));
    PutRectBE(b + 130, windowPlace);
    PutUInt32BE(b + 140, alignment);
}

namespace {

// Signed 16.16, truncated toward zero; a place beyond the format's range is held at its edge.
SInt32 Fixed(double position) {
    // For example, 1.5 becomes 98304 and -0.25 becomes -16384.
    const double scaled = std::trunc(position * 65536.0);
    // Only a NaN differs from itself. It has to be caught here because clamp would let it through,
    // and converting it to an integer is undefined.
    if (!(scaled == scaled))
        return 0;
    // A position of 32768 scales to 2147483648, one more than fits, and is held at 2147483647.
    return SInt32(std::clamp(scaled, -2147483648.0, 2147483647.0));
}

} // namespace

FgvCellStruct::FgvCellStruct(const Node* note) {
    if (note == nullptr)
        return;
    id = UInt32(note->GetFablegroveID());
    creator = FgvRecord::FromUTF8(note->GetFablegroveCreator(), kCreatorWidth);
    name = FgvRecord::FromUTF8(note->Name(), kNameWidth);
    entryScript = FgvRecord::FromUTF8(note->GetString(Node::kEntryScript), kEntryScriptWidth);
    exitScript = FgvRecord::FromUTF8(note->GetString(Node::kExitScript), kExitScriptWidth);
    lastChange = UInt32(static_cast<unsigned long long>(note->Modified()));
    if (const Content* content = note->GetContent()) {
        textSize = UInt32(content->TextSize());
        styleSize = UInt32(content->GetStyleDataSize());
        // The pictures and descriptors are fetched just to be measured; the record carries their
        // sizes, not their bytes.
        StHandleBlock pictures(content->GetFablegrovePictures());
        StHandleBlock descriptors(content->GetFablegroveDescriptors());
        pictureSize = UInt32(GetHandleSize(pictures.Get()));
        descriptorSize = UInt32(GetHandleSize(descriptors.Get()));
    }
    double h = 0, v = 0;
    note->GetPosition(h, v);
    x = Fixed(h);
    y = Fixed(v);
    windowPlace = note->GetWindowPosition();
    const int justification = note->Justification();
    // Every justification other than 1 and -1 is written as 0.
    alignment = justification == 1 ? kCentered : justification == -1 ? kFlushRight : 0;
}

// A null end leaves its half of the pair as it was, so the two halves can be set in separate
// calls.
void FgvPair::Set(const Node* parent, const Node* child) {
    if (parent != nullptr) {
        parentID = UInt32(parent->GetFablegroveID());
        parentCreator =
            FgvRecord::FromUTF8(parent->GetFablegroveCreator(), FgvCellStruct::kCreatorWidth);
    }
    if (child != nullptr) {
        childID = UInt32(child->GetFablegroveID());
        childCreator =
            FgvRecord::FromUTF8(child->GetFablegroveCreator(), FgvCellStruct::kCreatorWidth);
    }
}

void FgvPair::Read(const UInt8* b) {
    parentID = GetUInt32BE(b);
    parentCreator = GetShortString(b + 4, FgvCellStruct::kCreatorWidth);
    childID = GetUInt32BE(b + 12);
    childCreator = GetShortString(b + 16, FgvCellStruct::kCreatorWidth);
}

void FgvPair::Write(UInt8* b) const {
    PutUInt32BE(b, parentID);
    PutShortString(b + 4, FgvCellStruct::kCreatorWidth, parentCreator);
    PutUInt32BE(b + 12, childID);
    PutShortString(b + 16, FgvCellStruct::kCreatorWidth, childCreator);
}

// Bytes 0 to 11 and 44 to 47 are passed over here, and Write fills them with zeros.
void FgvLinkStruct::Read(const UInt8* b) {
    sourceID = GetUInt32BE(b + 12);
    sourceCreator = GetShortString(b + 16, FgvCellStruct::kCreatorWidth);
    sourceStart = GetSInt16BE(b + 24);
    sourceLength = GetSInt16BE(b + 26);
    destID = GetUInt32BE(b + 28);
    destCreator = GetShortString(b + 32, FgvCellStruct::kCreatorWidth);
    destStart = GetSInt16BE(b + 40);
    destLength = GetSInt16BE(b + 42);
    graphicRect = GetRectBE(b + 48);
}

void FgvLinkStruct::Write(UInt8* b) const {
    std::memset(b, 0, kSize); // the reserved fields
    PutUInt32BE(b + 12, sourceID);
    PutShortString(b + 16, FgvCellStruct::kCreatorWidth, sourceCreator);
    // A negative start keeps its bits: -1 is written as FFFF and reads back as -1.
    PutUInt16BE(b + 24, UInt16(sourceStart));
    PutUInt16BE(b + 26, UInt16(sourceLength));
    PutUInt32BE(b + 28, destID);
    PutShortString(b + 32, FgvCellStruct::kCreatorWidth, destCreator);
    PutUInt16BE(b + 40, UInt16(destStart));
    PutUInt16BE(b + 42, UInt16(destLength));
    PutRectBE(b + 48, graphicRect);
}

// The result is never null: an empty handle or an index out of range gives a descriptor with its
// default values.
std::unique_ptr<FgvPicDes> FgvPicDes::FromFablegroveHandle(int index, Handle handle) {
    auto d = std::make_unique<FgvPicDes>();
    if (handle == nullptr || *handle == nullptr)
        return d;
    // The division drops an incomplete record at the end, so an accepted index has all its bytes
    // in the block.
    const auto records = SInt16(GetHandleSize(handle) / kSize);
    if (index < 0 || index >= records)
        return d;
    // Points into the handle's own block, so the fields are copied out at once and the pointer is
    // not kept.
    const char* p = *handle + std::size_t(index) * kSize;
    d->length = GetSInt32BE(p);
    d->offset = GetSInt32BE(p + 4);
    d->position = GetSInt16BE(p + 8);
    d->frame = GetRectBE(p + 10);
    return d;
}
