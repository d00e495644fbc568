#include "toolbox/gfx/MacRomanText.h"

#include "toolbox/sys/TextConverter.h"

namespace toolbox {

std::string MacRomanToUTF8(std::string_view macRoman) {
    static TextConverter converter(TextCharset::MacRoman, TextCharset::UTF8);
    char scratch[1024];
    std::string out;
    converter.Convert(macRoman, scratch, sizeof scratch, out);
    return out;
}

} // namespace toolbox
