#pragma once
// Numbers in the platform's stored byte order, read and written byte by byte. The callers
// check the bounds.

#include "toolbox/framework/MacTypes.h"

#include <string>

namespace toolbox {

inline UInt32 Get32(const std::string& s, std::size_t at) {
    return (UInt32(UInt8(s[at])) << 24) | (UInt32(UInt8(s[at + 1])) << 16) |
           (UInt32(UInt8(s[at + 2])) << 8) | UInt32(UInt8(s[at + 3]));
}

inline UInt16 Get16(const std::string& s, std::size_t at) {
    return UInt16((UInt8(s[at]) << 8) | UInt8(s[at + 1]));
}

inline void Put32(std::string& s, std::size_t at, UInt32 n) {
    for (int i = 0; i < 4; ++i)
        s[at + i] = char(n >> (24 - 8 * i));
}

inline void Put16(std::string& s, std::size_t at, UInt16 n) {
    s[at] = char(n >> 8);
    s[at + 1] = char(n);
}

} // namespace toolbox
