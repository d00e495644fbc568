#include "actions/ActionFixture.h"
#include "actions/HoistAction.h"
#include "actions/NodeDemoteAction.h"
#include "actions/NodePromoteAction.h"
#include "actions/UnhoistAction.h"
#include "document/ViewManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tree: root > A (A1 > A11, A2, A3), B, C, D. A's children stand on the map in an order
// other than their outline order, so that map places alone would reorder them.
struct OutlineActions : ActionTest {
    Node* a11 = nullptr;
    Node* a2 = nullptr;
    Node* a3 = nullptr;
    Node* d = nullptr;

    void SetUp() override {
        ActionTest::SetUp();
        a1->SetPosition(6, 4);
        a11 = Make("A11", a1, 2, 2);
        a2 = Make("A2", a, 1, 1);
        a3 = Make("A3", a, 3, 0);
        d = Make("D", root, 12, 0);
    }

    // Posts the action and checks that undo and redo give back the trees before and after.
    void RoundTrip(LAction* action) {
        const std::string before = Tree();
        Post(action);
        const std::string after = Tree();
        Undo();
        EXPECT_EQ(Tree(), before);
        Redo();
        EXPECT_EQ(Tree(), after);
        Undo();
        EXPECT_EQ(Tree(), before);
    }

    std::string Children(const Node* parent) const {
        std::string names;
        for (Node* n = parent->Son(); n; n = n->Brother())
            names += n->Name() + " ";
        return names;
    }
};

// A window of the document that counts the levels it climbs.
struct ClimbingWindow : RecordingView {
    int climbs = 0;
    void ExpandView() override {
        ++climbs;
        HypertextView::ExpandView();
    }
};

} // namespace

TEST_F(OutlineActions, PromotingAndDemotingKeepOrderAndPlacesThroughUndo) {
    Post(new NodePromoteAction(a));
    EXPECT_EQ(Children(root), "A A1 A2 A3 B C D ");
    Undo();
    EXPECT_EQ(Children(a), "A1 A2 A3 ");
    RoundTrip(new NodePromoteAction(a));

    Post(new NodeDemoteAction(b));
    EXPECT_EQ(Children(b), "C D ");
    Undo();
    EXPECT_EQ(Children(root), "A B C D ");
    RoundTrip(new NodeDemoteAction(b));
    // Demoted after the children the note has.
    Post(new NodeDemoteAction(a));
    EXPECT_EQ(Children(a), "A1 A2 A3 B C D ");
    Undo();
    RoundTrip(new NodeDemoteAction(a1));
}

TEST_F(OutlineActions, NothingToMoveMovesNothing) {
    RoundTrip(new NodePromoteAction(a11));
    RoundTrip(new NodeDemoteAction(d));
    const std::string before = Tree();
    Post(new NodePromoteAction(a11));
    Post(new NodeDemoteAction(a3));
    EXPECT_EQ(Tree(), before);
}

TEST_F(OutlineActions, HoistingAndUnhoistingWalkTheWindowsLevels) {
    ClimbingWindow w;
    doc.AddView(&w);
    struct Case {
        const char* what;
        Node* from;      // the window's note when the action is made
        Node* hoist;     // null for an unhoist
        Node* afterRedo; // the window's note after the action is posted
        Node* movedTo;   // where the window is taken before undo, or null
        Node* afterUndo;
        int climbs; // levels climbed over post and undo
    };
    const Case cases[] = {
        {"hoist", root, a, a, nullptr, root, 1},
        {"the same note", a, a, a, nullptr, a, 0},
        {"undo climbs back", root, a1, a1, a11, root, 1},
        {"undo from elsewhere", a, a1, a1, b, a, 0},
        {"unhoist", a11, nullptr, root, nullptr, a11, 3},
        {"unhoist at the root", root, nullptr, root, nullptr, root, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.SetParent(c.from);
        w.climbs = 0;
        if (c.hoist)
            Post(new HoistAction(c.hoist, &w));
        else
            Post(new UnhoistAction(&w));
        EXPECT_EQ(w.GetParentNode(), c.afterRedo);
        if (c.movedTo)
            w.SetParent(c.movedTo);
        Undo();
        EXPECT_EQ(w.GetParentNode(), c.afterUndo);
        EXPECT_EQ(w.climbs, c.climbs);
    }
    doc.Views()->Remove(&w);
}

TEST_F(OutlineActions, AClosedWindowIsLeftAlone) {
    auto* w = new ClimbingWindow;
    doc.AddView(w);
    w->SetParent(root);
    Post(new HoistAction(a, w));
    EXPECT_EQ(w->GetParentNode(), a);
    doc.Views()->Remove(w);
    delete w;
    // The action holds the window weakly: undo and redo reach nothing.
    Undo();
    Redo();
    SUCCEED();
}
