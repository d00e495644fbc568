// The codes that encode a value for where it goes, and those that change its case or cut it
// to one word.

#include "DataCodesFixture.h"
#include "support/TestLocales.h"

TEST_F(DataCodesTest, EncodersAndFilters) {
    CNode* odd = Make("A b&c");
    odd->SetBoolean("HTMLEntities", false); // the name as it stands, not entity-encoded
    odd->Set("Status", std::string("one\rtwo\r\nthree"));
    book->Set("Status", std::string("say \"hi\" & <b>"));
    const struct {
        const char* text;
        const Node* note;
        const char* page;
    } cases[] = {
        {"^urlencode(^title^)^", odd, "A%20b%26c"},
        {"^urlencode(a\tb\nc/d:e?f@g*h+i-j.k_l=m~)^", book, "a%09b%0ac/d:e?f@g*h+i-j.k_l%3dm%7e"},
        {"^urlencode(caf\xC3\xA9)^", book, "caf%c3%a9"},
        {"^idencode(2nd Quarter)^", book, "_2nd_Quarter"},
        {"^idencode(a - b)^", book, "a_b"},
        {"^idencode(__x)^", book, "__x"},
        {"^idencode(-x)^", book, "_x"},
        {"^idencode(--x)^", book, "_x"},
        {"^idencode(\xC3\xA9t\xC3\xA9)^", book, "_t_"},
        {"^encode(  a < b  )^", book, "a &amp;lt; b"},
        {"^encode( \"^get(Status)^\" )^", book,
         "say &amp;quot;hi&amp;quot; &amp;amp; &amp;lt;b&amp;gt;"},
        {"^encode(x, y)^", book, "x, y"},
        {"^encode(^title^)^", book, "Book"},
        {"^encode()^", book, ""},
        {"^backslashencode(It's)^", book, "It\\'s"},
        {"^backslashencode(\"a \\\"b\\\" c\\d\")^", book, "a \\\"b\\\" c\\\\d"},
        {"^opmlencode(^get(Status)^)^", odd, "one&#10;two&#10;&#10;three"},
        {"^opmlencode(<a href='x'>&</a>)^", book, "&lt;a href=&apos;x&apos;&gt;&amp;&lt;/a&gt;"},
        {"^lowercase(\"ABC\")^", book, "\"abc\""},
        {"^uppercase(^title^)^", book, "BOOK"},
        {"^capitalize(  new   york )^", book, "New York"},
        {"^firstword(  one two )^", book, "one"},
        {"^lastword(one two three)^", book, "three"},
        {"^lowercase(A,B)^", book, "a"},
        {"[^lowercase^]", book, "[]"},
        {"^if(^lowercase^)^yes^else^no^endif^", book, "no"},
        {"^if(^uppercase(x)^)^yes^else^no^endif^", book, "yes"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.text, c.note), c.page) << c.text;
}

TEST_F(DataCodesTest, EncodeLeavesTheTextAsItIsWithoutEntities) {
    ExportTemplate tmpl("^encode(  a < \"b\" & c  )^", nullptr, nullptr);
    tmpl.UseEntities(false);
    std::ostringstream out;
    tmpl.Export(out, book, book, nullptr);
    EXPECT_EQ(out.str(), "a < \"b\" & c");
}

// The templates' encoders and the expression language's functions follow one table.
TEST_F(DataCodesTest, EncodersAgreeWithTheExpressionLanguage) {
    book->SetBoolean("HTMLEntities", false);
    for (const std::string text : {"a b", "x=1&y=2", "caf\xC3\xA9", "9lives", "My note: final!",
                                   "__a--b", "*+-./:?@_~%", "\t\r\n"}) {
        book->Set("Status", text);
        EXPECT_EQ(Render("^urlencode(^get(Status)^)^"), Render("^value(urlEncode($Status))^"))
            << text;
        EXPECT_EQ(Render("^idencode(^get(Status)^)^"), Render("^value(idEncode($Status))^"))
            << text;
    }
}

// Only ASCII letters change case and only ASCII white space parts words, whatever locale the
// process runs under: no byte of a UTF-8 sequence is changed or cut off.
TEST_F(DataCodesTest, FiltersKeepEveryUTF8SequenceWhole) {
    // The second byte of the last character is 0xA0, a no-break space in Latin-1 locales.
    const std::string word = "\xC3\xA9"
                             "cole \xC3\xA0";
    const struct {
        const char* code;
        std::string page;
    } cases[] = {
        {"lowercase", word},
        {"uppercase", "\xC3\xA9"
                      "COLE \xC3\xA0"},
        {"capitalize", word},
        {"firstword", "\xC3\xA9"
                      "cole"},
        {"lastword", "\xC3\xA0"},
    };
    book->SetBoolean("HTMLEntities", false);
    book->Set("Status", word);
    auto check = [&](const std::string& locale) {
        for (const auto& c : cases)
            EXPECT_EQ(Render(std::string("^") + c.code + "(^get(Status)^)^"), c.page)
                << c.code << " under " << locale;
    };
    check("C");
    for (const testing_locales::Named& locale : testing_locales::kHostileLocales) {
        if (!testing_locales::Provide(locale.name, locale.source, locale.charset))
            continue;
        testing_locales::Scoped scoped(locale.name);
        ASSERT_TRUE(scoped.Ok());
        check(locale.name);
    }
}
