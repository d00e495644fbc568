/*
 * Cuts a text into tokens by tables that the user fills in before reading, moving a single
 * position forward through the text. When several entries of a table fit, the one added first
 * wins. At the end of the text each further call answers kEnd until Reset.
 */
#include "model/Lexer.h"

#include "foundation/CharacterClass.h"

#include <string_view>

namespace {

std::string Cut(const char* text) {
    std::string s = text ? text : "";
    if (s.size() > Lexer::kMaxText)
        s.resize(Lexer::kMaxText);
    return s;
}

bool IsSpace(char c) { return ascii::IsSpace(static_cast<unsigned char>(c)); }

} // namespace

Lexer::Lexer(const char* text, const char* separators)
    : mText(text ? text : ""), mSeparators(separators ? separators : "") {}

void Lexer::AddToken(Token& token) { mTokens.push_back(token); }

void Lexer::AddToken(const char* text, int kind) {
    Token token{Cut(text), kind};
    AddToken(token);
}

void Lexer::AddBrace(Brace& brace) { mBraces.push_back(brace); }

void Lexer::AddBrace(const char* open, char close, int kind) {
    Brace brace{Cut(open), close, kind};
    AddBrace(brace);
}

void Lexer::eat_space() {
    while (mPos < mText.size() && IsSpace(mText[mPos]))
        ++mPos;
}

int Lexer::find_operator(std::string& out) {
    eat_space();
    return token(out);
}

int Lexer::token(std::string& out) {
    out.clear();
    eat_space();
    const std::string_view rest = std::string_view(mText).substr(mPos);
    if (rest.empty())
        return kEnd;
    for (const Token& t : mTokens) {
        if (!t.text.empty() && rest.starts_with(t.text)) {
            out = t.text;
            mPos += t.text.size();
            return t.kind;
        }
    }
    for (const Brace& b : mBraces) {
        if (b.open.empty() || !rest.starts_with(b.open))
            continue;
        // An unclosed group takes the rest of the text.
        const std::size_t close = rest.find(b.close, 1);
        // For "?(3)&x" the close is at index 3, so the content is "3" and the position moves on by
        // 4. The search began at index 1 so that a quote mark which opens a group is not taken for
        // its own close.
        const std::size_t contentEnd = close == std::string_view::npos ? rest.size() : close;
        if (contentEnd > b.open.size())
            out = rest.substr(b.open.size(), contentEnd - b.open.size());
        mPos += close == std::string_view::npos ? rest.size() : close + 1;
        return b.kind;
    }
    // A separator that is not also a token gives an empty word and leaves the position where it
    // is, so its user has to register it as a token to get past it.
    const std::size_t stop = std::min(rest.find_first_of(mSeparators), rest.size());
    out = rest.substr(0, stop);
    while (!out.empty() && IsSpace(out.back()))
        out.pop_back();
    mPos += stop;
    return kWord;
}
