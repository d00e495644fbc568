// HTML read as plain text: the tags dropped, line breaks where blocks end, and the character
// references decoded, as feeds, page titles and weblog posts need them.

#include "exchange/MarkupText.h"

#include <gtest/gtest.h>

namespace {

TEST(MarkupText, DecodesEveryReferenceAndLeavesWhatIsNone) {
    const struct {
        const char* given;
        const char* decoded;
    } cases[] = {
        {"Caf&eacute; &amp; Cr&egrave;me", "Caf\xC3\xA9 & Cr\xC3\xA8me"},
        {"&#38; &#x26; &#X26; &#xfc; &#8211;", "& & & \xC3\xBC \xE2\x80\x93"},
        {"&#x1F600;", "\xF0\x9F\x98\x80"},
        // A reference to no character is the replacement character.
        {"&#xD800; &#0; &#x110000;", "\xEF\xBF\xBD \xEF\xBF\xBD \xEF\xBF\xBD"},
        // Not references: they stay as written.
        {"AT&T &amp &bogus; &#; &#x; &#123456789012;",
         "AT&T &amp &bogus; &#; &#x; &#123456789012;"},
        {"&&amp;&", "&&&"},
        {"&lt;b&gt;", "<b>"}, // decoded once only
        {"&amp;lt;", "&lt;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkupText::Decoded(c.given), c.decoded) << c.given;
}

TEST(MarkupText, DropsTagsAndBreaksLinesWhereBlocksEnd) {
    const struct {
        const char* given;
        const char* stripped;
    } cases[] = {
        {"<p>One <b>two</b></p><p>three</p>", "One two\nthree\n"},
        {"a<br>b<BR/>c<br />d<bra>e", "a\nb\nc\nd"
                                      "e"},
        {"<DIV>x</DIV><li>y</LI><h2>z</h2>", "x\ny\nz\n"},
        {"1 < 2 and 3 <= 4, a <-", "1 < 2 and 3 <= 4, a <-"},
        {"<!-- a > b -->kept<!doctype html><?xml x?>", "kept"},
        {"cut <a href='x'", "cut "},
        {"open <!-- never closed", "open "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarkupText::Stripped(c.given), c.stripped) << c.given;
    EXPECT_EQ(MarkupText::PlainText("<p>Caf&eacute; &amp; more</p>\n<p>Last</p>\n"),
              "Caf\xC3\xA9 & more\n\nLast");
}

} // namespace
