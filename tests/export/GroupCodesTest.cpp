// The codes that test or total an attribute over a group of notes around the note.

#include "DataCodesFixture.h"
#include "export/codes/MarkupGroupNumeric.h"
#include "support/TestLocales.h"

TEST_F(DataCodesTest, GroupAndAggregateCodes) {
    // Computed rather than spelled out, because the code writes a date as its internal number. Of
    // Book's children Intro has 5 March, Coda 9 March and Body never, so Intro's date is expected.
    const std::string earliest = MarkupGroupNumeric::Fixed(double(Date(2008, 3, 5)), 2);
    const struct {
        // The arguments are the group, the attribute and the number of decimals, which is two if
        // left out or not a number. A negative one counts as none, and a huge one is cut down.
        // Book's children have prices 1.5, 2 and 0, so their sum is 3.50 and their mean 3.5 / 3,
        // or 1.167 at three places. A sibling group includes the note itself, and text is compared
        // with its case, so Coda's "Open" is not "open".
        const char* text;
        const Node* note;
        // A std::string, not a pointer as in text, because one expected value is built at run
        // time.
        std::string page;
    } cases[] = {
        {"^count(child)^", book, "3.00"},
        {"^count(child,,0)^", book, "3"},
        {"^count(child,Price,^get(Price)^)^", book, "3.0000000"}, // evaluated: Book's price
        {"^sum(child,Price)^", book, "3.50"},
        {"^mean(child,Price,3)^", pair, "1.750"},
        {"^mean(child,Price,3)^", book, "1.167"},
        {"^sum(descendant(parent),Price)^", intro, "3.50"},
        {"^sum(descendant(parent),Price)^", book, "7.00"}, // no parent: Book's own price
        {"^sum(descendant,Price)^", root, "14.00"},
        {"^sum(all,Price,1)^", intro, "14.0"},
        {"^max(child,Price)^", intro, "1.50"},
        {"^max(child,Price)^", book, "2.00"},
        {"^min(child,Price)^", book, "0.00"},
        {"^min(child,Due)^", book, earliest}, // never is no earliest date
        {"^min(child,Due)^", pair, "0.00"},   // every date never
        {"^count(ancestor)^", intro, "1.00"},
        {"^count(ancestor)^", book, "0.00"},
        {"^count(sibling)^", intro, "3.00"},
        {"^count(sibling)^", root, "0.00"},
        {"^count(descendent)^", book, "3.00"},
        {"^count(descendent(parent))^", intro, "0.00"},
        {"^count(Child)^", book, "0.00"},
        {"^count(child(/Pair))^", book, "2.00"},
        {"^count(child(nosuchnote))^", book, "0.00"},
        {"^count($child)^", book, "3.00"},
        {"^every(child,Done)^", book, " false "},
        {"^every(child,Done)^", pair, " false "},
        {"^every(child,Done)^", intro, " true "}, // a leaf: its own value
        {"^every(child,Done)^", coda, " false "},
        {"^every(child,Status,open)^", book, " false "},
        {"^any(child,Status,Open)^", book, " true "},
        {"^any(child,Status,OPEN)^", book, " false "},
        {"^any(sibling,Done)^", left, " true "}, // Left itself
        {"^every(sibling,Done)^", left, " false "},
        {"^any(child,Done)^", pair, " true "},
        {"^if(^sum(child,Price)^)^yes^else^no^endif^", coda, "no"},
        {"^if(^sum(child,Price)^)^yes^else^no^endif^", book, "yes"},
        {"^if(^count(child)^)^yes^else^no^endif^", intro, "no"},
        {"^count(child,,400)^", book, "3.00000000000000000"},
        {"^count(child,,-3)^", book, "3"},
        {"^count(child,,x)^", book, "3.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Render(c.text, c.note), c.page) << c.text << " for " << c.note->Name();
}

TEST_F(DataCodesTest, AFailedPrecisionKeepsTheLastOne) {
    book->Set("Status", std::string("4"));
    // Both renderings must use this one template, since it is what remembers the precision. A new
    // one would fall back to two places, as the x in the table above does.
    ExportTemplate tmpl("^sum(child,Price,^get(Status)^)^", nullptr, nullptr);
    const auto render = [&] {
        std::ostringstream out;
        tmpl.Export(out, book, book, nullptr);
        return out.str();
    };
    EXPECT_EQ(render(), "3.5000");
    // The precision is evaluated again at each rendering. "none" gives no number, so the 4 from
    // the first rendering still holds.
    book->Set("Status", std::string("none"));
    EXPECT_EQ(render(), "3.5000");
}

TEST_F(DataCodesTest, NumbersAreWrittenWithAPointUnderAnyLocale) {
    for (const testing_locales::Named& locale : testing_locales::kHostileLocales) {
        // A locale the machine can't provide is passed over without failing, so how much is
        // checked here depends on where the test runs.
        if (!testing_locales::Provide(locale.name, locale.source, locale.charset))
            continue;
        testing_locales::Scoped scoped(locale.name);
        // Under a locale with a decimal comma, formatting that followed the locale would write
        // "3,50".
        EXPECT_EQ(Render("^sum(child,Price)^"), "3.50") << locale.name;
        EXPECT_EQ(Render("^mean(child,Price,3)^", pair), "1.750") << locale.name;
    }
}
