#pragma once
// A note's text between the model's UTF-8 and the sibling format's Mac Roman, with the map
// of offsets that keeps style runs and link anchors on their characters both ways.

#include <cstddef>
#include <string>
#include <vector>

class FgvText {
public:
    // The Mac Roman form of a UTF-8 text: one byte a character, "?" for a character Mac
    // Roman has no form for (and for a byte that is no UTF-8).
    static FgvText FromUTF8(const std::string& utf8);
    // The UTF-8 form of a Mac Roman text.
    static FgvText FromMacRoman(const std::string& macRoman);

    // The converted text.
    const std::string& Text() const { return mText; }
    // Whether a character had no form in the target and became "?".
    bool Lossy() const { return mLossy; }
    // The offset in the converted text of an offset in the original, clamped to the text;
    // an offset inside a character maps to that character's start.
    long Map(long offset) const;
    // Whether every offset maps to itself (the text is plain ASCII).
    bool Identity() const { return mOffsets.empty(); }

private:
    std::string mText;
    // Converted offset for each original offset 0..size; empty when the two agree.
    std::vector<long> mOffsets;
    std::size_t mSourceSize = 0;
    bool mLossy = false;
};
