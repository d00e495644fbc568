#pragma once
// The text-encoding converter beneath the system's text: iconv between Unicode and the 8-bit
// sets. Into an 8-bit set, a character it lacks becomes the nearest one it has, else "?".
// Mac Roman's byte 0xF0 is U+F8FF both ways (iconv's private U+E01E is read as 0xF0 too).

#include <cstddef>
#include <string>
#include <string_view>

// The platform's numbers for the Unicode forms and 8-bit encodings.
enum : int {
    kUnicode16BitFormat = 0,
    kUnicodeUTF8Format = 2,
    kTextEncodingMacRoman = 0,
    kTextEncodingISOLatin1 = 513,
};

namespace toolbox {

enum class TextCharset { UTF8, UTF16BE, UTF16LE, MacRoman, Latin1 };

class TextConverter {
public:
    TextConverter(TextCharset from, TextCharset to);
    ~TextConverter();
    TextConverter(const TextConverter&) = delete;
    TextConverter& operator=(const TextConverter&) = delete;

    // False when iconv cannot convert between the two sets; Convert then produces nothing.
    bool IsOpen() const;

    // Appends the conversion of `input` to `output`, passing it through the scratch area.
    // Answers false when malformed input stopped the conversion; what came before it stays.
    bool Convert(std::string_view input, char* scratch, std::size_t scratchSize,
                 std::string& output);

    // One character's code in a Unicode form, swapped for another of the same length.
    struct Swap {
        std::string_view from;
        std::string_view to;
        std::size_t unit = 1; // the form's code unit; a match must start on one
        bool Apply(char* bytes, std::size_t size) const;
    };

private:
    class Sink;

    void* mHandle;
    Swap mInputSwap;  // U+F8FF to iconv's U+E01E, before converting into Mac Roman
    Swap mOutputSwap; // iconv's U+E01E to U+F8FF, after converting from Mac Roman
};

} // namespace toolbox
