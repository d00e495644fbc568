/*
 * Runs the chart layout on small note trees and checks the boxes, the expansion flags and the
 * lifetime of the layout records. A test builds its tree, lays it out through the fixture, then
 * changes flags or notes and often lays it out again. The records live in the fixture's map and
 * carry the expansion state from one pass to the next, so the order of passes and changes matters.
 * Text measuring is replaced by fixed heights, which makes exact pixel positions predictable.
 * Further tests cover expanding, dropping and range selection, which work on the same tree and
 * map.
 */
#include "map/render/ChartLayoutPolicy.h"
#include "map/render/RenderFixture.h"
#include "model/NodeVector.h"
#include "support/ErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Measures with a fixed metric: one line of 14 pixels, 40 for a name that begins "tall".
struct FixedChart : ChartLayoutPolicy {
    // Mutable because the measuring override that counts its calls is const.
    mutable int measured = 0;

protected:
    // The width offered is ignored, so a "tall" name needs 40 pixels however wide its box becomes.
    // Searching backwards from position 0 can match only at the start of the text.
    int NeededHeight(const SFont&, const std::string& text, const SRect&) const override {
        ++measured;
        return text.rfind("tall", 0) == 0 ? 40 : 14;
    }
};

struct Charts : RenderTest {
    FixedChart policy;
    static constexpr double kScale = 36.0;

    // One full pass. Every record is first marked unused, the policy claims the ones it still
    // needs, and the cleanup drops the rest. Without the marking, notes from an earlier view would
    // keep their records.
    void Lay(const Node* viewed) {
        const Rect frame{0, 0, 600, 800};
        map.MarkAllNodesUnused();
        policy.Prepare(kScale, viewed, map, frame, 6);
        policy.Layout(kScale, viewed, map, frame);
        map.CleanupUnusedEntries();
    }
    // Needs a record, so the note must have been laid out before; Shown alone accepts a note
    // without one.
    SRect RectOf(const Node* n) const { return map.Get(n)->rect; }
    SPoint TopLeft(const Node* n) const { return RectOf(n).TopLeft(); }
    bool Shown(const Node* n) const { return map.Get(n) && map.Get(n)->visible; }
    // Changes only the flag. Boxes and visibility stay as they were until the next Lay, and the
    // note needs a record from an earlier one.
    void Collapse(const Node* n) { map.Get(n)->expanded = 0; }
};

} // namespace

TEST_F(Charts, BoxesAreSizedFromTheScaleAndWidenForLongNames) {
    CNode* viewed = Make("viewed");
    CNode* leaf = Make("leaf", viewed);
    CNode* parent = Make("parent", viewed);
    Make("grandchild", parent);
    CNode* tallLeaf = Make("tall leaf", viewed);
    CNode* tallParent = Make("tall parent", viewed);
    Make("grandchild", tallParent);
    Lay(viewed);
    struct Case {
        const Node* note;
        int width, height;
    };
    const Case cases[] = {
        {leaf, 164, 22},       // text size 20, box 4 × 36 + 20 by 20 + 2
        {parent, 147, 22},     // the widget's strip of 9 + 8 taken off
        {tallLeaf, 400, 40},   // a leaf that needs more lines is widened, then grows
        {tallParent, 147, 42}, // a parent only grows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectOf(c.note).Width(), c.width) << c.note->Name();
        EXPECT_EQ(RectOf(c.note).Height(), c.height) << c.note->Name();
    }
    EXPECT_EQ(map.Get(leaf)->titleFontSize, 16);
    EXPECT_EQ(map.Get(leaf)->titleHeight, 16);
    EXPECT_DOUBLE_EQ(map.Get(leaf)->scale, kScale);
}

TEST_F(Charts, ALoneRootStandsAtTheMargin) {
    CNode* viewed = Make("viewed");
    Lay(viewed);
    // Without children the root is sized as a leaf, 164 by 22, so the margin of 10 puts its right
    // edge at 174 and its bottom at 32.
    EXPECT_EQ(RectOf(viewed), SRect(10, 10, 174, 32));
    EXPECT_DOUBLE_EQ(map.Get(viewed)->chartX, 0);
}

TEST_F(Charts, ParentsAreCentredOnTheirChildrenOneColumnToTheLeft) {
    // Extent of a box: its height 22 and the gap 22 / 2 + 2; the column step 147 + 16.
    CNode* viewed = Make("viewed");
    CNode* a = Make("a", viewed);
    CNode* b = Make("b", viewed);
    CNode* c = Make("c", viewed);
    CNode* only = Make("only", b);
    // Columns start at 10, 10 + 163 = 173 and 173 + 163 = 336; siblings follow each other every 22
    // + 13 = 35 pixels.
    Lay(viewed);
    EXPECT_EQ(TopLeft(a), SPoint(173, 10));
    EXPECT_EQ(TopLeft(b), SPoint(173, 45));
    EXPECT_EQ(TopLeft(c), SPoint(173, 80));
    // Centred on the three: the middle child's top.
    EXPECT_EQ(TopLeft(viewed), SPoint(10, 45));
    // One child of the same height: the parent's top is the child's.
    EXPECT_EQ(TopLeft(only), SPoint(336, 45));
}

TEST_F(Charts, ChildrenShorterThanTheirParentMoveDownByHalfTheDifference) {
    // The tall parent's extent is 42 + 13 = 55, its child's 35: the child moves down 10 and
    // the parent's subtree takes exactly 55, so the next sibling starts there.
    CNode* viewed = Make("viewed");
    CNode* tall = Make("tall parent", viewed);
    CNode* child = Make("child", tall);
    CNode* grandchild = Make("grandchild", child);
    CNode* next = Make("next", viewed);
    Lay(viewed);
    EXPECT_EQ(TopLeft(tall), SPoint(173, 10));
    // Half of 55 - 35 is 10, added to the top margin of 10.
    EXPECT_EQ(TopLeft(child), SPoint(336, 20));
    // The move reaches every descendant, once.
    EXPECT_EQ(TopLeft(grandchild), SPoint(499, 20));
    EXPECT_EQ(TopLeft(next), SPoint(173, 65));
    EXPECT_EQ(TopLeft(viewed).y, 37); // (55 + 35) / 2 - 35 / 2 + 10, truncated
}

TEST_F(Charts, CollapsingHidesEveryDescendantAndTheNoteTakesItsOwnExtent) {
    CNode* viewed = Make("viewed");
    CNode* folded = Make("folded", viewed);
    CNode* kids[3] = {Make("x", folded), Make("y", folded), Make("z", folded)};
    CNode* deep = Make("deep", kids[1]);
    CNode* after = Make("after", viewed);
    Lay(viewed);
    Collapse(kids[1]);
    Collapse(folded);
    // The first pass measured every note, so the count starts again to cover the collapsed pass
    // alone.
    policy.measured = 0;
    Lay(viewed);
    for (const Node* n : {static_cast<Node*>(kids[0]), static_cast<Node*>(kids[1]),
                          static_cast<Node*>(kids[2]), static_cast<Node*>(deep)}) {
        // Hidden is not the same as absent: the records must survive, since they hold the
        // expansion flags checked below.
        ASSERT_NE(map.Get(n), nullptr) << n->Name();
        EXPECT_FALSE(Shown(n)) << n->Name();
    }
    EXPECT_TRUE(Shown(folded));
    // Expanded, the three children would take 3 × 35 = 105; collapsed, the note takes only its own
    // 22 + 13 = 35.
    EXPECT_EQ(TopLeft(after).y, TopLeft(folded).y + 35);
    // The hidden notes are not measured, and keep their own expansion.
    EXPECT_EQ(policy.measured, 3);
    EXPECT_EQ(map.Get(kids[1])->expanded, 0);
    EXPECT_EQ(map.Get(kids[0])->expanded, 1);
}

TEST_F(Charts, ACollapsedSubtreeKeepsItsRecordsAcrossPassesMovesAndDeletions) {
    CNode* viewed = Make("viewed");
    CNode* folded = Make("folded", viewed);
    CNode* a = Make("a", folded);
    CNode* a1 = Make("a1", a);
    CNode* b = Make("b", folded);
    CNode* gone = Make("gone", folded);
    CNode* other = Make("other", viewed);
    CNode* o1 = Make("o1", other);
    Lay(viewed);
    Collapse(a);
    Collapse(other);
    Collapse(folded);
    Lay(viewed);
    // The second pass starts with the subtree already hidden, so the records must be claimed again
    // although nothing below the note is laid out.
    Lay(viewed);
    // Viewed, folded, a, a1, b, gone, other and o1: five of the eight are below the collapsed
    // note.
    EXPECT_EQ(map.size(), 8);
    EXPECT_FALSE(Shown(a1));
    EXPECT_EQ(map.Get(a)->expanded, 0);

    // A hidden note that goes takes its record along.
    Delete(gone);
    // Done before the next pass, so that layout does not meet a record whose note is gone.
    map.CleanupDeletedNodes(&larch);
    Lay(viewed);
    EXPECT_EQ(map.size(), 7);

    // A collapsed note moved in below the collapsed one keeps its expansion there.
    folded->AddSon(other);
    // The first pass takes in the move, the second must still keep the records of the moved note
    // and its child while they are hidden.
    Lay(viewed);
    Lay(viewed);
    // Only the outer note is opened. The notes a and other were collapsed on their own, so their
    // children must stay hidden.
    map.Get(folded)->expanded = 1;
    Lay(viewed);
    for (const Node* n : {static_cast<Node*>(a), static_cast<Node*>(b), static_cast<Node*>(other)})
        EXPECT_TRUE(Shown(n)) << n->Name();
    EXPECT_FALSE(Shown(a1));
    EXPECT_FALSE(Shown(o1));
    // The third column: 10 + 2 × 163.
    EXPECT_EQ(TopLeft(a).x, 336);
    EXPECT_EQ(TopLeft(other).y, TopLeft(b).y + 35);

    // Another policy taking the pane over walks every record, with its expansion.
    map.Get(folded)->expanded = 0;
    Lay(viewed);
    policy.ChangingLayout(map, viewed);
    int walked = 0;
    for (const auto& entry : map)
        walked += entry.second ? 1 : 0;
    // Seven records, the hidden ones included; iterating must reach as many as the size reports.
    EXPECT_EQ(walked, map.size());
    EXPECT_EQ(map.Get(a)->expanded, 0);
    EXPECT_EQ(map.Get(folded)->expanded, 0);
}

TEST_F(Charts, TheRecordsBelowACollapsedNoteGoWhenTheNoteIsNoLongerLaidOut) {
    CNode* viewed = Make("viewed");
    CNode* folded = Make("folded", viewed);
    CNode* kid = Make("kid", folded);
    Make("grandkid", kid);
    CNode* elsewhere = Make("elsewhere");
    Make("leaf", elsewhere);
    Lay(viewed);
    Collapse(folded);
    Lay(viewed);
    // Nothing under the first view is claimed in this pass, so the collapsed note goes and its
    // hidden descendants with it. Only elsewhere and its leaf remain.
    Lay(elsewhere);
    EXPECT_EQ(map.size(), 2);
    EXPECT_EQ(map.Get(kid), nullptr);
    // Viewed again, the subtree is laid out as new.
    Lay(viewed);
    // The collapse was stored in the dropped record, so the new one starts expanded and the child
    // shows again.
    EXPECT_TRUE(Shown(kid));
    EXPECT_EQ(map.size(), 4);
}

TEST_F(Charts, AdornmentsNeverGetABoxAndSeparatorsOnlyWithChildren) {
    CNode* viewed = Make("viewed");
    CNode* plain = Make("plain", viewed);
    CNode* bare = Make("bare", viewed);
    bare->SetBoolean("Separator", true);
    CNode* holding = Make("holding", viewed);
    holding->SetBoolean("Separator", true);
    Make("held", holding);
    Adornment* adornment = Adorn(viewed, 0, 0, 2, 2);
    ASSERT_TRUE(bare->IsSeparator());
    EXPECT_TRUE(policy.CanLayout(plain));
    EXPECT_FALSE(policy.CanLayout(bare));
    // The same separator flag as on the bare note; having a child makes the difference.
    EXPECT_TRUE(policy.CanLayout(holding));
    EXPECT_FALSE(policy.CanLayout(adornment));
    Lay(viewed);
    EXPECT_TRUE(Shown(holding));
    EXPECT_FALSE(Shown(bare));
    EXPECT_FALSE(Shown(adornment));
}

TEST_F(Charts, AdjustChartTurnsColumnsAndPositionsIntoRectangles) {
    CNode* viewed = Make("viewed");
    CNode* child = Make("child", viewed);
    Lay(viewed);
    LayoutInfo* info = map.Get(child);
    // Only the size of this rectangle counts, since its position is replaced. The column 3 and the
    // offset 7.9 are set by hand to stand apart from what the layout gave.
    info->rect = SRect(0, 0, 50, 20);
    info->chartX = 3;
    info->chartY = 7.9;
    LayoutInfo* top = map.Get(viewed);
    top->rect = SRect(0, 0, 10, 10);
    top->chartX = 0;
    top->chartY = 0;
    policy.AdjustChart(kScale, viewed, map);
    // Columns of the root's width 147 and the gap 16, plus the margin of 10.
    EXPECT_EQ(info->rect, SRect(3 * 163 + 10, 17, 3 * 163 + 60, 37));
    EXPECT_EQ(top->rect, SRect(10, 10, 20, 20));
}

TEST_F(Charts, AnExpandedChainOfAHundredThousandNotesIsOneColumnPerGeneration) {
    CNode* viewed = Make("viewed");
    std::vector<Node*> chain{viewed};
    {
        // The batch spans the creation of the notes only; its scope closes before the layout runs.
        StChanges batch(&larch);
        for (int i = 0; i < 100000; ++i)
            chain.push_back(CNode::Create("n", chain.back(), nullptr, 0, 0, false));
    }
    Lay(viewed);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const LayoutInfo* info = map.Get(chain[i]);
        // Asserts rather than expects, so that a broken link stops the test at once instead of
        // reporting thousands of failures.
        ASSERT_TRUE(info && info->visible) << i;
        ASSERT_DOUBLE_EQ(info->chartX, map.Get(chain[i - 1])->chartX + 1) << i;
        ASSERT_DOUBLE_EQ(info->chartY, 0) << i;
    }
    // Far columns stop at the edge of what a rectangle can hold.
    EXPECT_EQ(RectOf(chain.back()).Left(), 32767);
}

TEST_F(Charts, ExpandTogglesTheNoteAndItsDescendantsOrSiblings) {
    CNode* viewed = Make("viewed");
    CNode* a = Make("a", viewed);
    CNode* a1 = Make("a1", a);
    CNode* a11 = Make("a11", a1);
    CNode* b = Make("b", viewed);
    Lay(viewed);
    Rect frame{};
    // The last two flags widen the toggle: the first to the siblings, the second to the
    // descendants. With both off, only the note changes.
    policy.Expand(kScale, a, nullptr, map, frame, false, false);
    EXPECT_EQ(map.Get(a)->expanded, 0);
    EXPECT_EQ(map.Get(a1)->expanded, 1);
    policy.Expand(kScale, a, nullptr, map, frame, false, true);
    EXPECT_EQ(map.Get(a)->expanded, 1);
    // Set against its parent's state on purpose: if each descendant were toggled by itself, this
    // one would come back to 1 instead of staying 0.
    map.Get(a11)->expanded = 0;
    policy.Expand(kScale, a, nullptr, map, frame, false, true);
    EXPECT_EQ(map.Get(a1)->expanded, 0);
    EXPECT_EQ(map.Get(a11)->expanded, 0);
    // With its siblings: every child of the parent takes the note's new state.
    map.Get(a)->expanded = 1;
    policy.Expand(kScale, b, nullptr, map, frame, true, false);
    EXPECT_EQ(map.Get(a)->expanded, 0);
    EXPECT_EQ(map.Get(b)->expanded, 0);
    EXPECT_EQ(map.Get(a1)->expanded, 0);
    policy.Expand(kScale, b, nullptr, map, frame, true, false);
    EXPECT_EQ(map.Get(a)->expanded, 1);
    // Siblings follow the note, but their descendants do not: a opens again while a1 keeps its 0.
    EXPECT_EQ(map.Get(a1)->expanded, 0);
    // A note without a record is left alone.
    policy.Expand(kScale, Make("unplaced"), nullptr, map, frame, true, true);
}

TEST_F(Charts, DropsLandBeforeAfterOrInsideTheTarget) {
    CNode* viewed = Make("viewed");
    CNode* a = Make("a", viewed);
    CNode* b = Make("b", viewed);
    CNode* c = Make("c", viewed);
    CNode* moved = Make("moved", root);
    Lay(viewed);
    // Part 5 drops before the target, 6 after it and 7 inside it. The same note is moved each
    // time, so every drop starts from where the last one left it.
    auto drop = [&](Node* target, int part) {
        policy.MoveTo(kScale, target, part, Point{}, moved, map, Rect{}, false, false, {});
    };
    drop(b, 5);
    EXPECT_EQ(Names(viewed), (std::vector<std::string>{"a", "moved", "b", "c"}));
    drop(b, 6);
    EXPECT_EQ(Names(viewed), (std::vector<std::string>{"a", "b", "moved", "c"}));
    drop(c, 7);
    EXPECT_EQ(Names(c), (std::vector<std::string>{"moved"}));
    drop(a, 5);
    EXPECT_EQ(Names(viewed), (std::vector<std::string>{"moved", "a", "b", "c"}));
    // Other parts, and siblings of the root, do nothing.
    drop(b, 1);
    // The viewed note's father has no place beside it for a sibling, so the moved note must stay
    // where the drop before a put it.
    drop(root, 5);
    drop(root, 6);
    EXPECT_EQ(moved->Father(), viewed);
    // A missing target or a missing moved note is refused with an error, unlike the parts above
    // that are quietly ignored.
    EXPECT_EQ(ErrorCodeOf([&] { drop(nullptr, 7); }), err_AssertFailed);
    EXPECT_EQ(ErrorCodeOf([&] {
                  policy.MoveTo(kScale, a, 7, Point{}, nullptr, map, Rect{}, false, false, {});
              }),
              err_AssertFailed);
}

TEST_F(Charts, ARecordMissingWhilePlacingIsAMissingObject) {
    CNode* viewed = Make("viewed");
    CNode* child = Make("child", viewed);
    Lay(viewed);
    // Takes away one record that placing relies on while the parent's stays, so the failure comes
    // from the child.
    map.Remove(child);
    EXPECT_EQ(ErrorCodeOf([&] { policy.PlaceInChart(kScale, viewed, map, 0); }), err_NilPointer);
    // A root without a shown record lays out nothing.
    map.Get(viewed)->visible = 0;
    // A marker value: a root that is placed gets column 0, so a 5 left standing shows that the
    // layout returned without touching it.
    map.Get(viewed)->chartX = 5;
    policy.Layout(kScale, viewed, map, Rect{});
    EXPECT_DOUBLE_EQ(map.Get(viewed)->chartX, 5);
}

TEST_F(Charts, RangeSelectionFollowsTheChartAndSkipsCollapsedChildren) {
    CNode* viewed = Make("viewed");
    CNode* a = Make("a", viewed);
    CNode* a1 = Make("a1", a);
    CNode* b = Make("b", viewed);
    Make("b1", b);
    CNode* c = Make("c", viewed);
    Lay(viewed);
    // No new pass follows, so b1 is still marked visible; it is skipped because of its parent's
    // expansion flag.
    Collapse(b);
    auto names = [](const NodeVector& notes) {
        std::vector<std::string> out;
        for (int i = 0; i < notes.size(); ++i)
            out.push_back(notes[i]->Name());
        return out;
    };
    EXPECT_EQ(names(policy.DoRangeSelect(a, c, map)),
              (std::vector<std::string>{"a", "a1", "b", "c"}));
    // From a1, which has no children and no next sibling, the range climbs to a and goes on to the
    // sibling b.
    EXPECT_EQ(names(policy.DoRangeSelect(a1, b, map)), (std::vector<std::string>{"a1", "b"}));
}

TEST_F(Charts, RangeSelectionClimbsPastEveryLastChildAboveACollapsedNote) {
    CNode* viewed = Make("viewed");
    CNode* d = Make("d", viewed);
    CNode* d1 = Make("d1", d);
    CNode* d2 = Make("d2", d1);
    Make("d3", d2);
    CNode* e = Make("e", viewed);
    Lay(viewed);
    Collapse(d2);
    // The child d3 is hidden, and neither d2 nor d1 has a next sibling, so the walk climbs two
    // levels to d before it finds e.
    const NodeVector notes = policy.DoRangeSelect(d2, e, map);
    // Must hold before the entries are read by index.
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0], d2);
    EXPECT_EQ(notes[1], e);
}
