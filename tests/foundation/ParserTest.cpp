/*
 * Feeds short strings to the parsers and checks the token, the unread rest and the error text. The
 * base Parser reads and looks ahead one character at a time and offers static text helpers; the
 * others each extract one kind of token, and their tables run through ExpectTokens. Token must be
 * called before GetError, OK and Rest are checked, since it consumes the stream and sets the
 * error.
 */
#include "foundation/Parser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct TokenCase {
    std::string input, token, rest, error;
};

template <typename P, typename... Args>
void ExpectTokens(const std::vector<TokenCase>& cases, Args... args) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::istringstream in(c.input);
        P parser(in, args...);
        EXPECT_EQ(parser.Token(), c.token);
        EXPECT_EQ(parser.GetError(), c.error);
        EXPECT_EQ(parser.OK(), c.error.empty());
        EXPECT_EQ(parser.Rest(), c.rest);
    }
}

} // namespace

TEST(Parser, ReadsWithAndWithoutBackslashCollapsing) {
    // The stream holds a, a space, two backslashes, b, one backslash and c.
    std::istringstream in("a \\\\b\\c");
    Parser parser(in);
    char c;
    parser.Read(&c);
    EXPECT_EQ(c, 'a');
    EXPECT_TRUE(parser.NextCharIsSpace()); // white space is not skipped
    parser.Read(&c);
    parser.Read(&c);
    EXPECT_EQ(c, '\\'); // a doubled backslash is one
    EXPECT_TRUE(parser.NextCharIs('b'));
    parser.Read(&c);
    parser.Read(&c);
    EXPECT_EQ(c, '\\'); // a lone one leaves the next character
    EXPECT_TRUE(parser.NextCharIs('c'));
    // This takes the last character, so the next Read fails and the look-ahead calls answer false.
    parser.ReadRaw(&c);
    EXPECT_FALSE(parser.Read(&c));
    EXPECT_FALSE(parser.good());
    EXPECT_FALSE(parser.NextCharIs('c'));
    EXPECT_FALSE(parser.NextCharIsNumeric());
}

TEST(Parser, LooksAheadAndMunches) {
    std::istringstream in(".5 x;y");
    Parser parser(in);
    EXPECT_TRUE(parser.NextCharIsNumeric());
    // Munch consumes everything through the delimiter, here ".5 x;".
    EXPECT_TRUE(parser.Munch(';'));
    EXPECT_EQ(parser.Rest(), "y");
    EXPECT_FALSE(parser.Munch(')'));
    EXPECT_EQ(parser.GetError(), "unterminated expression: expected )");
    parser.Error("second");
    EXPECT_EQ(parser.GetError(), "second"); // the last error wins
}

TEST(Parser, StaticTextOperations) {
    EXPECT_EQ(Parser::Trim("   "), "");
    EXPECT_EQ(Parser::Trim("\t\r\n a b \v\f"), "a b");
    EXPECT_EQ(Parser::Trim("\va"), "\va"); // only these lead in white space
    // Only a matching pair comes off; mixed or single-sided quotes stay, but a lone quote
    // character leaves nothing.
    struct QuoteCase {
        std::string in, out;
    } quotes[] = {{"\"ab\"", "ab"}, {"'ab'", "ab"}, {"'ab\"", "'ab\""}, {"\"", ""},
                  {"", ""},         {"ab", "ab"},   {"\"a", "\"a"}};
    for (const auto& q : quotes)
        EXPECT_EQ(Parser::TrimQuotes(q.in), q.out) << q.in;
    EXPECT_EQ(Parser::TrimParens("(a(b)c) d"), "a(b)c");
    EXPECT_EQ(Parser::TrimParens("(unclosed"), "");
    EXPECT_EQ(Parser::TrimParens("x(a)"), "");
    EXPECT_EQ(Parser::Strip("1,234,567", ','), "1234567");
    // Line feeds are dropped, not converted, so the lone one between b and c vanishes.
    EXPECT_EQ(Parser::CRLF("a\r\nb\nc"), "a\rbc");
    EXPECT_EQ(Parser::EscapeCharacters("a\\nb\\tc\\x\\"), "a\nb\tc\\x\\");
}

TEST(QuoteParser, AppliesEscapesUpToTheQuote) {
    // An unknown escape such as \q keeps its backslash, and a doubled backslash stays doubled yet
    // does not escape the quote after it. Without a closing quote the text read so far is still
    // the token.
    ExpectTokens<QuoteParser>(
        {
            {"a\\\"b\"x", "a\"b", "x", ""},
            {"a\\nb\\rc\\td\"", "a\rb\rc\td", "", ""}, // \n is a carriage return here
            {"\\'\\q\\\\\"", "'\\q\\\\", "", ""},
            {"open", "open", "", "unterminated expression: expected \""},
            {"a\\", "a\\", "", "unterminated expression: expected \""},
        },
        '"');
    ExpectTokens<QuoteParser>({{"it\\'s' more", "it's", " more", ""}, {"a\"b'", "a\"b", "", ""}},
                              '\'');
}

TEST(ParenParser, ReadsNestedGroups) {
    // An escaped parenthesis does not close the group and keeps its backslash. One inside double
    // quotes does not count either, and there \" loses its backslash. An unclosed group gives an
    // empty token.
    ExpectTokens<ParenParser>({
        {"(a(b)c) rest", "a(b)c", " rest", ""},
        {"(f(x)^y)^z", "f(x)^y", "z", ""}, // the closing delimiter goes with the group
        {"(a\\)b) c", "a\\)b", " c", ""},
        {"(\"a)\\\"\" b)", "\"a)\"\" b", "", ""},
        {"(open (", "", "", "unclosed parenthesis"},
    });
    std::istringstream in("(g)^more");
    ParenParser parser(in);
    parser.PreserveClosingTokenDelimiter(true);
    EXPECT_EQ(parser.Token(), "g");
    EXPECT_EQ(parser.Rest(), "^more");
}

TEST(BraceParser, ReadsNestedBlocksTrimmed) {
    // Unlike in ParenParser, an escaped brace loses its backslash.
    ExpectTokens<BraceParser>({
        {"{  a; {b; c}  } d", "a; {b; c}", " d", ""},
        {"{a\\}b}", "a}b", "", ""},
        {"{\"}\"}x", "\"}\"", "x", ""},
        {"{a{b}", "", "", "unclosed brace"},
    });
}

TEST(DotParser, ReadsOneDottedWord) {
    // The space that ends the word is consumed; spaces in parentheses, in quotes or after a
    // backslash do not end it.
    ExpectTokens<DotParser>({
        {".name rest", ".name", "rest", ""},
        {".f(a b).g(c) next", ".f(a b).g(c)", "next", ""},
        {".a\\ b c", ".a b", "c", ""},
        {".\"x y\" z", ".\"x y\"", "z", ""},
        {".f(a", ".f()", "", "unclosed parenthesis"},
    });
}

TEST(EntityParser, ReplacesNumericReferencesWithUTF8) {
    // Only decimal references are replaced: 8364 becomes the three bytes E2 82 AC. Named ones
    // stay, and an empty "&;" disappears.
    ExpectTokens<EntityParser>({
        {"&#65;B", "AB", "", ""},
        {"&#8364; &#233;", "\xE2\x82\xAC \xC3\xA9", "", ""},
        {"&#128512;", "\xF0\x9F\x98\x80", "", ""},
        {"&amp; &lt", "&amp; &lt", "", ""},
        {"a & b", "a & b", "", ""},
        {"x&;y&", "xy", "", ""},
        {"\\\\a", "\\\\a", "", ""},
        // No valid code point: left as written.
        {"&#x41; &#; &#0; &#55296; &#1114112; &#99999999999; &#65534; &#65535;",
         "&#x41; &#; &#0; &#55296; &#1114112; &#99999999999; &#65534; &#65535;", "", ""},
    });
}
