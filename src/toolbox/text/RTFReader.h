#pragma once
// Reads RTF into a piece of styled text: tolerant of what it does not know and bounded in
// depth and size, so any input gives a consistent piece. Reads \uc/\u, the \mac and
// \ansicpg code pages, raw UTF-8, pictures as 'PICT' objects and the writer's private
// paragraph destination.

#include "toolbox/text/TextFragment.h"

#include <string_view>

namespace toolbox::text {

class RTFReader {
public:
    static constexpr int kMaxDepth = 200;
    static constexpr std::size_t kMaxUnits = 16 * 1024 * 1024;

    // False when the bytes are not RTF at all; the piece then holds them as plain text.
    static bool Read(std::string_view rtf, TextFragment& fragment);
};

} // namespace toolbox::text
