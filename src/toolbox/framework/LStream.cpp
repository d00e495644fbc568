/*
 * Moves typed values and blocks of bytes through a stream with one marker and one length. The
 * typed operators, counted strings and handle blocks all pass through WriteBlock and ReadBlock,
 * which turn failed or short transfers into exceptions and rely on the virtual PutBytes and
 * GetBytes. LHandleStream supplies those two over a handle, and keeps the length in step with the
 * handle's size as it grows, shrinks or is detached.
 */
#include "toolbox/framework/LStream.h"

#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <algorithm>
#include <bit>
#include <cstring>

void LStream::SetMarker(SInt32 offset, EStreamFrom from) {
    SInt64 base = 0;
    if (from == EStreamFrom::streamFrom_End)
        base = GetLength();
    else if (from == EStreamFrom::streamFrom_Marker)
        base = GetMarker();
    // The 64-bit sum cannot overflow, and the result is pinned to the stream: with a length of 10,
    // -3 from the end gives 7 and +20 from the start gives 10.
    SInt64 marker = std::clamp<SInt64>(base + offset, 0, GetLength());
    mMarker = SInt32(marker);
}

void LStream::SetLength(SInt32 length) {
    mLength = std::max<SInt32>(length, 0);
    // A shrinking stream pulls the marker back, so that it never lies past the end.
    if (mMarker > mLength)
        mMarker = mLength;
}

ExceptionCode LStream::ReadData(void* buffer, SInt32& ioByteCount) {
    const SInt32 wanted = ioByteCount;
    ExceptionCode err = GetBytes(buffer, ioByteCount);
    // Asking for 8 bytes with 5 left gives 5 and eofErr; other results pass through unchanged.
    if (err == readErr && ioByteCount < wanted && AtEnd())
        err = eofErr;
    return err;
}

void LStream::WriteBlock(const void* buffer, SInt32 count) {
    SInt32 n = count;
    ExceptionCode err = PutBytes(buffer, n);
    if (err != noErr)
        Throw_(err);
    // The count is checked as well as the code: LHandleStream answers noErr with 0 bytes moved for
    // a negative count, which is thrown here.
    if (n != count)
        Throw_(writErr);
}

void LStream::ReadBlock(void* buffer, SInt32 count) {
    if (count < 0)
        Throw_(paramErr);
    SInt32 n = count;
    ExceptionCode err = GetBytes(buffer, n);
    if (err != noErr)
        Throw_(err);
    if (n != count)
        Throw_(readErr);
}

namespace {

template <typename T> void PutBigEndian(LStream& s, T value) {
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(value);
    UInt8 bytes[sizeof(T)];
    // The highest byte goes first whatever the machine's own order: 0x1234 is written as 0x12,
    // then 0x34.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = UInt8(u >> (8 * (sizeof(T) - 1 - i)));
    s.WriteBlock(bytes, SInt32(sizeof(T)));
}

template <typename T> T GetBigEndian(LStream& s) {
    using U = std::make_unsigned_t<T>;
    UInt8 bytes[sizeof(T)];
    s.ReadBlock(bytes, SInt32(sizeof(T)));
    U u = 0;
    // Small types are widened to int for the shift, and the cast back to U drops the bits above
    // the type's width.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u = U((u << 8) | bytes[i]);
    return static_cast<T>(u);
}

} // namespace

LStream& LStream::operator<<(SInt8 n) { PutBigEndian(*this, n); return *this; }
LStream& LStream::operator<<(UInt8 n) { PutBigEndian(*this, n); return *this; }
LStream& LStream::operator<<(SInt16 n) { PutBigEndian(*this, n); return *this; }
LStream& LStream::operator<<(UInt16 n) { PutBigEndian(*this, n); return *this; }
LStream& LStream::operator<<(SInt32 n) { PutBigEndian(*this, n); return *this; }
LStream& LStream::operator<<(UInt32 n) { PutBigEndian(*this, n); return *this; }
// The double travels as the eight bytes of its bit pattern, so no rounding takes place.
LStream& LStream::operator<<(double n) { PutBigEndian(*this, std::bit_cast<UInt64>(n)); return *this; }
LStream& LStream::operator<<(bool b) { PutBigEndian(*this, UInt8(b ? 1 : 0)); return *this; }

LStream& LStream::operator>>(SInt8& n) { n = GetBigEndian<SInt8>(*this); return *this; }
LStream& LStream::operator>>(UInt8& n) { n = GetBigEndian<UInt8>(*this); return *this; }
LStream& LStream::operator>>(SInt16& n) { n = GetBigEndian<SInt16>(*this); return *this; }
LStream& LStream::operator>>(UInt16& n) { n = GetBigEndian<UInt16>(*this); return *this; }
LStream& LStream::operator>>(SInt32& n) { n = GetBigEndian<SInt32>(*this); return *this; }
LStream& LStream::operator>>(UInt32& n) { n = GetBigEndian<UInt32>(*this); return *this; }
LStream& LStream::operator>>(double& n) { n = std::bit_cast<double>(GetBigEndian<UInt64>(*this)); return *this; }
LStream& LStream::operator>>(bool& b) { b = GetBigEndian<UInt8>(*this) != 0; return *this; }

void LStream::WriteCountedString(const std::string& s) {
    *this << SInt32(s.size());
    WriteBlock(s.data(), SInt32(s.size()));
}

std::string LStream::ReadCountedString() {
    SInt32 length = 0;
    *this >> length;
    // A length beyond what remains is a failed read, not a partial value.
    if (length < 0 || length > GetLength() - GetMarker())
        Throw_(readErr);
    // The length is known to fit what remains before memory is taken for it.
    std::string s(std::size_t(length), '\0');
    ReadBlock(s.data(), length);
    return s;
}

void LStream::WriteHandleBlock(Handle h) {
    // A purged handle is written like a missing one and reads back as null, while an empty block
    // is written with length 0 and reads back as a handle of size 0.
    if (h == nullptr || *h == nullptr) {
        *this << SInt32(-1);
        return;
    }
    const auto size = SInt32(GetHandleSize(h));
    *this << size;
    WriteBlock(*h, size);
}

Handle LStream::ReadHandleBlock() {
    SInt32 length = 0;
    *this >> length;
    if (length == -1)
        return nullptr;
    if (length < 0 || length > GetLength() - GetMarker())
        Throw_(readErr);
    // The block owns the new handle while ReadBlock may throw; Release passes it to the caller
    // once every byte is in.
    StHandleBlock block(NewHandle(std::size_t(length)));
    ReadBlock(*block.Get(), length);
    return block.Release();
}

LHandleStream::LHandleStream() : mDataH(NewHandle(0)) {}

LHandleStream::LHandleStream(Handle dataH) : mDataH(dataH != nullptr ? dataH : NewHandle(0)) {
    // The marker stays at 0, so writing to an adopted handle begins over its existing bytes.
    SetLengthRaw(SInt32(GetHandleSize(mDataH)));
}

LHandleStream::~LHandleStream() { DisposeHandle(mDataH); }

void LHandleStream::SetLength(SInt32 length) {
    length = std::max<SInt32>(length, 0);
    if (*mDataH == nullptr)
        Throw_(err_AssertFailed); // purged
    // The handle is resized first, so a failure throws before the length or marker has changed.
    ThrowIfOSErr_(::SetHandleSize(mDataH, std::size_t(length)));
    LStream::SetLength(length);
}

ExceptionCode LHandleStream::PutBytes(const void* buffer, SInt32& ioByteCount) {
    if (ioByteCount <= 0) {
        ioByteCount = 0;
        return noErr;
    }
    // Added in 64 bits so that an end past INT32_MAX is caught instead of wrapping.
    const SInt64 end = SInt64(GetMarker()) + ioByteCount;
    if (end > INT32_MAX) {
        ioByteCount = 0;
        return memFullErr;
    }
    // With length 10 and marker 8, writing 5 bytes grows the handle to 13, while writing 2
    // overwrites in place. If growing fails, length and marker stay as they were.
    if (end > GetLength()) {
        if (::SetHandleSize(mDataH, std::size_t(end)) != noErr) {
            ioByteCount = 0;
            return memFullErr;
        }
        SetLengthRaw(SInt32(end));
    }
    // The master pointer is read after the resize, which may have moved the block.
    std::memcpy(*mDataH + GetMarker(), buffer, std::size_t(ioByteCount));
    SetMarkerRaw(SInt32(end));
    return noErr;
}

ExceptionCode LHandleStream::GetBytes(void* buffer, SInt32& ioByteCount) {
    const SInt32 wanted = std::max<SInt32>(ioByteCount, 0);
    const SInt32 available = GetLength() - GetMarker();
    ioByteCount = std::min(wanted, available);
    if (ioByteCount > 0)
        std::memcpy(buffer, *mDataH + GetMarker(), std::size_t(ioByteCount));
    // A short read still delivers what there is and moves past it: 8 asked with 5 left copies 5,
    // stands at the end and answers readErr.
    SetMarkerRaw(GetMarker() + ioByteCount);
    return ioByteCount < wanted ? readErr : noErr;
}

Handle LHandleStream::DetachDataHandle() {
    Handle h = mDataH;
    // A fresh empty handle takes the place of the one given away, so the stream stays usable and
    // its destructor leaves the caller's handle alone.
    mDataH = NewHandle(0);
    SetLengthRaw(0);
    SetMarkerRaw(0);
    return h;
}
