/*
 * Keeps embedded pictures as one block of bytes with two parallel vectors, descriptors and
 * compression flags, that must stay equal in length and order. AddPicture, ReplacePicture and
 * FromSoup add data through AppendToBlock, which returns the offset that the descriptor stores.
 * GetPicture and ReplacePicture check a descriptor with InBlock before using it, because Set takes
 * descriptors as they come. Bytes that no descriptor refers to any longer stay in the block until
 * the list is cleared or rebuilt.
 */
#include "model/PicList.h"

#include "model/FgvPicDes.h"
#include "platform/Numeric.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/text/WESoup.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

using namespace toolbox;

namespace {

constexpr ResIDT kBitmapStandIn = 130;

// A handle of n bytes; out of memory raises the framework exception.
Handle NewBlock(std::size_t n) {
    try {
        return NewHandle(n);
    } catch (const std::bad_alloc&) {
        Throw_(memFullErr);
    }
}

} // namespace

PicDes::PicDes(const FgvPicDes& record)
    : length(record.length), offset(record.offset), position(record.position), frame(record.frame) {
}

PicList::PicList(const PicList* other) {
    if (other != nullptr) {
        // Set resets the flags to 0, so they are copied after it.
        Set(other->mPictures.Get(), other->mDescriptors);
        mCompressed = other->mCompressed;
    }
}

PicList& PicList::operator=(const PicList& other) {
    // Set clears this list before copying, so without this test assigning a list to itself would
    // empty it.
    if (this != &other) {
        Set(other.mPictures.Get(), other.mDescriptors);
        mCompressed = other.mCompressed;
    }
    return *this;
}

PicList::~PicList() { Clear(); }

void PicList::Clear() {
    mPictures.Adopt(nullptr);
    mDescriptors.clear();
    mCompressed.clear();
}

UInt16 PicList::Count() const { return UInt16(mDescriptors.size()); }

void PicList::Set(Handle pictures, Handle descriptors) {
    Clear();
    mPictures.Adopt(NewHandleCopy(pictures));
    // A trailing partial record is ignored: with 18-byte records, 40 bytes give two descriptors.
    const std::size_t records =
        descriptors == nullptr ? 0 : GetHandleSize(descriptors) / FgvPicDes::kSize;
    for (std::size_t i = 0; i < records; ++i) {
        mDescriptors.emplace_back(*FgvPicDes::FromFablegroveHandle(int(i), descriptors));
        mCompressed.push_back(0);
    }
}

void PicList::Set(Handle pictures, const std::vector<PicDes>& descriptors) {
    Clear();
    mPictures.Adopt(NewHandleCopy(pictures));
    mDescriptors = descriptors;
    mCompressed.assign(descriptors.size(), 0);
}

void PicList::SetCount(int n) {
    if (n <= 0) {
        Clear();
        return;
    }
    mDescriptors.resize(std::size_t(n));
    mCompressed.resize(std::size_t(n), 0);
}

SInt32 PicList::AppendToBlock(const char* bytes, std::size_t size) {
    if (mPictures.Get() == nullptr)
        mPictures.Adopt(NewBlock(0));
    const std::size_t old = GetHandleSize(mPictures.Get());
    // Offsets are SInt32, so the block may not grow past INT32_MAX bytes. Comparing size with the
    // room left avoids a sum that could overflow.
    if (size > std::size_t(INT32_MAX) - old)
        Throw_(memFullErr);
    ThrowIfOSErr_(SetHandleSize(mPictures.Get(), old + size));
    // The handle is dereferenced only after the resize, which may move the block.
    if (size != 0)
        std::memcpy(*mPictures.Get() + old, bytes, size);
    return SInt32(old);
}

void PicList::AddPicture(long position, const Rect& frame, Handle picture, bool compressed) {
    const std::size_t size = GetHandleSize(picture);
    PicDes d;
    // The bytes go in first: if that throws, the descriptors and flags are unchanged. The data is
    // copied and the caller's handle is not disposed of.
    d.offset = AppendToBlock(size == 0 ? nullptr : *picture, size);
    d.length = SInt32(size);
    d.position = SInt32(position);
    d.frame = frame;
    mDescriptors.push_back(d);
    mCompressed.push_back(compressed ? 1 : 0);
}

void PicList::ForPicture(Handle picture) {
    Clear();
    Rect frame;
    if (GetHandleSize(picture) >= 10)
        frame = GetRectBE(*picture + 2);
    AddPicture(0, frame, picture, false);
}

bool PicList::InBlock(const PicDes& d) const {
    if (mPictures.Get() == nullptr || d.offset < 0 || d.length < 0)
        return false;
    // The sum is taken in std::size_t once negatives are ruled out, so it cannot overflow SInt32.
    // A zero-length picture at the very end of the block passes.
    return std::size_t(d.offset) + std::size_t(d.length) <= GetHandleSize(mPictures.Get());
}

Handle PicList::GetPicture(int i) const {
    if (i < 0 || i >= int(mDescriptors.size()) || !InBlock(mDescriptors[std::size_t(i)]))
        return nullptr;
    const PicDes& d = mDescriptors[std::size_t(i)];
    Handle copy = NewBlock(std::size_t(d.length));
    if (d.length != 0)
        std::memcpy(*copy, *mPictures.Get() + d.offset, std::size_t(d.length));
    if (d.length >= 2 && (*copy)[0] == 'B' && (*copy)[1] == 'M') {
        DisposeHandle(copy);
        return ResourceStore::Get().NewResourceHandle(FourCC("PICT"), kBitmapStandIn);
    }
    return copy;
}

void PicList::ReplacePicture(int i, Handle picture) {
    if (picture == nullptr || *picture == nullptr)
        Throw_(err_AssertFailed);
    if (i < 0 || i >= int(mDescriptors.size()))
        return;
    PicDes& d = mDescriptors[std::size_t(i)];
    const std::size_t size = GetHandleSize(picture);
    // A descriptor that does not lie inside the block is never written through.
    if (InBlock(d) && size <= std::size_t(d.length)) {
        std::memcpy(*mPictures.Get() + d.offset, *picture, size);
        // The descriptor remembers only the current length: after 60 bytes replace 100, an 80-byte
        // replacement is appended although the old place once held 100.
        d.length = SInt32(size);
        return;
    }
    d.offset = AppendToBlock(*picture, size);
    d.length = SInt32(size);
}

bool PicList::GetPictureFrame(int i, Rect& frame) const {
    frame = *mDescriptors.at(std::size_t(i)).frame.GetMacRect();
    return true;
}

bool PicList::SetPictureFrame(int i, const Rect& frame) {
    mDescriptors.at(std::size_t(i)).frame = frame;
    return true;
}

long PicList::GetPicturePosition(int i) const { return mDescriptors.at(std::size_t(i)).position; }

SInt16 PicList::IndexOfPictureAt(unsigned long position) const {
    // Positions are widened through long so that a negative one matches a negative long converted
    // to unsigned by the caller. The first match wins, so pictures sharing a position yield the
    // lowest index.
    for (std::size_t i = 0; i < mDescriptors.size(); ++i)
        if ((unsigned long)long(mDescriptors[i].position) == position)
            return SInt16(i);
    return -1;
}

SInt16 PicList::CountPicturesBefore(unsigned long position) const {
    SInt16 n = 0;
    for (const PicDes& d : mDescriptors)
        if ((unsigned long)long(d.position) < position)
            ++n;
    return n;
}

bool PicList::IsCompressed(int i) const {
    if (i < 0 || i >= int(mCompressed.size()))
        return false;
    return mCompressed[std::size_t(i)] != 0;
}

Handle PicList::GetPictures() const { return NewHandleCopy(mPictures.Get()); }

Handle PicList::GetPictureHandle() const { return mPictures.Get(); }

Handle PicList::GetDescriptors() const {
    if (mDescriptors.empty())
        return nullptr;
    // Each record is 18 bytes: two 4-byte fields, then the position and four frame edges at 2
    // bytes each. The compression flags have no place in it.
    LHandleStream stream;
    for (const PicDes& d : mDescriptors)
        stream << d.length << d.offset << SInt16(d.position) << SInt16(d.frame.Top())
               << SInt16(d.frame.Left()) << SInt16(d.frame.Bottom()) << SInt16(d.frame.Right());
    return stream.DetachDataHandle();
}

void PicList::SortDescriptors() {
    // Descriptors and flags are sorted as pairs so that each flag stays with its picture. The
    // block is not touched, because each offset moves with its descriptor.
    std::vector<std::pair<PicDes, SInt32>> items;
    items.reserve(mDescriptors.size());
    for (std::size_t i = 0; i < mDescriptors.size(); ++i)
        items.emplace_back(mDescriptors[i], mCompressed[i]);
    const PicturePositionComparator before;
    std::sort(items.begin(), items.end(),
              [&](const auto& a, const auto& b) { return before(a.first, b.first); });
    for (std::size_t i = 0; i < items.size(); ++i) {
        mDescriptors[i] = items[i].first;
        mCompressed[i] = items[i].second;
    }
}

void PicList::FromSoup(Handle soup, double scale) {
    if (soup == nullptr) {
        Clear();
        return;
    }
    if (*soup == nullptr)
        Throw_(err_AssertFailed);

    // The list is rebuilt aside and taken over whole, so a failure leaves it as it was.
    PicList rebuilt;
    // Starting from the old descriptors and flags lets a record keep, by index, whatever its type
    // does not set, such as the compression flag.
    rebuilt.mDescriptors = mDescriptors;
    rebuilt.mCompressed = mCompressed;
    rebuilt.mPictures.Adopt(NewBlock(0));

    const char* bytes = *soup;
    const std::size_t size = GetHandleSize(soup);
    std::size_t at = 0;
    int index = 0;
    // A record is read only when more than its header remains.
    while (at + WESoup::kHeaderSize < size) {
        WESoup record;
        WESoup::ReadHeader(bytes, size, at, record);
        const std::size_t dataAt = at + WESoup::kHeaderSize;
        // The loop condition guarantees that dataAt is below size, so the subtraction cannot wrap.
        if (record.dataSize < 0 || std::size_t(record.dataSize) > size - dataAt)
            break;
        std::string data(bytes + dataAt, std::size_t(record.dataSize));
        at = dataAt + data.size();

        if (int(rebuilt.mDescriptors.size()) < index + 1)
            rebuilt.SetCount(index + 1);
        // A copy is edited, so a rejected record leaves the slot as it was for the next one.
        PicDes d = rebuilt.mDescriptors[std::size_t(index)];
        // Taken before the data is prepared, so PictureFromSoup and MovieFromSoup may change bytes
        // of the data but not its size.
        d.length = record.dataSize;
        bool usable = true;
        if (record.type == FourCC("PICT"))
            usable = PictureFromSoup(d, record, data, scale);
        else if (record.type == FourCC("MOov"))
            usable = MovieFromSoup(d, record, data, scale);
        if (!usable)
            continue;
        d.offset = rebuilt.AppendToBlock(data.data(), data.size());
        rebuilt.mDescriptors[std::size_t(index)] = d;
        ++index;
    }
    // Drops slots left from a longer old list: with 3 old pictures and 2 usable records, 2 remain.
    rebuilt.SetCount(index);
    rebuilt.SortDescriptors();

    mPictures.Adopt(rebuilt.mPictures.Release());
    mDescriptors = std::move(rebuilt.mDescriptors);
    mCompressed = std::move(rebuilt.mCompressed);
}

bool PicList::PictureFromSoup(PicDes& d, const WESoup& record, std::string& data, double scale) {
    // A two-byte size, then the picture's own frame.
    if (data.size() < 10)
        return false;
    SRect frame(GetRectBE(data.data() + 2));
    frame.Offset(0, SInt16(-frame.Top()));
    d.position = record.position;
    // The left edge is read before it is zeroed. With scale 0.5, a frame from 40 to 140 gives w =
    // 80; the frame written into the data runs from 0 to 100, and the descriptor's frame moves
    // right by 0.5 * 80 = 40, back to 40 to 140. With scale 1 it stays at 0.
    const SInt32 w = platform::Truncate(frame.Left() / scale);
    frame.Offset(SInt16(-frame.Left()), 0);
    PutRectBE(data.data() + 2, *frame.GetMacRect());
    d.frame = frame;
    d.frame.Offset(SInt16(platform::Truncate((1.0 - scale) * w)), 0);
    return true;
}

bool PicList::MovieFromSoup(PicDes& d, const WESoup& record, std::string& data, double) {
    // The frame at byte 16, the engine's value at byte 106.
    if (data.size() < 108)
        return false;
    d.position = record.position;
    d.frame = GetRectBE(data.data() + 16);
    d.frame.Offset(SInt16(-d.frame.Left()), SInt16(-d.frame.Top()));
    // Set after the move to the origin, which would otherwise shift this value. Right and bottom
    // hold the width and height by then.
    d.frame.SetTop(GetSInt16BE(data.data() + 106));
    return true;
}

SInt32 PicturePositionComparator::Compare(const void* item1, const void* item2, UInt32,
                                          UInt32) const {
    const PicDes* a = *static_cast<const PicDes* const*>(item1);
    const PicDes* b = *static_cast<const PicDes* const*>(item2);
    // Comparing instead of subtracting avoids overflow when positions lie far apart.
    if (a->position > b->position)
        return 1;
    return a->position < b->position ? -1 : 0;
}
