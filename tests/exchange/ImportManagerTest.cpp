/*
 * Hands pasted text and the note to fill to an ImportManager, then reads the outcome in two
 * places: IsValid on the manager, and the text, children and attributes of the note. The
 * constructor does all the work, so the checks follow it directly. Text with tabs becomes either a
 * table, whose first row names the columns, or an outline, whose indentation gives the nesting.
 */
#include "exchange/ImportManager.h"

#include "support/PrototypeFixture.h"

using ImportManagerNote = PrototypeTest;

namespace {

// Lines end in a carriage return alone; the three with one tab go under Plan, the four without
// stay at the top.
const std::string kOutline = "Plan\r\tShop\r\tCook\r\tEat\rRest\rRead\rSleep\r";

} // namespace

TEST_F(ImportManagerNote, PastedTableFillsANoteOutsideTheTree) {
    // A pasted note is filled before it is placed.
    Node* note = larch.MakeNode();
    const std::string text = "Item\tCount\nTea\t2\nCake\t3\n";

    const ImportManager import(text, note);

    EXPECT_TRUE(import.IsValid());
    EXPECT_EQ(note->GetText(), text);
    EXPECT_EQ(Names(note), (std::vector<std::string>{"Tea", "Cake"}));
    // Son is the Tea row and its brother the Cake row, whose second cell is 3.
    EXPECT_EQ(note->Son()->Brother()->GetDouble("Count"), 3);
    note->DoMoveToInternal(root, nullptr, 0, 0);
}

TEST_F(ImportManagerNote, OutlineBecomesChildNotes) {
    // One level of indentation would also read as a table of two columns.
    const std::pair<std::string, std::string> cases[] = {
        {kOutline, "Plan(Shop,Cook,Eat),Rest,Read,Sleep"},
        {"Plan\r\tShop\r\t\tTea\r\tCook\rRest\rRead\rSleep\r",
         "Plan(Shop(Tea),Cook),Rest,Read,Sleep"},
    };
    for (const auto& [text, outline] : cases) {
        Node* note = Make("Pasted");

        const ImportManager import(text, note);

        EXPECT_TRUE(import.IsValid());
        EXPECT_EQ(note->GetText(), text);
        EXPECT_EQ(Outline(note), outline);
    }
}

TEST_F(ImportManagerNote, ShortIndentedTextIsATable) {
    Node* note = Make("Pasted");

    const ImportManager import("Item\tCount\r\t2\rCake\r", note);

    EXPECT_TRUE(import.IsValid());
    // The row "\t2" has an empty first cell, so its note has an empty name but still gets its
    // Count.
    EXPECT_EQ(Names(note), (std::vector<std::string>{"", "Cake"}));
    EXPECT_EQ(note->Son()->GetDouble("Count"), 2);
}

TEST_F(ImportManagerNote, CardFillsTheNoteWithoutCountingAsHandled) {
    Node* note = Make("Pasted");
    const std::string text = "BEGIN:VCARD\nFN:Ann Lee\nEND:VCARD\n";

    const ImportManager import(text, note);

    EXPECT_FALSE(import.IsValid());
    EXPECT_EQ(note->GetText(), text);
    EXPECT_EQ(note->GetString("FullName"), "Ann Lee");
    EXPECT_FALSE(note->HasChildren());
}

TEST_F(ImportManagerNote, OtherTextLeavesTheNoteAlone) {
    Node* note = Make("Pasted");
    note->SetText("words");
    // In the last text B stands two tabs deep right under A; that jump of two levels is refused,
    // although the text has seven lines like kOutline.
    for (const std::string& text :
         {std::string("Just a sentence, pasted."), std::string("one\ttwo"), std::string(),
          std::string("A\r\t\tB\r\tC\r\tD\rE\rF\rG\r")}) {
        const ImportManager import(text, note);
        EXPECT_FALSE(import.IsValid()) << text;
    }
    EXPECT_EQ(note->GetText(), "words");
    EXPECT_FALSE(note->HasChildren());
    EXPECT_FALSE(ImportManager(kOutline, nullptr).IsValid());
}
