#pragma once
// The text engine's list of embedded objects (its soup): a run of records, each a 24-byte
// big-endian header followed by the object's data. The header holds the object's
// character position in the text (4 bytes), its type (4, 'PICT' or 'MOov'), 4 bytes of
// the engine's own, the data size (4), the size the object is shown at (height and width,
// 2 each) and 4 more bytes of the engine's own.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <string>

struct WESoup {
    static constexpr std::size_t kHeaderSize = 24;

    SInt32 position = 0;
    OSType type = 0;
    SInt32 dataSize = 0;
    Point size;

    // The header at byte `at` of a soup of `size` bytes; false when fewer than 24 bytes
    // remain there.
    static bool ReadHeader(const char* soup, std::size_t size, std::size_t at, WESoup& header);
    // Appends a record of this position, type and size holding `data` (its size in the
    // header).
    void AppendTo(std::string& soup, const std::string& data) const;
};
