#pragma once
// The port's 8-bit text as the UTF-8 that text layout takes.

#include <string>
#include <string_view>

namespace toolbox {
std::string MacRomanToUTF8(std::string_view macRoman);
}
