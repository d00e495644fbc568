/*
 * Checks the text functions by evaluating calls on the fixture's notes and comparing the exact
 * bytes returned. Plain cases are written as literals inside the expression, while texts with
 * control characters, quotes or raw bytes travel through the Colour attribute of apple. That
 * attribute keeps its value until the next call sets it, so it must be set just before each
 * evaluation that reads it.
 */
#include "FunctionFixture.h"

namespace {

struct StringFunctions : FunctionTest {
    // The function applied to a text held in an attribute, so any byte can be given.
    std::string Of(const char* function, const std::string& text) {
        apple->Set("Colour", text);
        return Eval(apple, std::string(function) + "($Colour)");
    }
};

} // namespace

// For substr a negative start counts as 0, a length past the end is cut short, and a negative
// length gives nothing. idEncode turns a whole run of other characters into one underscore, so ":
// " becomes a single "_", and puts one before a leading digit.
TEST_F(StringFunctions, TransformTextsByTheirWordsAndCharacters) {
    ExpectAll(apple, {
                         {"capitalize(\"two  words\")", "Two Words"},
                         {"capitalize(\"  \")", ""},
                         {"firstWord(\"  lead word\")", "lead"},
                         {"lastWord(\"one two  \")", "two"},
                         {"lastWord(\"single\")", "single"},
                         {"substr(\"abcdef\",2)", "cdef"},
                         {"substr(\"abcdef\",10)", ""},
                         {"substr(\"abcdef\",-3,2)", "ab"},
                         {"substr(\"abcdef\",4,99)", "ef"},
                         {"substr(\"abcdef\",1,-1)", ""},
                         {"idEncode(\"My note: final!\")", "My_note_final_"},
                         {"idEncode(\"9lives\")", "_9lives"},
                         {"idEncode(\"!!x\")", "_x"},
                     });
}

TEST_F(StringFunctions, CountCharactersOfUTF8AndChangeTheCaseOfASCIIOnly) {
    EXPECT_EQ(Of("substr", "\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");
    apple->Set("Colour", "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(Eval(apple, "substr($Colour,1,2)"), "t\xC3\xA9");
    EXPECT_EQ(Eval(apple, "substr($Colour,2)"), "\xC3\xA9");
    // The literals are split after \x9F because a hex escape takes in every hex digit that
    // follows, and the letter e is one.
    EXPECT_EQ(Of("uppercase", "stra\xC3\x9F"
                              "e \xC3\xA9"),
              "STRA\xC3\x9F"
              "E \xC3\xA9");
    EXPECT_EQ(Of("lowercase", "\xC3\x89T\xC3\x89"), "\xC3\x89t\xC3\x89");
    EXPECT_EQ(Of("capitalize", "\xC3\xA9t\xC3\xA9 ok"), "\xC3\xA9t\xC3\xA9 Ok");
}

// In escapeHTML an entity already present stays as it is while a bare ampersand is escaped. In
// attributeEncode a \r\n pair gives one &#10;, not two. The utf8 function leaves valid UTF-8 alone
// and converts the single byte 8E, which is not valid by itself.
TEST_F(StringFunctions, EncodeForURLsAttributesHTMLAndUTF8) {
    const struct {
        const char* function;
        std::string text;
        std::string encoded;
    } cases[] = {
        {"urlEncode", "http://x.org/a?b=c&d@e", "http://x.org/a?b%3dc%26d@e"},
        {"urlEncode", "a b\n+*~", "a%20b%0a+*%7e"},
        {"urlEncode", "\xC3\xA9", "%c3%a9"},
        {"attributeEncode", "a\r\nb\rc\nd<&\"", "a&#10;&#10;b&#10;c&#10;d<&\""},
        {"escapeHTML", "&amp; & \"q\" <b> \xC3\xA9", "&amp; &amp; &quot;q&quot; &lt;b&gt; &#xe9;"},
        {"escapeHTML", "<code>x</code>", "&lt;code&gt;x&lt;/code&gt;"},
        {"idEncode", "caf\xC3\xA9 ok", "caf_ok"},
        {"utf8", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"utf8", "\x8Et\x8E", "\xC3\xA9t\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Of(c.function, c.text), c.encoded) << c.function << " " << c.text;
}

TEST_F(StringFunctions, AWordIsLookedUpInTheNotesOwnProfileWhateverItsCase) {
    // A word that is found gives "true"; one that is not gives empty text rather than "false".
    EXPECT_EQ(Eval(apple, "word(\"Pear\")"), "true");
    EXPECT_EQ(Eval(apple, "word(\"ripe\")"), "true");
    EXPECT_EQ(Eval(apple, "word(\"plum\")"), "");
    EXPECT_EQ(Eval(banana, "word(\"pear\")"), "");
    // An alias reads its original's values, but keeps no profile of its own.
    EXPECT_EQ(Eval(alias, "word(\"pear\")"), "");
}
