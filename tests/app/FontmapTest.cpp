/*
 * Checks the table that maps font numbers stored in a document to the numbers of local fonts,
 * together with its text form: a count, then one line per font. A map is filled by adding entries,
 * by reading that text, or by collecting the fonts used in a model's notes.
 */
#include "app/Fontmap.h"
#include "app/Prefs.h"
#include "model/Content.h"
#include "support/ModelFixture.h"
#include "toolbox/gfx/FontCatalog.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string TextOf(const Fontmap& map) {
    std::ostringstream out;
    out << map;
    return out.str();
}

StyleElement StyleRun(long start, SInt16 font) {
    ScrpSTElement e;
    e.start = SInt32(start);
    e.font = font;
    e.size = 12;
    return StyleElement(e);
}

struct FontmapOfADocument : ModelTest {};

} // namespace

TEST(Fontmap, KeepsTheFirstEntryOfANumberAndTranslatesUnknownOnesToOne) {
    Fontmap map;
    EXPECT_EQ(TextOf(map), "0\n");

    map.Add(21, "Times", 20);
    map.Add(3, "Geneva", 1025);
    // A repeated number is ignored, so 21 keeps translating to 20 and keeps the name "Times".
    map.Add(21, "Palatino", 16);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map.Translate(21), 20);
    EXPECT_EQ(map.Translate(3), 1025);
    EXPECT_EQ(map.Translate(4), 1);
    EXPECT_FALSE(map.Has(4));
    // Ascending by stored number, whatever the order of adding.
    EXPECT_EQ(TextOf(map), "2\n 3 Geneva\n 21 Times\n");

    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_FALSE(map.Has(21));
}

TEST(Fontmap, ReadsNamesToTheirLocalNumbers) {
    Fontmap map;
    // Blanks between number and name are skipped, while blanks within the name belong to it.
    std::istringstream in("3\n 3 DejaVu Sans\n 21   No Such Font Here\n 7 DejaVu Serif\n");
    in >> map;
    ASSERT_EQ(map.Count(), 3);
    EXPECT_EQ(map.Entries().at(21)->name, "No Such Font Here");
    // 1024 marks a font that is not installed; the entry still keeps its name.
    EXPECT_EQ(map.Translate(21), 1024);
    EXPECT_EQ(map.Translate(3), Prefs::GetFontNumber("DejaVu Sans"));
    EXPECT_NE(map.Translate(3), 1024);
    EXPECT_NE(map.Translate(7), map.Translate(3));
}

TEST(Fontmap, StopsAtTheEndOfTheEntriesItHas) {
    Fontmap map;
    // The count promises five entries but two follow; reading keeps those two.
    std::istringstream in("5\n 3 Geneva\n 21 Times\n");
    in >> map;
    EXPECT_EQ(map.Count(), 2);

    Fontmap none;
    std::istringstream garbage("many\n 3 Geneva\n");
    garbage >> none;
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(FontmapOfADocument, ListsTheFontsItsNotesUseInOrderOfNumber) {
    Node* first = Make("first", root);
    Node* inner = Make("inner", first);
    Make("plain", root)->SetText("no styles");
    first->SetText("twenty-one, then three");
    // The second run starts at offset 11, just after "twenty-one,". Font 3 recurs in the inner
    // note but is listed once.
    first->GetContent()->SetStyle({StyleRun(0, 21), StyleRun(11, 3)});
    inner->SetText("three again");
    inner->GetContent()->SetStyle({StyleRun(0, 3)});

    Fontmap map;
    // This entry must vanish: ForFile replaces the contents and does not add to them.
    map.Add(99, "left over", 1);
    map.ForFile(model);
    EXPECT_EQ(map.Count(), 2);
    EXPECT_FALSE(map.Has(99));
    const auto& fonts = toolbox::FontCatalog::Get();
    EXPECT_EQ(TextOf(map), "2\n 3 " + fonts.FamilyName(3) + "\n 21 " + fonts.FamilyName(21) + "\n");
    EXPECT_EQ(map.Translate(21), 21);

    // Without a model the map is emptied, not left as it was.
    map.ForFile(nullptr);
    EXPECT_EQ(map.Count(), 0);
}
