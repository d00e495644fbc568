#pragma once
// A positioned byte stream: raw reads and writes that answer a result code, and typed
// big-endian reads and writes that throw the framework exception when short.

#include "toolbox/framework/MacTypes.h"

#include <string>

enum class EStreamFrom { streamFrom_Start, streamFrom_End, streamFrom_Marker };

class LStream {
public:
    virtual ~LStream() = default;

    virtual SInt32 GetMarker() const { return mMarker; }
    virtual void SetMarker(SInt32 offset, EStreamFrom from = EStreamFrom::streamFrom_Start);
    virtual SInt32 GetLength() const { return mLength; }
    virtual void SetLength(SInt32 length);
    bool AtEnd() const { return GetMarker() >= GetLength(); }

    // Raw transfers: ioByteCount comes back as the number of bytes moved.
    // Reads answer noErr, or readErr when fewer bytes than asked remained.
    virtual ExceptionCode PutBytes(const void* buffer, SInt32& ioByteCount) = 0;
    virtual ExceptionCode GetBytes(void* buffer, SInt32& ioByteCount) = 0;
    // Like GetBytes, but answers eofErr when the stream ends before the count.
    ExceptionCode ReadData(void* buffer, SInt32& ioByteCount);

    // Whole transfers: throw when the stream cannot move every byte.
    void WriteBlock(const void* buffer, SInt32 count);
    void ReadBlock(void* buffer, SInt32 count);

    LStream& operator<<(SInt8 n);
    LStream& operator<<(UInt8 n);
    LStream& operator<<(SInt16 n);
    LStream& operator<<(UInt16 n);
    LStream& operator<<(SInt32 n);
    LStream& operator<<(UInt32 n);
    LStream& operator<<(double n);
    LStream& operator<<(bool b);

    LStream& operator>>(SInt8& n);
    LStream& operator>>(UInt8& n);
    LStream& operator>>(SInt16& n);
    LStream& operator>>(UInt16& n);
    LStream& operator>>(SInt32& n);
    LStream& operator>>(UInt32& n);
    LStream& operator>>(double& n);
    LStream& operator>>(bool& b);

    // Counted string: a signed 32-bit byte count, then the bytes, no terminator.
    void WriteCountedString(const std::string& s);
    std::string ReadCountedString();

    // Handle block: a signed 32-bit length then the bytes; -1 and nothing for no handle.
    void WriteHandleBlock(Handle h);
    Handle ReadHandleBlock(); // the caller owns the result; null for -1

protected:
    void SetMarkerRaw(SInt32 marker) { mMarker = marker; }
    void SetLengthRaw(SInt32 length) { mLength = length; }

private:
    SInt32 mMarker = 0;
    SInt32 mLength = 0;
};

// A stream over a growable handle, which it owns unless detached.
class LHandleStream : public LStream {
public:
    LHandleStream();
    explicit LHandleStream(Handle dataH); // takes ownership
    ~LHandleStream() override;
    LHandleStream(const LHandleStream&) = delete;
    LHandleStream& operator=(const LHandleStream&) = delete;

    void SetLength(SInt32 length) override;
    ExceptionCode PutBytes(const void* buffer, SInt32& ioByteCount) override;
    ExceptionCode GetBytes(void* buffer, SInt32& ioByteCount) override;

    Handle GetDataHandle() const { return mDataH; }
    // Hands the handle to the caller; the stream is then empty.
    Handle DetachDataHandle();

private:
    Handle mDataH;
};
