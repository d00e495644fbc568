#pragma once
// A pattern that holds only characters standing for themselves (letters, digits, spaces,
// a few marks, and every byte beyond ASCII), searched for as the regular expression would
// find it but without running one: the leftmost occurrence, ASCII letters matched in either
// case unless the search is case-sensitive.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class LiteralPattern {
public:
    // None when the pattern holds a character that means more than itself, or is empty.
    static std::optional<LiteralPattern> Of(const std::string& pattern, bool caseSensitive);

    // Where the leftmost occurrence begins, or npos.
    std::size_t Find(std::string_view text) const;
    std::size_t size() const { return mPattern.size(); }

private:
    LiteralPattern(const std::string& pattern, bool caseSensitive);
    unsigned char Fold(unsigned char c) const { return mFold[c]; }

    std::string mPattern; // folded
    std::array<unsigned char, 256> mFold{};
    // How far the window may move when its last byte is the one indexed.
    std::array<std::size_t, 256> mShift{};
};
