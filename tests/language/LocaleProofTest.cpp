// Text is judged the same under every process locale: the screen's toolkit sets the locale
// from the user's, and a German, Turkish or Latin-1 one must change no filter, word, case or
// number of a UTF-8 text.

#include "FunctionFixture.h"
#include "foundation/Transformer.h"
#include "language/Lynx.h"
#include "language/WordRecord.h"
#include "model/Lexer.h"
#include "support/HeldValue.h"
#include "support/TestLocales.h"

#include <gtest/gtest.h>

namespace {

// Turkish dotted and dotless i, Latin-1 letters whose bytes a Latin-1 locale would case,
// Chinese, and a non-breaking space.
const std::string kText = "Title \xC4\xB0stanbul \xC4\xB1i \xC3\x89"
                          "COLE \xC3\xA0 la carte "
                          "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E caf\xC3\xA9\xC2\xA0noir "
                          "\xC3\x9F\xC3\xBF\xC3\x85";

struct LocaleProof : FunctionTest {
    // Everything the text code makes of the text, in one list.
    std::vector<std::string> Judgements() {
        std::vector<std::string> out;
        for (const char* name : {"lowercase", "uppercase", "capitalize", "firstWord", "lastWord",
                                 "idEncode", "wordCount"}) {
            apple->Set("Colour", kText);
            out.push_back(Eval(apple, std::string(name) + "($Colour)"));
        }
        for (const char* expression : {"1.5+0.25", "3/2", "0.1*3", "\"2.5\"*2", "1e21+1"})
            out.push_back(Eval(apple, expression));
        out.push_back(TransformerLowerCase()(kText));
        out.push_back(TransformerUpperCase()(kText));
        out.push_back(TransformerCapitalize()(kText));
        out.push_back(TransformerFirstWord()(" \xC3\xA0\xC3\xA0 x"));
        out.push_back(TransformerLastWord()(kText));
        for (const WordRecord& r : Lynx(kText).Words())
            out.push_back(r.mWord + "=" + std::to_string(r.mCount));
        for (const double d : {1.5, -0.125, 12345.678, 1e-7}) {
            HeldValue held(Value::ForDouble(d));
            out.push_back(held->AsString() + " " + held->AsShortString());
        }
        Lexer lexer(kText.c_str(), "");
        std::string token;
        while (lexer.token(token) != Lexer::kEnd)
            out.push_back("token " + token);
        return out;
    }
};

} // namespace

TEST_F(LocaleProof, FiltersWordsCaseAndNumbersAreTheSameUnderEveryLocale) {
    std::vector<std::string> expected;
    {
        testing_locales::Scoped c("C.UTF-8");
        ASSERT_TRUE(c.Ok());
        expected = Judgements();
    }
    // Only ASCII letters change case; the Turkish letters and "É" stay as they are.
    EXPECT_EQ(expected[1], "TITLE \xC4\xB0STANBUL \xC4\xB1I \xC3\x89"
                           "COLE \xC3\xA0 LA CARTE "
                           "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E CAF\xC3\xA9\xC2\xA0NOIR "
                           "\xC3\x9F\xC3\xBF\xC3\x85");
    EXPECT_EQ(expected[7], "1.75");
    int tried = 0;
    for (const auto& locale : testing_locales::kHostileLocales) {
        if (!testing_locales::Provide(locale.name, locale.source, locale.charset))
            continue;
        testing_locales::Scoped scoped(locale.name);
        ASSERT_TRUE(scoped.Ok()) << locale.name;
        ++tried;
        EXPECT_EQ(Judgements(), expected) << "under " << locale.name;
    }
    if (tried == 0)
        GTEST_SKIP() << "no German, Turkish or Latin-1 locale is installed, and localedef could "
                        "not make one (the Debian package \"locales\" provides its sources)";
}
