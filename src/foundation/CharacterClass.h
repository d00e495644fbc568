#pragma once
// Character tests on the bytes of UTF-8 text, the same under every locale: only ASCII bytes
// are spaces, digits or letters, and only ASCII letters change case, so no byte of a
// multi-byte character is ever split off, dropped or changed. (The C library's tests judge
// bytes above 127 by the process locale, which the screen's toolkit sets from the user's.)

namespace ascii {

// Takes a byte as char, unsigned char or int; a negative char is never ASCII.
constexpr bool IsSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsDigit(int c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(int c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(int c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsLetter(int c) { return IsUpper(c) || IsLower(c); }
constexpr bool IsAlnum(int c) { return IsLetter(c) || IsDigit(c); }
constexpr bool IsHexDigit(int c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Printable ASCII other than the space, letters and digits.
constexpr bool IsPunct(int c) { return c > ' ' && c < 0x7F && !IsAlnum(c); }
constexpr int ToLower(int c) { return IsUpper(c) ? c - 'A' + 'a' : c; }
constexpr int ToUpper(int c) { return IsLower(c) ? c - 'a' + 'A' : c; }

} // namespace ascii
