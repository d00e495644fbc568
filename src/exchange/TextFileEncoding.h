#pragma once
// Which character set a text file from this platform is written in, and its text as UTF-8.
// A file of valid UTF-8 is UTF-8 (a byte order mark dropped) and one that opens with a UTF-16
// byte order mark is UTF-16 of that order. Any other file is Windows-1252, which covers
// Latin-1, unless it is Mac text: its stored type or style record says so, or its line ends
// are bare carriage returns.

#include <string>

class TextFileEncoding {
public:
    enum class Kind { kUTF8, kUTF16BE, kUTF16LE, kMacRoman, kWindows1252 };

    // markedMac: the file's stored type or style record marks it as Mac text.
    static Kind Of(const std::string& bytes, bool markedMac);
    // The text as UTF-8, without a byte order mark; Mac Roman bytes stay as they are, for the
    // caller to convert together with their style runs.
    static std::string ToUTF8(const std::string& bytes, Kind kind);
    // Every byte one character; the five bytes Windows-1252 leaves undefined are read as
    // Latin-1 reads them.
    static std::string UTF8FromWindows1252(const std::string& bytes);
    static char32_t Windows1252(unsigned char byte);
};
