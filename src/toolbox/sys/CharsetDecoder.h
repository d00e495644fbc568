#pragma once
// Text in a character set named as the web names it ("ISO-8859-1", "Shift_JIS" ...) turned
// into UTF-8 through iconv.

#include <string>
#include <string_view>

namespace toolbox {

// False when the set is unknown or the bytes are not text of that set; out is then empty.
bool DecodeToUTF8(std::string_view bytes, const std::string& charset, std::string& out);

} // namespace toolbox
