/*
 * Opens chart and treemap windows on small trees of notes and checks what each kind of window
 * does: which policies it carries, where going to a note leads, what type-ahead finds and when
 * hoisting is refused. Each test builds its notes under root first and opens the window
 * afterwards. The fixture's helpers keep the open window in window and lay out its pane at once,
 * so that questions about what is in view meet a finished layout. A test that folds notes or moves
 * the view lays the pane out again before it goes on.
 */
#include "MapWindowFixture.h"
#include "hypertext/WindowMakers.h"
#include "map/render/ChartDrawingPolicy.h"
#include "map/render/ChartLayoutPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/TreemapDrawingPolicy.h"
#include "map/render/TreemapLayoutPolicy.h"
#include "map/views/ChartKeyPolicy.h"
#include "map/views/ChartView.h"
#include "map/views/TreemapKeyPolicy.h"
#include "map/views/TreemapView.h"
#include "model/Adornment.h"
#include "support/TypeKeys.h"
#include "views/HMapCommandPolicy.h"
#include "views/HMapPolicy.h"
#include "views/TreemapCommandPolicy.h"
#include "views/TreemapMapPolicy.h"

#include <string>
#include <vector>

namespace {

using testsupport::TypeKeys;

struct HierarchicalViews : MapWindowTest {
    // Hides the base fixture's static function of the same name, so it has to call that one
    // itself; otherwise the base's suite set-up would not run. Both view kinds are registered once
    // for the suite, before a test opens a window.
    static void SetUpTestSuite() {
        MapWindowTest::SetUpTestSuite();
        ChartView::Register();
        TreemapView::Register();
    }

    // The window is stored before the cast, so the returned pointer and window mean the same
    // object and a test may use either.
    ChartView* OpenChart(Node* note) {
        window = ChartView::CreateChart(&larch, note, nullptr, true);
        window->GetMapPane()->Layout(false);
        return static_cast<ChartView*>(window);
    }
    TreemapView* OpenTreemap(Node* note) {
        window = TreemapView::CreateTreemap(&larch, note, nullptr, true);
        window->GetMapPane()->Layout(false);
        return static_cast<TreemapView*>(window);
    }
    // Clearing first makes every call a new search: after "DEEP", the text "hidd" is looked up
    // alone and not as "DEEPhidd". The search is then run directly.
    void Type(const std::string& text) {
        window->ClearTypeahead();
        TypeKeys(*window, text);
        window->DoTypeahead();
    }
    void Collapse(Node* note) {
        window->GetMapPane()->ExpandNode(note, false, false);
        window->GetMapPane()->Layout(false);
    }
};

// The arrows' moves, by name.
struct RecordedMoves : HMapCommandPolicy {
    using HMapCommandPolicy::HMapCommandPolicy;
    // Borrowed from the test, which must set it before the first message is sent and keep the
    // vector alive while messages arrive.
    std::vector<std::string>* moves;
    void GoLeft() override { moves->push_back("left"); }
    void GoRight() override { moves->push_back("right"); }
    void GoUp() override { moves->push_back("up"); }
    void GoDown() override { moves->push_back("down"); }
};

} // namespace

TEST_F(HierarchicalViews, AChartWindowShowsTheNoteWithTheChartsPolicies) {
    Node* viewed = Make("Plans", root);
    Node* child = Make("child", viewed);
    ChartView* chart = OpenChart(viewed);
    MapPane* pane = chart->GetMapPane();
    EXPECT_EQ(chart->GetType(), 2);
    EXPECT_EQ(chart->GetParentNode(), viewed);
    // A dynamic_cast gives null for an unrelated class, so these lines pin the kind of each policy
    // and not merely that one is there.
    EXPECT_NE(dynamic_cast<ChartDrawingPolicy*>(pane->GetDrawingPolicy()), nullptr);
    EXPECT_NE(dynamic_cast<ChartLayoutPolicy*>(pane->GetLayoutPolicy()), nullptr);
    EXPECT_NE(dynamic_cast<ChartKeyPolicy*>(pane->GetKeyPolicy()), nullptr);
    EXPECT_NE(dynamic_cast<HMapPolicy*>(chart->GetMapPolicy()), nullptr);
    EXPECT_NE(dynamic_cast<HMapCommandPolicy*>(chart->GetCommands()), nullptr);
    EXPECT_TRUE(chart->IsVisible());
    // The viewed note is the chart's first column, its child the next.
    ASSERT_TRUE(pane->IsInView(viewed));
    ASSERT_TRUE(pane->IsInView(child));
    EXPECT_DOUBLE_EQ(pane->FindInfoFor(child)->chartX, 1);
    EXPECT_EQ(chart->WindowTitle(), "Chart: Plans");
    viewed->SetName("");
    EXPECT_EQ(chart->WindowTitle(), "Chart: ");
    // The root lies above the viewed note and can still be gone to, since the view moves when the
    // target is outside its tree. A null note is refused.
    EXPECT_TRUE(chart->CanGoTo(root, 0));
    EXPECT_FALSE(chart->CanGoTo(nullptr, 0));
}

TEST_F(HierarchicalViews, GoingToANoteSelectsItInsideTheTreeAndReRootsOutside) {
    Node* viewed = Make("viewed", root);
    Node* a = Make("a", viewed);
    Node* deep = Make("deep", a);
    Adornment* adornment = Adornment::Create(viewed, nullptr, 0, 0, true);
    Node* b = Make("b", viewed);
    Node* outside = Make("outside", root);
    Node* far = Make("far", outside);
    (void)b;
    OpenChart(viewed);
    struct Case {
        Node* note;
        Node* viewed;   // afterwards
        Node* selected; // afterwards, or none to leave unchecked
    };
    // The rows run in order on one window, each from the view the last one left. Going to far
    // views outside, going to root then views root, and so the last row finds deep inside the tree
    // without moving the view.
    const Case cases[] = {
        {deep, viewed, deep},    // inside the tree, however deep: selected where it is
        {adornment, viewed, a},  // an adornment: its first sibling that is not one
        {far, outside, nullptr}, // outside: the view moves to its parent
        {root, root, nullptr},   // the root has no parent: it is viewed itself
        {deep, root, deep},      // now inside again
    };
    for (const Case& c : cases) {
        window->GoTo(c.note, 0, false);
        EXPECT_EQ(window->GetParentNode(), c.viewed) << c.note->Name();
        if (c.selected) {
            EXPECT_EQ(window->GetSelectedCell(), c.selected) << c.note->Name();
        }
        window->GetMapPane()->Layout(false);
    }
    // Expanding the view on a note goes to it.
    window->ExpandViewSelf(viewed);
    // The view is rooted at root by now, so this note is an ordinary one inside the tree.
    EXPECT_EQ(window->GetSelectedCell(), viewed);
}

TEST_F(HierarchicalViews, TypeaheadSearchesEveryShownDescendantButNotCollapsedOnes) {
    Node* viewed = Make("viewed", root);
    Node* open = Make("open", viewed);
    Node* deep = Make("Deep Inside", open);
    Node* folded = Make("folded", viewed);
    Node* hidden = Make("Hidden Away", folded);
    // Lies outside the viewed note and has the searched word late in its name, so it must not be
    // the match for "hidd".
    Make("elsewhere Hidden", root);
    OpenChart(viewed);
    // Letter case does not count: "DEEP" finds "Deep Inside".
    Type("DEEP");
    EXPECT_EQ(window->GetSelectedCell(), deep);
    EXPECT_EQ(Status(), "Deep Inside");
    Type("hidd");
    EXPECT_EQ(window->GetSelectedCell(), hidden);
    // Folding takes the only match out of the shown notes. The selection moves to open before the
    // search, which shows that a search without a match leaves the selection alone.
    Collapse(folded);
    open->Select();
    Type("hidd");
    EXPECT_EQ(window->GetSelectedCell(), open);
}

TEST_F(HierarchicalViews, HoistingWaitsWhileATitleIsEdited) {
    prefs->mInPlaceEditing = 1;
    Node* viewed = Make("viewed", root);
    Node* child = Make("child", viewed);
    OpenChart(viewed);
    // The same note is asked about before, during and after the edit, so the open editor is the
    // one difference between the answers.
    EXPECT_TRUE(window->CanHoist(child));
    window->GetMapPane()->EditName(child, 0, "Name");
    // An assertion, because without an open title editor the refusal below would prove nothing.
    ASSERT_TRUE(window->GetMapPane()->EditingName());
    EXPECT_FALSE(window->CanHoist(child));
    window->CloseEditor();
    EXPECT_TRUE(window->CanHoist(child));
}

TEST_F(HierarchicalViews, TheChartsArrowsAreTurnedAQuarter) {
    Node* viewed = Make("viewed", root);
    OpenChart(viewed);
    std::vector<std::string> moves;
    // Handed over to the window, so the test does not delete it and uses its own pointer just to
    // set moves.
    auto* commands = new RecordedMoves(window);
    commands->moves = &moves;
    window->SetCommandPolicy(commands);
    // Read against the expected list by position: 6 gives left, 9 up, 7 down, 8 right, and 3004
    // right as well.
    for (MessageT message : {6, 9, 7, 8, 3004})
        window->ListenToMessage(message, nullptr);
    EXPECT_EQ(moves, (std::vector<std::string>{"left", "up", "down", "right", "right"}));
}

TEST_F(HierarchicalViews, ATreemapWindowNeverZoomsAndStartsBelowTheRoot) {
    Node* first = Make("first", root);
    Node* inner = Make("inner", first);
    Make("second", root);
    TreemapView* treemap = OpenTreemap(root);
    MapPane* pane = treemap->GetMapPane();
    EXPECT_EQ(treemap->GetType(), 4);
    // The root stands aside for its first child, and going there views the child's parent.
    EXPECT_EQ(treemap->GetParentNode(), root);
    EXPECT_NE(dynamic_cast<TreemapDrawingPolicy*>(pane->GetDrawingPolicy()), nullptr);
    EXPECT_NE(dynamic_cast<TreemapLayoutPolicy*>(pane->GetLayoutPolicy()), nullptr);
    EXPECT_NE(dynamic_cast<TreemapKeyPolicy*>(pane->GetKeyPolicy()), nullptr);
    EXPECT_NE(dynamic_cast<TreemapCommandPolicy*>(treemap->GetCommands()), nullptr);
    auto* policy = dynamic_cast<TreemapMapPolicy*>(treemap->GetMapPolicy());
    ASSERT_NE(policy, nullptr);
    EXPECT_FALSE(policy->CanMagnify());
    EXPECT_FALSE(policy->CanShrink());
    EXPECT_FALSE(treemap->CanMagnify());
    EXPECT_FALSE(treemap->CanShrink());
    EXPECT_FALSE(treemap->AllowHighResolutionPrinting());
    EXPECT_EQ(policy->GetTextSize(), 14);
    // Two levels below the viewed root and still shown, as a treemap draws notes inside notes.
    EXPECT_TRUE(pane->IsInView(inner));
    root->SetName("");
    EXPECT_EQ(treemap->WindowTitle(), "Treemap: ");
    treemap->ExpandViewSelf(inner);
    // Asked for inner, the treemap ends with its parent first selected, whereas the chart selects
    // the very note it was asked for.
    EXPECT_EQ(treemap->GetSelectedCell(), first);
}

TEST_F(HierarchicalViews, TheViewKindsMakeChartsAndTreemaps) {
    Node* note = Make("note", root);
    Make("child", note);
    // The kind numbers are the ones GetType answers: 2 for a chart, 4 for a treemap.
    HypertextView* chart = WindowMakers::Make(WindowMakers::Set::kBase, 2, &larch, note, doc);
    ASSERT_NE(dynamic_cast<ChartView*>(chart), nullptr);
    EXPECT_EQ(chart->GetParentNode(), note);
    // The view leaves the document's list before it is deleted, so the list keeps no pointer to a
    // dead window.
    doc->Views()->Remove(chart);
    delete chart;
    HypertextView* treemap = WindowMakers::Make(WindowMakers::Set::kBase, 4, &larch, note, doc);
    ASSERT_NE(dynamic_cast<TreemapView*>(treemap), nullptr);
    // Made for the same note as the chart, the treemap views the note's parent.
    EXPECT_EQ(treemap->GetParentNode(), root);
    doc->Views()->Remove(treemap);
    delete treemap;
}
