#pragma once
// Counting and cutting UTF-8 text by characters, never splitting one. A byte that begins no
// complete sequence counts as one character.

#include <cstddef>
#include <string_view>

namespace toolbox {

// The length in bytes of the character that starts at `at` (at least 1).
std::size_t UTF8CharacterLength(std::string_view text, std::size_t at);
// The length of the well-formed UTF-8 sequence at `at` and its code point; 0 when the bytes
// there are malformed (stray, cut or overlong, a surrogate, past the last code point).
std::size_t UTF8SequenceAt(std::string_view text, std::size_t at, char32_t& code);
std::size_t CountUTF8Characters(std::string_view text);
// The bytes the first `count` characters take.
std::size_t UTF8PrefixBytes(std::string_view text, std::size_t count);
// The offset moved back to the start of the character it falls in (`at` clamped to the text).
std::size_t UTF8CharacterStart(std::string_view text, std::size_t at);

} // namespace toolbox
