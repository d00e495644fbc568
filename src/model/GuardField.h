#pragma once
// The condition written on a sibling-format link: words joined by "&" and "|", each may be
// negated by "~"; a note name in double quotes asks whether that note has been read, and
// "?(n)" holds by chance, about one time in n.

#include "model/Lexer.h"

class Hypertext;

class GuardField : public Lexer {
public:
    static constexpr int kAnd = 2;
    static constexpr int kOr = 3;
    static constexpr int kNot = 4;
    static constexpr int kReadTest = 5;
    static constexpr int kChance = 6;

    GuardField(const std::string& text, Hypertext* document, unsigned char flag);

    // Evaluates the whole guard, however often it is asked; a null word is the empty word.
    bool Satisfied(const char* word);
    // Evaluates from the current token on. There is no precedence: each operator takes the
    // whole remaining chain as its right operand, and evaluation stops once the result is
    // known.
    bool satisfied(const char* word);

    static bool eval(const std::string& guardWord, const std::string& word);
    // Same length, characters equal ignoring case; a no-break space matches a space.
    static bool guard_match(const std::string& guardWord, const std::string& word);
    static bool random_guard(const std::string& text);
    bool HasRead(const std::string& name) const;

    unsigned char Flag() const { return mFlag; }
    const std::string& Text() const { return mText; }

private:
    bool Term(int kind, const std::string& text, const std::string& word) const;

    Hypertext* mDocument;
    unsigned char mFlag;
    std::string mText;
};
