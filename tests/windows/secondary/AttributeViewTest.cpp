// The attribute browser: opened by its document's commands, titled after the root note, its
// tabs choosing panels (made on first showing and installed on every change of tab), the
// arrows and the wheel stepping the built-in list alone, and document-wide changes rebuilding
// the panels while changes to one note leave them.

#include "windows/secondary/AttributeBrowserFixture.h"

#include "model/Node.h"
#include "toolbox/framework/LMultiPanelView.h"

namespace {

using Names = std::vector<std::string>;

TEST_F(AttributeBrowserTest, TheCommandOpensOneBrowserTitledAfterTheRootOnTheUserTab) {
    // The root is named before the browser opens, so the title is built from "Notes".
    larch->Root()->SetName("Notes");
    AttributeView* browser = Browser(doc);
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->GetHypertext(), larch);
    EXPECT_EQ(browser->WindowTitle(), "Notes : Attributes");
    EXPECT_EQ(browser->GetTabs()->GetValue(), 1);
    EXPECT_EQ(browser->GetPanelArea()->GetCurrentIndex(), 1);
    ASSERT_NE(UserPanel(browser), nullptr);
    EXPECT_EQ(UserPanel(browser)->GetHypertext(), larch);
    // Every tab's panel can be made, so the user may choose each.
    std::vector<bool> enabled;
    // Tabs are numbered from 1, and CountTabs is itself a valid tab.
    for (SInt32 tab = 1; tab <= browser->GetTabs()->CountTabs(); ++tab)
        enabled.push_back(browser->GetTabs()->IsTabEnabled(tab));
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, true, true}));
    // Asked again, the document finds the same window.
    EXPECT_EQ(Browser(doc), browser);
}

TEST_F(AttributeBrowserTest, ShowPanelTakesATabNumberOrAPanelId) {
    AttributeView* browser = Browser(doc);
    // Each case asks for a tab other than the one showing (from 1 to 4, 1, 4, 2 and 1), so a call
    // that did nothing would fail. Tab numbers and panel ids share one int parameter, so the two
    // sets of values must not overlap.
    const struct {
        int asked;
        SInt32 tab;
    } cases[] = {{AttributeView::stampPanel, 4},
                 {1, 1},
                 {4, 4},
                 {AttributeView::systemPanel, 2},
                 {AttributeView::userPanel, 1}};
    for (const auto& c : cases) {
        browser->ShowPanel(c.asked);
        EXPECT_EQ(browser->GetTabs()->GetValue(), c.tab) << c.asked;
        EXPECT_EQ(browser->GetPanelArea()->GetCurrentIndex(), c.tab) << c.asked;
    }
}

TEST_F(AttributeBrowserTest, TheStampCommandOpensTheBrowserOnItsFourthTab) {
    constexpr CommandT kStampPanel = 1505;
    doc->ObeyCommand(kStampPanel, nullptr);
    // The cast gives null both for no window and for a window of another type, and the assertion
    // below catches either.
    auto* browser = dynamic_cast<AttributeView*>(doc->FindView(Views::kAttributePalette, nullptr));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->GetTabs()->GetValue(), 4);
}

TEST_F(AttributeBrowserTest, ATabShownForTheFirstTimeMakesItsPanelAndInstallsIt) {
    AttributeView* browser = Browser(doc);
    // Opening the browser makes the user panel alone; the built-in one is still null until its tab
    // is clicked.
    EXPECT_EQ(SystemPanel(browser), nullptr);
    browser->GetTabs()->SimulateHotSpotClick(2);
    ASSERT_NE(SystemPanel(browser), nullptr);
    EXPECT_EQ(SystemPanel(browser)->GetHypertext(), larch);
    EXPECT_GT(SystemList(browser).CountRows(), 0u);
    EXPECT_TRUE(SystemPanel(browser)->IsVisible());
    // The panel left behind is hidden, not destroyed, so pointers to it and its list stay usable.
    EXPECT_FALSE(UserPanel(browser)->IsVisible());
}

TEST_F(AttributeBrowserTest, OnlyTheBuiltInListStepsWithTheArrowsAndTheWheel) {
    Define(larch, "Alpha");
    Define(larch, "Beta");
    Define(larch, "Gamma");
    AttributeView* browser = Browser(doc);
    CAttributeList& user = UserList(browser);
    ASSERT_EQ(Rows(user), (Names{"Alpha", "Beta", "Gamma"}));
    user.Select(Find(larch, "Beta"));
    // Code 31 is the down arrow and 30 the up arrow, as the step table below pairs them.
    Key(*browser, 31);
    Key(*browser, 30);
    EXPECT_EQ(Chosen(user), "Beta");

    browser->ShowPanel(2);
    CAttributeList& built = SystemList(browser);
    // Two leaves in a row, below the first row.
    UInt32 start = 2;
    // Stops at the first row that is a leaf and is followed by another leaf. Starting at 2
    // guarantees a row above the pair for the last wheel step.
    while (built.GetAttribute(STableCell(start, 1))->HasChildren() ||
           built.GetAttribute(STableCell(start + 1, 1))->HasChildren())
        ++start;
    const std::string first = built.GetAttribute(STableCell(start, 1))->GetName();
    const std::string second = built.GetAttribute(STableCell(start + 1, 1))->GetName();
    built.Select(built.GetAttribute(STableCell(start, 1)));
    // Each step starts where the one before ended: start + 1, start, start + 1, start, start - 1.
    // Only the sign of the wheel value counts, with 0 taken as up, so -3 moves one row and not
    // three.
    const struct {
        const char* step;
        std::string chosen;
    } steps[] = {{"down arrow", second},
                 {"up arrow", first},
                 {"wheel 1", second},
                 {"wheel 0", first},
                 {"wheel -3", built.GetAttribute(STableCell(start - 1, 1))->GetName()}};
    for (const auto& s : steps) {
        const std::string step = s.step;
        if (step == "down arrow")
            Key(*browser, 31);
        else if (step == "up arrow")
            Key(*browser, 30);
        else
            browser->MouseWheel(std::stoi(step.substr(6)));
        EXPECT_EQ(Chosen(built), s.chosen) << step;
    }
    // The user list keeps its own selection while the other list steps.
    EXPECT_EQ(Chosen(user), "Beta");
}

TEST_F(AttributeBrowserTest, ADocumentWideChangeRebuildsThePanelsKeepingTheRowByName) {
    Define(larch, "Beta");
    AttributeView* browser = Browser(doc);
    CAttributeList& user = UserList(browser);
    user.Select(Find(larch, "Beta"));
    // Defined after the list was built, and defining alone does not add a row; that makes Alpha a
    // marker for whether a rebuild has happened.
    Define(larch, "Alpha");
    // Falls back to the root when it has no child, so the change is always reported for a real
    // note.
    Node* note = larch->Root()->Son() ? larch->Root()->Son() : larch->Root();

    larch->Changed(note, 1);
    EXPECT_EQ(Rows(user), (Names{"Beta"}));
    larch->Changed(nullptr, 1);
    EXPECT_EQ(Rows(user), (Names{"Alpha", "Beta"}));
    // Beta has moved from row 1 to row 2, so keeping the selected row number would have chosen
    // Alpha.
    EXPECT_EQ(Chosen(user), "Beta");
    // A keyword or named colour, reported for a note, rebuilds them too.
    Define(larch, "Delta");
    // The same note as before, but with 0x100 in place of 1: the kind of change decides here, not
    // the note.
    larch->Changed(note, 0x100);
    EXPECT_EQ(Rows(user), (Names{"Alpha", "Beta", "Delta"}));
    EXPECT_EQ(Chosen(user), "Beta");
}

} // namespace
