/*
 * Row navigation and expansion are checked on a small outline whose rows start collapsed. The
 * fixture builds the notes, swaps in a policy that only flips a record's expanded flag, and
 * collapses the rows through the pane. The tests then change the expansion through the pane and
 * read the outcome back as lists of note names, either the expanded notes or the rows reached by
 * stepping with NodeAfter.
 */
#include "map/pane/PaneFixture.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/MapLayoutPolicy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rows that expand and collapse as an outline's do: a record's expanded flag flips.
struct RowsPolicy : MapLayoutPolicy {
    RowsPolicy() : MapLayoutPolicy(3) {}
    bool CanExpand() const override { return true; }
    // This flips the flag instead of setting it and ignores the flags passed in, so two calls in a
    // row leave the record as it was. A note without a layout record is skipped.
    void Expand(double, const Node* note, const Node*, LayoutMap& map, Rect&, unsigned char,
                unsigned char) override {
        if (LayoutInfo* info = map.Get(note))
            info->expanded = !info->expanded;
    }
};

// root: n0 (n0a, n0b (n0b1)), n1 (n1a), n2 (n2a), n3, every row collapsed.
struct Navigation : PaneTest {
    Node *n0, *n0a, *n0b, *n0b1, *n1, *n1a, *n2, *n2a, *n3;
    void SetUp() override {
        n0 = Make("n0");
        n0a = Make("n0a", n0);
        n0b = Make("n0b", n0);
        n0b1 = Make("n0b1", n0b);
        n1 = Make("n1");
        n1a = Make("n1a", n1);
        n2 = Make("n2");
        n2a = Make("n2a", n2);
        n3 = Make("n3");
        PaneTest::SetUp();
        // The policy has to be in place before CollapseAll, because collapsing through the pane
        // relies on this policy to change the flag.
        pane->SetLayoutPolicy(new RowsPolicy);
        CollapseAll();
    }
    void CollapseAll() {
        for (Node* n = root->Son(); n; n = n->Next())
            pane->ExpandNode(n, false, false);
    }
    std::vector<std::string> Expanded() const {
        std::vector<std::string> names;
        // Listed in document order, so the result can be compared directly with the literals in
        // the tests.
        for (Node* n : {n0, n0a, n0b, n1, n2, n3})
            if (pane->IsExpanded(n))
                names.push_back(n->Name());
        return names;
    }
    // The rows from the first child on, as the keys move through them.
    std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        for (Node* n = root->Son(); n; n = pane->NodeAfter(n))
            names.push_back(n->Name());
        return names;
    }
};

using RowNames = std::vector<std::string>;

} // namespace

TEST_F(Navigation, NextAndPreviousFollowTheExpandedRowsAndEndInNothing) {
    EXPECT_EQ(Rows(), (RowNames{"n0", "n1", "n2", "n3"}));
    pane->ExpandNode(n0, true, false);
    EXPECT_EQ(Rows(), (RowNames{"n0", "n0a", "n0b", "n1", "n2", "n3"}));
    EXPECT_EQ(pane->NodeAfter(n3), nullptr);
    EXPECT_EQ(pane->NodeBefore(n0), nullptr);
    // n0b is itself collapsed, so stepping back from n1 stops there and not at its child n0b1.
    EXPECT_EQ(pane->NodeBefore(n1), n0b);
    EXPECT_EQ(pane->NodeBefore(n0a), n0);
    // A collapsed row's children are passed over on the way back too.
    EXPECT_EQ(pane->NodeBefore(n2), n1);
}

TEST_F(Navigation, AncestorsExpandUpToTheShownNoteAndATogglePullsTheSelectionOut) {
    pane->ExpandAncestors(n0b1);
    EXPECT_EQ(Expanded(), (RowNames{"n0", "n0b"}));

    n0b1->Select();
    // The selected note sits two levels below n0. Closing n0 hides it, so the selection has to
    // land on n0, the row that still shows.
    pane->ToggleExpand(Info(n0), false, false);
    EXPECT_FALSE(pane->IsExpanded(n0));
    EXPECT_TRUE(n0->IsSelected());
    EXPECT_FALSE(n0b1->IsSelected());
}

TEST_F(Navigation, TheExpansionStateNamesRowsCountedAfterEachExpansion) {
    struct Case {
        const char* state;
        RowNames expanded;
    } cases[] = {
        // Position 2 is counted with n0's children showing.
        {"0,2", {"n0", "n0b"}}, {"", {}},   {"x,1", {"n1"}},     {" 1 ,,3", {"n1", "n2"}},
        {"2,0", {"n2"}},        {"-1", {}}, {"99999999999", {}}, {"1,99", {"n1"}},
    };
    // Tracing " 1 ,,3": position 1 is n1, and opening it puts n1a at 2 and n2 at 3, so n1 and n2
    // end up open. Blank, non-numeric, negative and out of range entries add nothing, and neither
    // does a position behind one already opened, as in "2,0".
    for (const Case& c : cases) {
        CollapseAll();
        pane->SetExpansionState(c.state);
        EXPECT_EQ(Expanded(), c.expanded) << '"' << c.state << '"';
    }
}
