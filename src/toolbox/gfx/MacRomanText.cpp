#include "toolbox/gfx/MacRomanText.h"

#include "toolbox/sys/TextConverter.h"

namespace toolbox {

namespace {

// ASCII is the same in both sets and is most of what panes hold: it is not converted.
std::string Converted(TextConverter& converter, std::string_view text) {
    bool ascii = true;
    for (const char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return std::string(text);
    char scratch[1024];
    std::string out;
    converter.Convert(text, scratch, sizeof scratch, out);
    return out;
}

} // namespace

std::string MacRomanToUTF8(std::string_view macRoman) {
    static TextConverter converter(TextCharset::MacRoman, TextCharset::UTF8);
    return Converted(converter, macRoman);
}

std::string UTF8ToMacRoman(std::string_view utf8) {
    static TextConverter converter(TextCharset::UTF8, TextCharset::MacRoman);
    return Converted(converter, utf8);
}

} // namespace toolbox
