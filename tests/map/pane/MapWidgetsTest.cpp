/*
 * Presses on the small controls of notes in a map pane and checks both the attributes that change
 * and the actions that reach the document's undoer. A test sets parts->part to the control under
 * the mouse, gives the mouse's path with Script where it matters, and calls Press. The pane and
 * the notes are both tied to one document, where a recorder writes down the kind of each posted
 * action. Parts from 100 up are resize handles: 104 is handle 4, on the right edge, and 105 is
 * handle 5, at the bottom right.
 */
#include "actions/BundleAttributeAction.h"
#include "actions/BundleLockAction.h"
#include "actions/ChangeAttributeAction.h"
#include "actions/ResizeAction.h"
#include "document/LarchDoc.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/RecordingPane.h"
#include "map/render/MapLayoutPolicy.h"
#include "platform/SPortPoint.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LAttachment.h"
#include "toolbox/framework/LCommander.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// What reaches the document's undoer, by kind.
struct PostedActions : LAttachment {
    // Shared with the fixture, so a test can read the list without holding on to the recorder
    // given to the document.
    std::shared_ptr<std::vector<std::string>> kinds = std::make_shared<std::vector<std::string>>();
    PostedActions() : LAttachment(msg_PostAction) {}
    void ExecuteSelf(MessageT, void* param) override {
        // The message carries a bare pointer, and the cast relies on msg_PostAction, the one
        // message listened for, coming with an LAction.
        auto* action = static_cast<LAction*>(param);
        // The first matching class decides the kind, so an action fitting several of them is
        // listed under the earliest.
        if (dynamic_cast<ResizeAction*>(action))
            kinds->push_back("resize");
        else if (dynamic_cast<BundleLockAction*>(action))
            kinds->push_back("lock");
        else if (dynamic_cast<BundleAttributeAction*>(action))
            kinds->push_back("attribute of the selection");
        else if (dynamic_cast<ChangeAttributeAction*>(action))
            kinds->push_back("attribute");
        else
            kinds->push_back("other");
    }
};

// The pane's notes in a document with its undoer: the pane's actions and the notes' actions
// both reach it.
struct Widgets : ClickTest {
    LarchDoc* doc = nullptr;
    std::shared_ptr<std::vector<std::string>> posted;
    Node* a = nullptr;
    Node* box = nullptr;
    Node* inner = nullptr;

    void SetUp() override {
        a = Make("a", root, 0, 0, 3, 2);
        box = Make("box", root, 5, 0, 8, 6);
        inner = Make("inner", box, 0, 0, 2, 2);
        ClickTest::SetUp();
        doc = LarchDoc::Create(nullptr);
        auto* recorder = new PostedActions;
        posted = recorder->kinds;
        doc->AddAttachment(recorder);
        // Both links are needed: the first leads the notes' actions to the document, the second
        // those of the pane.
        larch.SetDocument(doc);
        pane->SetSuperCommander(doc);
    }
    void TearDown() override {
        // Both links are cut before the document closes, so neither the pane nor the notes refer
        // to it afterwards.
        pane->SetSuperCommander(nullptr);
        larch.SetDocument(nullptr);
        doc->Close();
        ClickTest::TearDown();
    }
    void Undo() { doc->DispatchCommand(cmd_Undo, nullptr); }
    // The rectangle comes from the last layout, so a note made within a test needs a Layout before
    // it can be pressed.
    SRect Rect(const Node* n) const { return Info(n)->rect; }
};

using Kinds = std::vector<std::string>;

} // namespace

TEST_F(Widgets, ACheckBoxOfTheSelectionChecksEverySelectedNoteInOneStep) {
    Node* b = Make("b", root, 0, 3);
    Node* c = Make("c", root, 0, 5);
    Node* d = Make("d", root, 0, 7);
    pane->Layout(false);
    a->Select();
    b->Select(true);
    c->Select(true);
    parts->part = 23;
    // The press lands on b, which is neither the first nor the last note selected, yet a and c
    // follow it. One posted action covers all three, so one undo clears them together.
    Press(Rect(b).Center());
    for (Node* n : {a, b, c})
        EXPECT_TRUE(n->GetBoolean("Checked")) << n->Name();
    EXPECT_FALSE(d->GetBoolean("Checked"));
    EXPECT_EQ(*posted, Kinds{"attribute of the selection"});
    Undo();
    for (Node* n : {a, b, c})
        EXPECT_FALSE(n->GetBoolean("Checked")) << n->Name();

    // A note outside the selection changes alone.
    Later();
    Press(Rect(d).Center());
    EXPECT_TRUE(d->GetBoolean("Checked"));
    EXPECT_FALSE(a->GetBoolean("Checked"));
    // A note outside the selection takes the single action, not the bundled one.
    EXPECT_EQ(posted->back(), "attribute");

    // Released away from the box, nothing changes.
    parts->releasedOver = false;
    posted->clear();
    Later();
    Press(Rect(d).Center());
    EXPECT_TRUE(d->GetBoolean("Checked"));
    EXPECT_TRUE(posted->empty());
}

TEST_F(Widgets, TheLockIsOneActionAndStickyIsWrittenDirectly) {
    parts->part = 12;
    Press(Rect(a).Center());
    EXPECT_TRUE(a->IsLocked());
    EXPECT_EQ(*posted, Kinds{"lock"});
    Undo();
    EXPECT_FALSE(a->IsLocked());

    posted->clear();
    parts->part = 13;
    Later();
    Press(Rect(a).Center());
    EXPECT_TRUE(a->IsSticky());
    // Nothing is posted for this change, unlike the lock above, so there is no step to undo.
    EXPECT_TRUE(posted->empty());
}

TEST_F(Widgets, TheLeafWidgetsFollowTheMouseAndTheDirectionFlipsOnlyWhenReleasedOnIt) {
    const SRect r = Rect(a);
    const SPoint centre = r.Center();
    // The bend is measured from the centre in half heights: a quarter of the height below the top
    // edge gives (0.25 - 0.5) / 0.5 = -0.5, and points far outside stop at -1 or 1. Part 21 sets
    // base and tip in one drag, with 1 as the upper limit for both and 0 as the lower limit for
    // the tip.
    struct Case {
        int part;
        SPoint to;
        const char* attribute;
        double value;
    } cases[] = {
        {20, SPoint(centre.x, r.Top() - 300), "LeafBend", -1.0},
        {20, SPoint(centre.x, r.Bottom() + 300), "LeafBend", 1.0},
        {20, SPoint(centre.x, r.Top() + r.Height() / 4), "LeafBend", -0.5},
        {21, SPoint(r.Right() + 300, r.Bottom() + 300), "LeafBase", 1.0},
        {21, SPoint(r.Right() + 300, r.Bottom() + 300), "LeafTip", 1.0},
        {21, SPoint(r.Left() - 300, r.Top() - 300), "LeafTip", 0.0},
    };
    for (const Case& c : cases) {
        Later();
        parts->part = c.part;
        Script({centre, c.to, c.to});
        Press(centre);
        EXPECT_DOUBLE_EQ(a->GetDouble(c.attribute), c.value) << c.part << " " << c.attribute;
    }

    parts->part = 22;
    const SPoint onSquare(r.Left() + 15, r.Top() - 5);
    const SPoint away(r.Left() - 50, r.Top() - 50);
    Later();
    // Passing over the square is not enough, because the release is away from it. The second
    // script leaves and comes back, and there the release on the square flips the direction.
    Script({centre, onSquare, away, away});
    Press(centre);
    EXPECT_FALSE(a->GetBoolean("LeafDirection"));
    Later();
    Script({centre, away, onSquare, onSquare});
    Press(centre);
    EXPECT_TRUE(a->GetBoolean("LeafDirection"));
}

TEST_F(Widgets, TheResizeFrameSnapsToHalfUnitsAndTurnsOver) {
    ASSERT_DOUBLE_EQ(pane->GetScale(), 36.0);
    // At 36 pixels a unit the moved edges snap to multiples of 18: 95 / 18 = 5.3 gives 90, 100 /
    // 18 = 5.6 gives 108, and -10 gives -18. An edge dragged past its opposite swaps with it, so
    // the frame never has a negative size. Handle 1 at y 100 moves the top to 108, below the
    // bottom at 72, giving 72 to 108. Numbers 0 and 9 are no handles and leave the frame alone.
    struct Case {
        int handle;
        SPoint mouse;
        SRect frame; // from (36, 36, 108, 72)
    } cases[] = {
        {4, SPoint(95, 50), SRect(36, 36, 90, 72)},
        {4, SPoint(100, 50), SRect(36, 36, 108, 72)},
        {4, SPoint(-10, 50), SRect(-18, 36, 36, 72)}, // past the left edge: turned over
        {1, SPoint(95, 100), SRect(90, 72, 108, 108)},
        {2, SPoint(0, 0), SRect(36, 0, 108, 72)},
        {6, SPoint(0, 200), SRect(36, 36, 108, 198)},
        {7, SPoint(0, 200), SRect(0, 36, 108, 198)},
        {0, SPoint(500, 500), SRect(36, 36, 108, 72)},
        {9, SPoint(500, 500), SRect(36, 36, 108, 72)},
    };
    for (const Case& c : cases) {
        SRect frame(36, 36, 108, 72);
        pane->AdjustResizeFrame(frame, c.handle, c.mouse);
        EXPECT_EQ(frame, c.frame) << c.handle << " at " << c.mouse.x << "," << c.mouse.y;
    }
}

TEST_F(Widgets, ADragOfAHandleIsOneUndoableResize) {
    a->Select();
    parts->part = 105; // bottom right
    const SRect r = Rect(a);
    const SPoint corner = r.BotRight();
    // 36 pixels are one unit at this scale, so 3 by 2 becomes 4 by 3. The top left corner stays
    // put, hence the unchanged Xpos.
    Script({corner, corner + SPoint(10, 10), corner + SPoint(36, 36), corner + SPoint(36, 36)});
    Press(corner);
    EXPECT_EQ(*posted, Kinds{"resize"});
    EXPECT_DOUBLE_EQ(a->GetDouble("Width"), 4.0);
    EXPECT_DOUBLE_EQ(a->GetDouble("Height"), 3.0);
    EXPECT_DOUBLE_EQ(a->GetDouble("Xpos"), 0.0);
    Undo();
    EXPECT_DOUBLE_EQ(a->GetDouble("Width"), 3.0);
    EXPECT_DOUBLE_EQ(a->GetDouble("Height"), 2.0);

    // Back where it started: no action.
    posted->clear();
    Later();
    // The mouse goes a full unit out and returns before the release, so only the final frame
    // counts.
    Script({corner, corner + SPoint(36, 0), corner, corner});
    Press(corner);
    EXPECT_TRUE(posted->empty());
    EXPECT_DOUBLE_EQ(a->GetDouble("Width"), 3.0);
}

TEST_F(Widgets, ASizeWithNoWidthIsKeptOnlyForAnAdornment) {
    Node* ad = Adorn(root, 0, 10, 4, 4);
    pane->Layout(false);
    parts->part = 104; // right
    for (Node* n : {a, ad}) {
        posted->clear();
        Later();
        // Only the note under test may be selected, since the loop selects one after the other.
        larch.Selection()->ClearSelection();
        n->Select();
        const SRect r = Rect(n);
        // The grid point nearest the left edge, where the right edge lands.
        const int left = int(36 * std::round(2.0 * r.Left() / 36) * 0.5);
        // Grid points are 18 pixels apart, so the nearest is at most 9 away. The strict bound
        // rules out an edge halfway between two, where the rounding could go either way.
        ASSERT_LT(std::abs(left - r.Left()), 9);
        const SPoint edge(r.Right(), r.Center().y);
        Script({edge, SPoint(left, edge.y), SPoint(left, edge.y)});
        Press(edge);
        // The ordinary note keeps its width of 3 and posts nothing; the adornment takes a width of
        // 0 as one action.
        EXPECT_EQ(posted->size(), n == ad ? 1u : 0u) << n->Name();
        EXPECT_DOUBLE_EQ(n->GetDouble("Width"), n == ad ? 0.0 : 3.0) << n->Name();
    }
}

TEST_F(Widgets, AnInnerNotesHandleResizesTheInnerNote) {
    const auto* policy = static_cast<const MapLayoutPolicy*>(pane->GetLayoutPolicy());
    // Pixels for one unit inside the box, whose contents are drawn at a scale of their own.
    const double unit = pane->GetScale() / policy->InteriorScale(box);
    ASSERT_TRUE(Info(inner)->inside);
    parts->part = 104;
    const SRect r = Rect(inner);
    // One pixel inside the right edge, so that the hit test finds the inner note and not the box
    // around it.
    const SPoint edge(r.Right() - 1, r.Center().y);
    ASSERT_EQ(pane->FindNodeAt(SLocalPoint(pane, edge), true).node, inner);
    // Two inner units to the right should take the width from 2 to 4. Rounding to whole pixels is
    // why the check below allows half a unit.
    const int step = int(std::lround(2 * unit));
    Script({edge, edge + SPoint(step, 0), edge + SPoint(step, 0)});
    Press(edge);
    EXPECT_EQ(pane->log.front(), "resize inner 4");
    EXPECT_EQ(*posted, Kinds{"resize"});
    EXPECT_NEAR(inner->GetDouble("Width"), 4.0, 0.5);
    EXPECT_DOUBLE_EQ(box->GetDouble("Width"), 8.0);
    EXPECT_DOUBLE_EQ(inner->GetDouble("Xpos"), 0.0);
}
