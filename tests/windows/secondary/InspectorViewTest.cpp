// The inspector palette: made by the document's view factory, titled after the root and the
// selection, its tabs chosen by number or by panel resource, and a change of the document
// rebuilding it once, after the change, never posting an action.

#include "windows/secondary/InspectorFixture.h"

#include "hypertext/WindowMakers.h"
#include "support/TypeKeys.h"
#include "toolbox/framework/LMultiPanelView.h"

namespace {

// These tests treat the palette as a whole, from its making to its title, tabs and stale mark. A
// change to the document marks it stale, and a pass of the repeaters or a direct LayoutIfNeeded
// clears the mark. Select includes such a pass, so a test that wants to see the mark must look
// before selecting again. The view made here is kept in the fixture's pointer so that CloseWindows
// closes it.
TEST_F(InspectorTest, TheApplicationsMakerOfKind211MakesThePaletteUnderTheDocument) {
    HypertextView* made =
        WindowMakers::Make(WindowMakers::Set::kApplication, 211, &larch, nullptr, &doc);
    inspector = dynamic_cast<InspectorView*>(made);
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->GetType(), 211);
    EXPECT_EQ(inspector->GetHypertext(), &larch);
    EXPECT_EQ(inspector->GetSuperCommander(), &doc);
    EXPECT_EQ(inspector->GetPanelArea()->GetPanelCount(), 5);
    EXPECT_EQ(inspector->GetPanelArea()->GetPanelResID(3), 652);
}

TEST_F(InspectorTest, TheTitleIsTheRootAndTheSelection) {
    larch.Root()->SetName("日記");
    Node* a = Note("Alpha");
    Node* b = Note("Beta");
    Node* c = Note("Gamma");
    Open();
    // One selected note gives its name; none or several give a count. The last row goes back to
    // none after three.
    const struct {
        std::vector<Node*> selected;
        std::string title;
    } cases[] = {{{}, "日記 : 0 selected notes"},
                 {{b}, "日記 : Beta"},
                 {{a, b, c}, "日記 : 3 selected notes"},
                 {{}, "日記 : 0 selected notes"}};
    for (const auto& c : cases) {
        Select(c.selected);
        EXPECT_EQ(inspector->WindowTitle(), c.title);
        EXPECT_EQ(inspector->GetUTF8Descriptor(), c.title);
    }
}

TEST_F(InspectorTest, ShowPanelTakesATabNumberOrAPanelResource) {
    Open();
    // Resources 650, 651 and 652 stand for tabs 1, 2 and 3, so both ways of asking must end on the
    // same tab and the same panel.
    const struct {
        int asked;
        SInt32 tab;
    } cases[] = {{652, 3}, {1, 1}, {3, 3}, {650, 1}, {2, 2}, {651, 2}};
    for (const auto& c : cases) {
        inspector->ShowPanel(c.asked);
        EXPECT_EQ(inspector->GetTabs()->GetValue(), c.tab) << c.asked;
        EXPECT_EQ(inspector->GetPanelArea()->GetCurrentIndex(), c.tab) << c.asked;
    }
}

TEST_F(InspectorTest, AChangeMarksThePaletteStaleUntilTheEventHasEnded) {
    Node* a = Note("Alpha");
    Open();
    EXPECT_FALSE(inspector->IsStale());
    a->SetName("Alef");
    // Selecting nothing still runs the repeaters, which clears the mark left by the renaming.
    Select({});
    EXPECT_FALSE(inspector->IsStale());
    // Many changes in one event: marked once, rebuilt once when the event is over.
    for (int i = 0; i < 50; ++i)
        a->Set("Color", std::string(i % 2 ? "red" : "blue"));
    // The loop ran no repeaters, so the rebuild is still waiting after all fifty changes.
    EXPECT_TRUE(inspector->IsStale());
    inspector->LayoutIfNeeded();
    EXPECT_FALSE(inspector->IsStale());
    Select({a});
    EXPECT_EQ(inspector->WindowTitle(), larch.Root()->Name() + " : Alef");
    EXPECT_TRUE(posted->empty());
}

TEST_F(InspectorTest, ArrowsAndTheWheelAreNotHandledAndPostNothing) {
    Node* a = Note("Alpha");
    Open();
    Select({a});
    // 0x1E and 0x1F are the character codes of the up and down arrows.
    EXPECT_FALSE(inspector->HandleKeyPress(testsupport::KeyDown(0x1E)));
    EXPECT_FALSE(inspector->HandleKeyPress(testsupport::KeyDown(0x1F)));
    inspector->MouseWheel(3);
    inspector->MouseWheel(-3);
    inspector->DoTypeahead();
    EXPECT_TRUE(posted->empty());
    EXPECT_FALSE(inspector->IsStale());
}

} // namespace
