/*
 * Converts a record's header between big-endian bytes and struct, leaving the walk from record to
 * record to the caller.
 */
#include "toolbox/text/WESoup.h"

#include "toolbox/framework/ByteOrder.h"

using namespace toolbox;

bool WESoup::ReadHeader(const char* soup, std::size_t size, std::size_t at, WESoup& header) {
    // Testing at > size first keeps the unsigned subtraction from wrapping.
    if (at > size || size - at < kHeaderSize)
        return false;
    const char* p = soup + at;
    header.position = GetSInt32BE(p);
    header.type = GetUInt32BE(p + 4);
    header.dataSize = GetSInt32BE(p + 12);
    header.size = Point{GetSInt16BE(p + 16), GetSInt16BE(p + 18)};
    return true;
}

void WESoup::AppendTo(std::string& soup, const std::string& data) const {
    // Zeroed first, so the engine's own bytes, 8 to 11 and 20 to 23, go out as zeros.
    char head[kHeaderSize] = {};
    PutUInt32BE(head, UInt32(position));
    PutUInt32BE(head + 4, type);
    PutUInt32BE(head + 12, UInt32(data.size()));
    PutUInt16BE(head + 16, UInt16(size.v));
    PutUInt16BE(head + 18, UInt16(size.h));
    soup.append(head, kHeaderSize);
    soup += data;
}
