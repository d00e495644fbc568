/*
 * Converts a whole byte string to UTF-8 in buffer-sized pieces, and gives back either the complete
 * text or an empty string with false.
 */
#include "toolbox/sys/CharsetDecoder.h"

#include <cerrno>
#include <iconv.h>

namespace toolbox {

bool DecodeToUTF8(std::string_view bytes, const std::string& charset, std::string& out) {
    out.clear();
    if (charset.empty())
        return false;
    iconv_t handle = iconv_open("UTF-8", charset.c_str());
    if (handle == reinterpret_cast<iconv_t>(-1))
        return false;
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char scratch[4096];
    bool ok = true;
    while (inLeft > 0) {
        char* to = scratch;
        std::size_t toLeft = sizeof scratch;
        const std::size_t result = iconv(handle, &in, &inLeft, &to, &toLeft);
        out.append(scratch, std::size_t(to - scratch));
        // E2BIG only says that scratch is full, so the loop goes on with an emptied buffer; an
        // invalid or cut-off sequence ends the conversion.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    char* to = scratch;
    std::size_t toLeft = sizeof scratch;
    // Without input, iconv writes out what it still holds back and returns to its initial state.
    iconv(handle, nullptr, nullptr, &to, &toLeft);
    out.append(scratch, std::size_t(to - scratch));
    iconv_close(handle);
    if (!ok)
        out.clear();
    return ok;
}

} // namespace toolbox
