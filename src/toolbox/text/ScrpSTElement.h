#pragma once
// One element of the text engine's style scrap: where a style run starts, its line height
// and ascent, font number, face bits, size and colour. On the scrap it is a 20-byte
// big-endian record: start (4), height (2), ascent (2), font (2), face (1), a zero byte,
// size (2), red, green, blue (2 each).

#include "toolbox/framework/MacTypes.h"

#include <cstddef>

struct ScrpSTElement {
    static constexpr std::size_t kSize = 20;

    SInt32 start = 0;
    SInt16 height = 0;
    SInt16 ascent = 0;
    SInt16 font = 0;
    UInt8 face = 0;
    SInt16 size = 0;
    RGBColor color;

    // Reads the 20 bytes at `at`.
    static ScrpSTElement Read(const void* at);
    // Writes 20 bytes to `at`.
    void Write(void* at) const;
};
