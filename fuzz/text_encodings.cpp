// Pasted, dragged and imported text reaches the converters: any bytes must convert without
// crashing or reading out of bounds, and Mac Roman must survive the trip through UTF-8.

#include "foundation/UnicodeString.h"
#include "foundation/Unicoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Unicoder& coder = UnicodeString::translator;

    const std::string utf8 = coder.ToUnicode(text);
    if (!coder.SeemsToBeUTF16(text) && coder.FromUnicode(utf8) != text)
        std::abort();
    coder.FromUnicode(text);

    UnicodeString fromUTF8(text, true);
    fromUTF8.MacRoman();
    fromUTF8.substr(1, long(size / 2)).UTF8();
    fromUTF8.RemoveControlCharacters();
    fromUTF8.EscapeSlashes();
    fromUTF8.at(long(size) - 1);

    UnicodeString fromMacRoman(text, false);
    fromMacRoman.size();
    fromMacRoman.RemoveControlCharacters().MacRoman();
    return 0;
}
