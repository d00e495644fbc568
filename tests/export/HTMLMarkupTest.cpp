#include "export/markup/HTMLMarkup.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(HTMLMarkup, EntityFilterKeepsMarkupAndEntitiesUnlessAskedToQuoteAll) {
    const struct {
        std::string text;
        bool keepAmpersands;
        bool quoteAll;
        std::string filtered;
    } cases[] = {
        {"&amp; &copy &#233; &;", false, false, "&amp; &amp;copy &#233; &;"},
        {"a & b &", false, false, "a &amp; b &amp;"},
        {"&copy", true, false, "&copy"},
        {"\xC3\xA9", false, false, "&#xe9;"},
        // A character beyond the 16-bit range: one reference of its code point.
        {"\xF0\x9F\x98\x80", false, false, "&#x1f600;"},
        {"a\xF0\x9F\x98\x80<b>", false, true, "a&#x1f600;&lt;b&gt;"},
        {"\x7F\t\r\n", false, false, "&#x7f;\t\r\n"},
        {"<b>x</b>", false, false, "<b>x</b>"},
        {"<b>x</b>", false, true, "&lt;b&gt;x&lt;/b&gt;"},
        {"<code>x<b></code>", false, false, "<code>x&lt;b&gt;</code>"},
        {"<code><b></code>", false, false, "<code>&lt;b&gt;</code>"},
        // An empty code element closes, and markup after it passes.
        {"<code></code>x<y", false, false, "<code></code>x<y"},
        {"<code></code><b>x</b>", false, false, "<code></code><b>x</b>"},
        {"<code>a</code>b<c>", false, false, "<code>a</code>b<c>"},
        // A byte that begins no UTF-8 sequence stands for itself.
        {"\xE9", false, false, "&#xe9;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HTMLMarkup::EntityFilter(c.text, c.keepAmpersands, c.quoteAll), c.filtered)
            << c.text;
}

TEST(HTMLMarkup, QuotesAndAmpersandsAreEncodedEverywhere) {
    EXPECT_EQ(HTMLMarkup::EncodeQuotes("say \"hi\""), "say &quot;hi&quot;");
    EXPECT_EQ(HTMLMarkup::EncodeAmpersands("&amp;"), "&amp;amp;");
    EXPECT_EQ(HTMLMarkup::EncodeAmpersands("a\"b"), "a\"b");
}

TEST(HTMLMarkup, AsEntityWritesOneCharacter) {
    std::ostringstream out;
    for (long c : {long('a'), long('&'), long('<'), 126L, 127L, 0xe9L, 0x2014L, 0x1f600L, 0xd83dL})
        HTMLMarkup::AsEntity(out, c);
    // A lone surrogate is no character: the replacement character stands for it.
    EXPECT_EQ(out.str(), "a&amp;<~&#x7f;&#xe9;&#x2014;&#x1f600;&#xfffd;");
}

TEST(HTMLMarkup, IsEntityNeedsASemicolonAfterLettersDigitsOrHash) {
    const struct {
        std::string text;
        bool entity;
    } cases[] = {
        {"&amp;", true}, {"&#233;", true}, {"&#xe9;", true}, {"&;", true},
        {"& ", false},   {"&", false},     {"&amp", false},  {"&a-b;", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HTMLMarkup::IsEntity(c.text.begin(), c.text.end()), c.entity) << c.text;
}

TEST(HTMLMarkup, TagStateFollowsOneElementToTheEndOfItsClosingTag) {
    const std::u16string text = u"<pre class=x>a<b</pre>tail";
    HTMLMarkup::TagState pre("<pre", "</pre");
    const auto end = pre.EndOfTag(text.begin(), text.end());
    EXPECT_EQ(std::u16string(end, text.end()), u"tail");
    EXPECT_EQ(pre.GetState(), HTMLMarkup::TagState::kOutside);

    // A text that ends inside the element ends the scan there.
    const std::u16string open = u"<pre>never closed";
    HTMLMarkup::TagState unclosed("<pre", "</pre");
    EXPECT_TRUE(unclosed.EndOfTag(open.begin(), open.end()) == open.end());
    EXPECT_EQ(unclosed.GetState(), HTMLMarkup::TagState::kInside);

    // Matching stops at the end of the text: a cut-off opening tag still counts.
    HTMLMarkup::TagState cut("<pre", "</pre");
    const std::u16string start = u"<pr";
    EXPECT_TRUE(cut.Match(u"<pre", start.begin(), start.end()));
    EXPECT_FALSE(cut.Match(u"<pre", start.begin() + 1, start.end()));
}
