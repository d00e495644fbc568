/*
 * Reads tokens one character at a time from a borrowed stream, whose position is the state the
 * tokenizers share. A nested tokenizer is built on the same stream, continues where the outer one
 * stands and leaves the stream just past what it consumed. Each object keeps its own error text,
 * so a nested failure reaches the outer tokenizer only if it is copied there. The groups share
 * ReadGroup and differ in how it treats escapes and in how the result is finished.
 */
#include "foundation/Parser.h"

#include "foundation/CharacterClass.h"
#include "toolbox/sys/CFString.h"

#include <charconv>
#include <iterator>
#include <sstream>

namespace {

bool IsSpace(char c) { return ascii::IsSpace(static_cast<unsigned char>(c)); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* kUnterminated = "unterminated expression: expected ";

} // namespace

Parser::Parser(std::istream& stream) : mStream(stream) { mStream >> std::noskipws; }

Parser::~Parser() = default;

bool Parser::good() { return mStream.good(); }
bool Parser::OK() const { return mError.empty(); }

std::istream& Parser::Read(char* c) {
    // The peek leaves a differing next character in the stream. A caller gets the same single
    // backslash whether one or two were written.
    if (mStream.get(*c) && *c == '\\' && mStream.peek() == '\\')
        mStream.get();
    return mStream;
}

std::istream& Parser::ReadRaw(char* c) { return mStream.get(*c); }

bool Parser::Munch(char c) {
    char next;
    while (Read(&next)) {
        if (next == c)
            return true;
    }
    // Everything before the end has been consumed by now, so a failed search cannot be retried on
    // the same stream.
    Error(kUnterminated + std::string(1, c));
    return false;
}

std::string Parser::GetQuote(char quote) { return QuoteParser(mStream, quote).Token(); }

void Parser::AppendQuoted(std::string& out) {
    out += '"';
    out += GetQuote('"');
    out += '"';
}

bool Parser::ReadGroup(char open, char close, bool keepEscapes, std::string& inside) {
    // Consumes the opening character without checking it, which is why the depth starts at 1 and
    // the caller must stand exactly there. For example, "(a(b)c)" gives "a(b)c".
    mStream.get();
    int depth = 1;
    char c;
    // A parenthesised group keeps its escapes and collapses no doubled backslash.
    while (keepEscapes ? ReadRaw(&c) : Read(&c)) {
        if (c == '\\') {
            if (keepEscapes)
                inside += c;
            // The character after a backslash is added here and skips the tests below, so an
            // escaped bracket does not change the depth and an escaped quote opens no quoted text.
            if (Read(&c))
                inside += c;
            continue;
        }
        if (c == '"') {
            AppendQuoted(inside);
            continue;
        }
        if (c == open) {
            // The depth is lowered inside the next condition. A closing character of an inner
            // group therefore falls through and is kept in the text, and only the outermost one
            // ends the loop.
            ++depth;
        } else if (c == close && --depth == 0) {
            return true;
        }
        inside += c;
    }
    return false;
}

void Parser::Error(const std::string& message) { mError = message; }
std::string Parser::GetError() const { return mError; }

std::string Parser::Rest() {
    // The iterators read the stream's buffer directly, so reaching the end here does not set the
    // stream's end flag.
    return std::string(std::istreambuf_iterator<char>(mStream), std::istreambuf_iterator<char>());
}

bool Parser::NextCharIs(char c) {
    if (mStream.fail())
        return false;
    const int next = mStream.peek();
    // The end marker is tested before the cast, because as a char it could equal the byte 0xFF.
    return next != std::char_traits<char>::eof() && char(next) == c;
}

bool Parser::NextCharIsSpace() {
    if (mStream.fail())
        return false;
    const int next = mStream.peek();
    return next != std::char_traits<char>::eof() && IsSpace(char(next));
}

bool Parser::NextCharIsNumeric() {
    if (mStream.fail())
        return false;
    const int next = mStream.peek();
    return next != std::char_traits<char>::eof() && (IsDigit(char(next)) || next == '.');
}

std::string Parser::Trim(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    std::size_t last = s.size();
    while (last > first && IsSpace(s[last - 1]))
        --last;
    return s.substr(first, last - first);
}

std::string Parser::TrimQuotes(const std::string& s) {
    if (s.empty() || (s[0] != '"' && s[0] != '\'') || s.back() != s[0])
        return s;
    // A lone quote is both the first and the last character, and counts as an empty quoted text.
    if (s.size() == 1)
        return {};
    return s.substr(1, s.size() - 2);
}

std::string Parser::TrimParens(const std::string& s) {
    if (s.empty() || s[0] != '(')
        return {};
    // Parses a copy of the text, so what follows the matching parenthesis is dropped: "(a)b" gives
    // "a". An unclosed group gives an empty text, and its error goes with the temporary tokenizer.
    std::istringstream in(s);
    return ParenParser(in).Token();
}

std::string Parser::Strip(const std::string& s, char c) {
    std::string out;
    out.reserve(s.size());
    for (char x : s) {
        if (x != c)
            out += x;
    }
    return out;
}

std::string Parser::CRLF(const std::string& s) { return Strip(s, '\n'); }

bool Parser::LeadingWholeNumber(const std::string& s, long& value) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    long read = 0;
    // Text after the digits is ignored, so " 12pt" reads as 12. A number too large for a long
    // fails like a missing one, and value is then left untouched.
    if (std::from_chars(s.data() + first, s.data() + s.size(), read).ec != std::errc())
        return false;
    value = read;
    return true;
}

std::string Parser::EscapeCharacters(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Other escapes stay as written, as does a backslash that ends the text.
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == 't')) {
            out += s[++i] == 'n' ? '\n' : '\t';
        } else {
            out += s[i];
        }
    }
    return out;
}

// Quoted text

QuoteParser::QuoteParser(std::istream& stream, char quote) : Parser(stream), mQuote(quote) {}

std::string QuoteParser::Token() {
    std::string out;
    char c;
    // Raw reads are needed because Read would collapse a doubled backslash before the switch sees
    // it.
    while (ReadRaw(&c)) {
        if (c == mQuote)
            return out;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (!ReadRaw(&c)) {
            out += '\\';
            break;
        }
        switch (c) {
        case 't':
            out += '\t';
            break;
        case 'r':
        case 'n':
            out += '\r';
            break;
        case '"':
        case '\'':
            out += c;
            break;
        default:
            // An unknown escape keeps its backslash; only an escaped mQuote loses it.
            if (c != mQuote)
                out += '\\';
            out += c;
            break;
        }
    }
    // The text read so far is still returned, so OK() is what tells a cut-off quote from a
    // complete one.
    Error(kUnterminated + std::string(1, mQuote));
    return out;
}

// Parenthesised groups

ParenParser::ParenParser(std::istream& stream) : Parser(stream) {}

void ParenParser::PreserveClosingTokenDelimiter(bool preserve) {
    mPreserveClosingDelimiter = preserve;
}

std::string ParenParser::CloseParentheticalExpression(const std::string& text) {
    if (!mPreserveClosingDelimiter && NextCharIs('^'))
        mStream.get();
    // Expects the closing parenthesis as the last character and drops it; Token puts back the one
    // that ReadGroup consumed.
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

std::string ParenParser::Token() {
    std::string inside;
    if (ReadGroup('(', ')', true, inside))
        return CloseParentheticalExpression(inside + ')');
    Error("unclosed parenthesis");
    return {};
}

// Braced groups

BraceParser::BraceParser(std::istream& stream) : Parser(stream) {}

std::string BraceParser::Token() {
    std::string inside;
    if (ReadGroup('{', '}', false, inside))
        return Trim(inside);
    Error("unclosed brace");
    return {};
}

// Dotted words

DotParser::DotParser(std::istream& stream) : Parser(stream) {}

std::string DotParser::Token() {
    std::string out;
    char c;
    // The white space that ends the word is consumed with it, and the end of the stream ends a
    // word without an error.
    while (Read(&c)) {
        if (IsSpace(c))
            break;
        if (c == '\\') {
            if (Read(&c))
                out += c;
        } else if (c == '"') {
            AppendQuoted(out);
        } else if (c == '(') {
            // ParenParser expects to stand at the "(", which has been read already.
            mStream.putback(c);
            ParenParser group(mStream);
            out += '(' + group.Token() + ')';
            if (!group.OK())
                Error(group.GetError());
        } else {
            out += c;
        }
    }
    return out;
}

// Character references

EntityParser::EntityParser(std::istream& stream) : Parser(stream) {}

std::string EntityParser::Token() {
    std::string out;
    char c;
    while (ReadRaw(&c)) {
        if (c == '&')
            out += EntityToken();
        else
            out += c;
    }
    return out;
}

std::string EntityParser::EntityToken() {
    std::string name;
    bool terminated = false;
    char c;
    while (ReadRaw(&c)) {
        if (c == ';') {
            terminated = true;
            break;
        }
        // A space is added before the test, so text such as "& b" comes back with its space in
        // place.
        name += c;
        if (IsSpace(c))
            return '&' + name;
    }
    const std::string written = '&' + name + (terminated ? ";" : "");
    if (name.empty())
        return {};
    if (name[0] != '#')
        return written;

    // A numeric reference: decimal digits, read up to the first character that is not one.
    std::size_t i = 1;
    char32_t code = 0;
    // The bound stops the loop at the first value above 0x10FFFF, long before 32 bits could
    // overflow. "&#65;" goes through 6 to 65 and gives "A"; "&#x41;" has no decimal digit after
    // the "#", so i stays 1 and the reference is returned as written.
    while (i < name.size() && IsDigit(name[i]) && code <= 0x10FFFF)
        code = code * 10 + char32_t(name[i++] - '0');
    std::string character;
    // U+FFFE and U+FFFF are no characters, and no document could hold them.
    if (i == 1 || code == 0 || code == 0xFFFE || code == 0xFFFF ||
        !toolbox::AppendUTF8(character, code))
        return written;
    return character;
}
