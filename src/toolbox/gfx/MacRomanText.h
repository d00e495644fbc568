#pragma once
// The port's 8-bit text as the UTF-8 that text layout and the toolbox's panes take, and back:
// a character Mac Roman lacks becomes the nearest one it has, else "?".

#include <string>
#include <string_view>

namespace toolbox {
std::string MacRomanToUTF8(std::string_view macRoman);
std::string UTF8ToMacRoman(std::string_view utf8);
} // namespace toolbox
