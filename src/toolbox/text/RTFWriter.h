#pragma once
// Writes a piece of styled text as RTF, using only the bytes tab, LF, CR and 32-126. After
// each paragraph's controls comes the private destination {\*\qfpara ...} with the exact
// 16.16 values of its indents and spacing, which twips cannot always hold.

#include "toolbox/text/TextFragment.h"

#include <string>

namespace toolbox::text {

class RTFWriter {
public:
    static std::string Write(const TextFragment& fragment);
};

} // namespace toolbox::text
