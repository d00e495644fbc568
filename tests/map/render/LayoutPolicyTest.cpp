/*
 * Checks the behaviour LayoutPolicy's base class supplies, through a stub whose Layout does
 * nothing, so rectangles stay where a test puts them. The tests build a small tree of notes, give
 * some of them records in the fixture's map, and then ask the policy about points, order, sizes or
 * selections. Hit tests compare names rather than pointers, which makes a failure readable. Later
 * tests let the policy itself create or reset records and look at which fields survive.
 */
#include "map/render/LayoutPolicy.h"
#include "map/render/RenderFixture.h"
#include "model/NodeVector.h"
#include "toolbox/gfx/TextBox.h"

namespace {

// The scale is a plain member so that a test can change it between calls, down to zero.
struct BasePolicy : LayoutPolicy {
    double standard = 36.0;
    double StandardScale() const override { return standard; }
    void Layout(double, const Node*, LayoutMap&, const Rect&) override {}
};

// A null record and a record without a note both read as "none", so a test that must tell the two
// apart compares pointers instead.
std::string NameOf(const LayoutInfo* info) {
    return info && info->node ? info->node->Name() : std::string("none");
}

} // namespace

struct LayoutPolicyTest : RenderTest {
    BasePolicy policy;
};

// A container with a miniature under its title and one under its body, an adornment under
// a note, and a lone note.
struct HitCase {
    const char* name;
    int x, y;
    // When true, a miniature may answer for itself; when false, the container holding it answers.
    bool deep;
    const char* expected;
};

class FindNodeAt : public LayoutPolicyTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(FindNodeAt, AnswersTheRecordUnderThePoint) {
    CNode* container = Make("container");
    CNode* underTitle = Make("underTitle", container);
    CNode* underBody = Make("underBody", container);
    Adornment* adornment = Adorn(root, 0, 0, 10, 10);
    adornment->SetName("adornment");
    CNode* onAdornment = Make("onAdornment");
    // The title takes the top 20 rows. Point (20, 10) is in both the title and underTitle, which
    // spans rows 5 to 30, and the title wins even in a deep search.
    Place(container, 0, 0, 200, 100)->titleRect = SRect(0, 0, 200, 20);
    Place(underTitle, 10, 5, 50, 30, true);
    Place(underBody, 10, 50, 50, 80, true);
    Place(adornment, 300, 0, 500, 200);
    Place(onAdornment, 350, 50, 400, 80);
    // The record has a rectangle that contains (650, 20), so only its cleared visible flag keeps
    // it from being the answer there.
    LayoutInfo* hidden = Place(Make("hidden"), 600, 0, 700, 50);
    hidden->visible = 0;

    const HitCase& c = GetParam();
    EXPECT_EQ(NameOf(policy.FindNodeAt(At(c.x, c.y), map, c.deep)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindNodeAt,
    ::testing::Values(HitCase{"MiniatureDeep", 20, 60, true, "underBody"},
                      HitCase{"MiniatureShallow", 20, 60, false, "container"},
                      HitCase{"MiniatureUnderTitleDeep", 20, 10, true, "container"},
                      HitCase{"ContainerBody", 150, 60, true, "container"},
                      HitCase{"NoteOverAdornmentDeep", 360, 60, true, "onAdornment"},
                      HitCase{"NoteOverAdornmentShallow", 360, 60, false, "onAdornment"},
                      HitCase{"AdornmentAlone", 450, 150, true, "adornment"},
                      HitCase{"NotShown", 650, 20, true, "none"},
                      HitCase{"RightEdgeIsOutside", 200, 60, true, "none"},
                      HitCase{"Background", 250, 250, false, "none"}),
    [](const auto& info) { return std::string(info.param.name); });

// A miniature normally defers to its container's record for title and expansion. Here the
// container was given none, and the search must neither fail on that nor discard the miniature.
TEST_F(LayoutPolicyTest, MiniatureOfAContainerWithoutARecordIsAnsweredAtOnce) {
    CNode* container = Make("container");
    CNode* mini = Make("mini", container);
    Place(mini, 0, 0, 10, 10, true);
    EXPECT_EQ(NameOf(policy.FindNodeAt(At(5, 5), map, true)), "mini");
    map.Get(mini)->node = nullptr; // no note, so no container to consult either
    // Compared by pointer, since NameOf would answer "none" for this record as well as for a miss.
    EXPECT_EQ(policy.FindNodeAt(At(5, 5), map, true), map.Get(mini));
}

TEST_F(LayoutPolicyTest, CollapsedContainerHidesItsMiniatures) {
    CNode* container = Make("container");
    CNode* mini = Make("mini", container);
    // With expanded at 0 the miniature is passed over, although its own record is visible and
    // contains (15, 15).
    Place(container, 0, 0, 100, 100)->expanded = 0;
    Place(mini, 10, 10, 20, 20, true);
    EXPECT_EQ(NameOf(policy.FindNodeAt(At(15, 15), map, true)), "container");
}

// Which of two overlapping siblings a click hits must not depend on where the notes happen
// to lie in memory: the earlier sibling, drawn on top, wins at either depth.
TEST_F(LayoutPolicyTest, OverlappingSiblingsAnswerTheEarlierWhateverTheirAddresses) {
    CNode* first = Make("first");
    CNode* second = Make("second");
    Place(first, 0, 0, 100, 100);
    Place(second, 50, 50, 150, 150);
    for (bool deep : {false, true})
        EXPECT_EQ(NameOf(policy.FindNodeAt(At(75, 75), map, deep)), "first") << deep;

    // The same two notes the other way round: now the other one comes first in map order.
    second->DoMoveToInternal(root, nullptr, 0, 0);
    // Guards the premise: unless the move really put second at the head of the children, the loop
    // below would be checking the old order.
    ASSERT_EQ(root->Son(), second);
    for (bool deep : {false, true})
        EXPECT_EQ(NameOf(policy.FindNodeAt(At(75, 75), map, deep)), "second") << deep;
}

// The relation holds just from a note to a sibling after it. The note itself, an earlier sibling,
// a child and a null first argument all give false.
TEST_F(LayoutPolicyTest, IsAboveOnlyForLaterSiblings) {
    CNode* a = Make("a");
    CNode* b = Make("b");
    CNode* c = Make("c");
    CNode* child = Make("child", a);
    EXPECT_TRUE(policy.IsAbove(a, b));
    EXPECT_TRUE(policy.IsAbove(a, c));
    EXPECT_FALSE(policy.IsAbove(c, a));
    EXPECT_FALSE(policy.IsAbove(a, a));
    EXPECT_FALSE(policy.IsAbove(a, child));
    EXPECT_FALSE(policy.IsAbove(nullptr, a));
}

TEST_F(LayoutPolicyTest, FindNodeNearReachesTwiceTheSlackAndOne) {
    CNode* note = Make("note");
    Place(note, 100, 100, 200, 200);
    // Only selected notes are candidates for the near search, so without this each probe would
    // answer "none".
    note->Select();
    // slack 10: the probe reaches 21 pixels; the rectangle's left edge is at 100.
    EXPECT_EQ(NameOf(policy.FindNodeNear(At(80, 150), map, 10)), "note");
    // At 80 the probe extends to 101 and overlaps the note by one column; at 79 it ends at 100,
    // and touching an edge is no overlap.
    EXPECT_EQ(NameOf(policy.FindNodeNear(At(79, 150), map, 10)), "none");
    // The right edge lies outside the rectangle: 200 + 21 still overlaps, 221 does not.
    EXPECT_EQ(NameOf(policy.FindNodeNear(At(220, 150), map, 10)), "note");
    // Likewise on this side: 220 - 21 is 199, still inside, while 221 - 21 is 200, the first
    // column outside.
    EXPECT_EQ(NameOf(policy.FindNodeNear(At(221, 150), map, 10)), "none");
}

TEST_F(LayoutPolicyTest, FindNodeNearPrefersSelectedNotesOverAdornments) {
    Adornment* adornment = Adorn(root, 0, 0, 10, 10);
    adornment->SetName("adornment");
    CNode* note = Make("note");
    CNode* unselected = Make("unselected");
    Place(adornment, 0, 0, 300, 300);
    Place(note, 100, 100, 150, 150);
    Place(unselected, 100, 100, 150, 150);
    LayoutInfo* mini = Place(Make("mini"), 100, 100, 150, 150, true);
    mini->node->Select(true);
    adornment->Select(true);
    // The selected miniature and the unselected note both cover the point, yet neither is
    // eligible, which leaves the adornment.
    EXPECT_EQ(NameOf(policy.FindNodeNear(At(120, 120), map, 2)), "adornment");
    note->Select(true);
    EXPECT_EQ(NameOf(policy.FindNodeNear(At(120, 120), map, 2)), "note");
}

TEST_F(LayoutPolicyTest, ContextualMenuStopsJustPastAHundredNotes) {
    for (int i = 0; i < 150; ++i)
        Place(Make("n"), 0, 0, 10, 10);
    Place(Make("inside"), 0, 0, 10, 10, true);
    // Collection ends once the count has passed 100, so 150 eligible records yield 101 and not
    // 150.
    EXPECT_EQ(policy.NodesForContextualMenu(map).size(), 101);

    LayoutMap few;
    few.CreateFor(Make("shown"))->visible = 1;
    // A record fresh from CreateFor is not yet visible, so it adds nothing to the count.
    few.CreateFor(Make("unshown"));
    EXPECT_EQ(policy.NodesForContextualMenu(few).size(), 1);
}

TEST_F(LayoutPolicyTest, BaseSizeAndScaling) {
    LayoutInfo info;
    policy.CalcSize(36, &info, Rect{});
    EXPECT_EQ(info.rect, SRect(0, 0, 72, 13));
    // Scaling multiplies by scale over standard, 12 * 18 / 36 = 6, and unscaling reverses it, 6 *
    // 36 / 18 = 12. Where the divisor would be zero, the value comes back unchanged.
    EXPECT_DOUBLE_EQ(policy.Scale(18, 12), 6);
    EXPECT_DOUBLE_EQ(policy.Unscale(18, 6), 12);
    EXPECT_DOUBLE_EQ(policy.Unscale(0, 6), 6);
    policy.standard = 0;
    EXPECT_DOUBLE_EQ(policy.Scale(18, 12), 12);
}

TEST_F(LayoutPolicyTest, PostOrderListsEachNoteAfterItsDescendantsWithinTheSubtree) {
    CNode* a = Make("a");
    CNode* a1 = Make("a1", a);
    Make("a11", a1);
    Make("a2", a);
    Make("b");
    auto names = [](const ConstNodeVector& list) {
        std::string s;
        for (int i = 0; i < list.size(); ++i)
            s += list[i]->Name() + " ";
        return s;
    };
    ConstNodeVector top;
    policy.ListPostOrder(a, top, true);
    EXPECT_EQ(names(top), "a11 a1 a2 a ");
    ConstNodeVector siblings;
    // With the flag false the walk goes on from a to its later siblings, so b is appended; with
    // true it ends at a.
    policy.ListPostOrder(a, siblings, false);
    EXPECT_EQ(names(siblings), "a11 a1 a2 a b ");
    ConstNodeVector none;
    policy.ListPostOrder(nullptr, none, true);
    EXPECT_TRUE(none.empty());
}

// The tree is a single chain 100,001 notes long. A walk that called itself once per level could
// exhaust the stack here.
TEST_F(LayoutPolicyTest, PostOrderOfADeepOutlineDoesNotRecurse) {
    // Notes of no document: only the tree matters here, and the top one deletes the rest.
    auto top = std::make_unique<Node>(nullptr);
    Node* deepest = top.get();
    for (int i = 0; i < 100000; ++i) {
        Node* son = new Node(nullptr);
        deepest->AddSon(son);
        deepest = son;
    }
    ConstNodeVector list;
    policy.ListPostOrder(top.get(), list, true);
    ASSERT_EQ(list.size(), 100001);
    // In post-order the deepest note comes first and the top one last.
    EXPECT_EQ(list[0], deepest);
    EXPECT_EQ(list[100000], top.get());
}

TEST_F(LayoutPolicyTest, BasePrepareMakesRecordsForTheSubtreeAndKeepsOldOnes) {
    CNode* a = Make("a");
    Make("a1", a);
    Adornment* adornment = Adorn(a, 0, 0, 1, 1);
    // Made beforehand with a non-default expansion, so that replacing or resetting the record
    // would show.
    LayoutInfo* kept = map.CreateFor(a);
    kept->expanded = 0;
    policy.Prepare(36, a, map, Rect{}, 9);
    EXPECT_EQ(map.size(), 3);
    EXPECT_EQ(map.Get(a), kept);
    EXPECT_EQ(kept->expanded, 0);
    EXPECT_EQ(kept->arrowSize, 9);
    // The adornment does get a record, the third in the map, but it starts out not shown, unlike
    // the ordinary child.
    EXPECT_EQ(map.Get(adornment)->visible, 0);
    EXPECT_EQ(map.Get(a->Son())->visible, 1);
    EXPECT_EQ(map.Get(a->Son())->expanded, 0);
    EXPECT_EQ(map.Get(a->Son())->rect, SRect(0, 0, 72, 13));
}

TEST_F(LayoutPolicyTest, ChangingLayoutKeepsOnlyNoteAndExpansion) {
    CNode* parent = Make("parent");
    CNode* child = Make("child", parent);
    LayoutInfo* info = Place(child, 1, 2, 3, 4, true);
    info->expanded = 0;
    info->titleStyle = std::make_shared<OpaqueATSUStyle>();
    info->chartX = 5;
    LayoutInfo* top = map.CreateFor(parent);
    top->expanded = 0;
    // Records are reset in place, so the pointers taken above stay good.
    policy.ChangingLayout(map, parent);
    EXPECT_EQ(info->node, child);
    EXPECT_EQ(info->expanded, 0);
    EXPECT_EQ(info->rect, SRect());
    EXPECT_EQ(info->visible, 0);
    EXPECT_EQ(info->inside, 0);
    EXPECT_EQ(info->chartX, 0.0);
    EXPECT_EQ(info->titleStyle, nullptr);
    // The note passed as the top of the new layout is the exception: it is opened and shown even
    // though it was collapsed.
    EXPECT_EQ(top->expanded, 1);
    EXPECT_EQ(top->visible, 1);
}

TEST_F(LayoutPolicyTest, RangeSelectOrdersByOutline) {
    CNode* a = Make("a");
    CNode* b = Make("b");
    // The outline order is set by hand because the range is sorted by it; that makes both argument
    // orders give the same list.
    a->SetOutlineOrder(1);
    b->SetOutlineOrder(2);
    const NodeVector forward = policy.RangeSelect(a, b, map);
    EXPECT_EQ(policy.RangeSelect(b, a, map), forward);
    ASSERT_EQ(forward.size(), 2);
    EXPECT_EQ(forward[0], a);
    EXPECT_EQ(policy.RangeSelect(a, a, map).size(), 1);
    // A missing end is dropped, leaving a range of just the other note.
    EXPECT_EQ(policy.RangeSelect(nullptr, b, map).size(), 1);
    EXPECT_TRUE(policy.RangeSelect(nullptr, nullptr, map).empty());
}
