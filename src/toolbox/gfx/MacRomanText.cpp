#include "toolbox/gfx/MacRomanText.h"

#include <iconv.h>

namespace toolbox {

std::string MacRomanToUTF8(std::string_view macRoman) {
    static iconv_t cd = iconv_open("UTF-8", "MACINTOSH");
    std::string out;
    if (cd == iconv_t(-1))
        return out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    out.resize(macRoman.size() * 4);
    char* in = const_cast<char*>(macRoman.data());
    std::size_t inLeft = macRoman.size();
    char* dst = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &dst, &outLeft) == std::size_t(-1)) {
        // Every byte of the set has a character; skip any the converter refuses.
        ++in;
        --inLeft;
    }
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace toolbox
