#pragma once
// A small table-driven tokenizer: fixed tokens tried first, then bracketed groups, and
// otherwise a word that runs to the next separator character.

#include <string>
#include <vector>

struct Token {
    std::string text; // at most kMaxText characters
    int kind = 0;
};

struct Brace {
    std::string open; // at most kMaxText characters
    char close = 0;
    int kind = 0;
};

class Lexer {
public:
    static constexpr std::size_t kMaxText = 31;
    static constexpr int kEnd = 0;
    static constexpr int kWord = 1;

    Lexer(const char* text, const char* separators);
    virtual ~Lexer() = default;

    virtual void AddToken(Token& token);
    virtual void AddToken(const char* text, int kind);
    virtual void AddBrace(Brace& brace);
    virtual void AddBrace(const char* open, char close, int kind);
    // Reads the next token into out and answers its kind.
    virtual int token(std::string& out);
    virtual int find_operator(std::string& out);
    virtual void eat_space();
    // Starts again from the whole text.
    virtual void Reset() { mPos = 0; }

    // The text not yet tokenized.
    std::string Rest() const { return mText.substr(mPos); }

private:
    // The rest is the text from here on; no token copies it.
    std::size_t mPos = 0;
    std::string mText;
    std::string mSeparators;
    std::vector<Token> mTokens;
    std::vector<Brace> mBraces;
};
