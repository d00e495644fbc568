/*
 * Checks the pane's columns: showing and hiding them, adding and deleting one, and choosing a
 * width. A pane with fixed character widths replaces the measuring of text, so that expected
 * widths can be worked out by hand. The tests read the result back from the column string, the
 * number of columns and the column layout.
 */
#include "map/pane/PaneFixture.h"
#include "map/render/ColumnLayout.h"
#include "model/Props.h"
#include "platform/SFont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every text is as wide as ten pixels a character, whatever the font.
struct FixedPane : MapPane {
    using MapPane::MapPane;
    // An empty attribute stands for the title, with 75 pixels beside the name. Overriding this
    // overload hides the base class's others, so the using declaration below brings back the one
    // the tests call.
    int ChooseColumnWidth(const std::string& attribute, const Node* note, SFont& /*font*/) override {
        if (!note)
            return 0;
        return attribute.empty() ? 10 * int(note->DisplayName().size()) + 75
                                 : 10 * int(note->GetString(attribute).size());
    }
    using MapPane::ChooseColumnWidth;
};

using Columns = PaneTestOf<FixedPane>;

} // namespace

// An empty column string while hidden does not mean that the columns are lost: ChildCount is back
// on showing them again. Setting an empty specification does turn them off.
TEST_F(Columns, HiddenColumnsKeepTheirSpecification) {
    EXPECT_FALSE(pane->ShowingColumns());
    EXPECT_EQ(pane->ColumnString(), "");
    pane->ShowColumns(true);
    EXPECT_TRUE(pane->ShowingColumns());
    EXPECT_NE(pane->ColumnString().find("ChildCount"), std::string::npos);
    pane->ShowColumns(false);
    EXPECT_EQ(pane->ColumnString(), "");
    pane->ShowColumns(true);
    EXPECT_NE(pane->ColumnString().find("ChildCount"), std::string::npos);
    pane->Columns("");
    EXPECT_FALSE(pane->ShowingColumns());
}

TEST_F(Columns, ANewColumnShowsTheFirstUserAttribute) {
    pane->Columns("Name(200)");
    const int before = pane->Columns();
    pane->AddColumn(1);
    // The fixture's document has "Colour" first among its user attributes.
    ASSERT_EQ(pane->Columns(), before + 1);
    int added = -1;
    // The index equal to Columns() is searched too, so a column found there is not missed.
    for (int i = 0; i <= pane->Columns(); ++i)
        if (pane->GetColumnLayout()->GetAttribute(i) == "Colour")
            added = i;
    ASSERT_GE(added, 0) << pane->ColumnString();
    pane->DeleteColumn(added);
    EXPECT_EQ(pane->Columns(), before);
    EXPECT_EQ(pane->ColumnString().find("Colour"), std::string::npos);
}

// Built by hand because the fixture's document has user attributes. The viewer gets its document
// and parent before the pane is given the viewer.
TEST(ColumnsOfADocument, WithoutUserAttributesANewColumnCountsWords) {
    Larch plain(nullptr);
    PaneViewer viewer;
    viewer.ForHypertext(&plain);
    viewer.SetParent(plain.Root());
    MapPane pane(7, Rect{0, 0, 300, 400});
    pane.SetViewer(&viewer);
    pane.FinishCreateSelf();
    pane.Columns("Name(200)");
    pane.AddColumn(1);
    EXPECT_NE(pane.ColumnString().find("WordCount"), std::string::npos);
}

// The widest text plus 8 pixels, held to the limits: "red" gives 38 and is raised to 50, 30
// characters give 308, and 60 give 608, cut to 500. a1 lies inside a, so deeper notes count as
// well.
TEST_F(Columns, ColumnWidthsLieBetweenFiftyAndFiveHundred) {
    Node* a = Make("a", root);
    Node* a1 = Make("a1", a);
    a1->Set("Colour", "red");
    EXPECT_EQ(pane->ChooseColumnWidth("Colour"), 50);
    a1->Set("Colour", std::string(30, 'x'));
    EXPECT_EQ(pane->ChooseColumnWidth("Colour"), 308);
    a->Set("Colour", std::string(60, 'x'));
    EXPECT_EQ(pane->ChooseColumnWidth("Colour"), 500);
    // The title column leaves 75 pixels beside the widest name.
    EXPECT_EQ(pane->ChooseColumnWidth(""), 10 * 2 + 75 + 8);
}
