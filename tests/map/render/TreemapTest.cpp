#include "map/render/RenderFixture.h"
#include "map/render/TreemapDrawingPolicy.h"
#include "map/render/TreemapLayoutPolicy.h"
#include "model/NodeVector.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Treemaps : RenderTest {
    TreemapLayoutPolicy policy;
    CNode* viewed = Make("viewed");

    void Lay(int width, int height) {
        policy.Prepare(36.0, viewed, map, Rect{0, 0, short(height), short(width)}, 6);
        policy.Layout(36.0, viewed, map, Rect{0, 0, short(height), short(width)});
    }
    const LayoutInfo* Of(const Node* n) const { return map.Get(n); }
    SRect RectOf(const Node* n) const { return map.Get(n)->rect; }
};

} // namespace

TEST_F(Treemaps, TheRootFillsTheInsetFrameAndTheSlicesTurnAtEachLevel) {
    CNode* a = Make("a", viewed);
    CNode* a1 = Make("a1", a);
    Make("a2", a);
    Make("b", viewed);
    // 300 × 150 inside the margin of 5: wide, so side by side.
    Lay(310, 160);
    EXPECT_EQ(RectOf(viewed), SRect(5, 5, 305, 155));
    EXPECT_EQ(Of(viewed)->sideBySide, 1);
    EXPECT_EQ(RectOf(a).Top(), RectOf(viewed).Top() + 5 + 12);
    EXPECT_EQ(Of(a)->sideBySide, 0);
    EXPECT_EQ(RectOf(a1).Width(), RectOf(a).Width() - 10);
    // 150 × 300: stacked, and the children's children side by side.
    Lay(160, 310);
    EXPECT_EQ(Of(viewed)->sideBySide, 0);
    EXPECT_EQ(Of(a)->sideBySide, 1);
    EXPECT_LT(RectOf(a1).Width(), RectOf(a).Width() / 2);
    EXPECT_DOUBLE_EQ(Of(a)->scale, 36.0);
}

TEST_F(Treemaps, EqualSlicesWithGapsBetween) {
    CNode* kids[3] = {Make("x", viewed), Make("y", viewed), Make("z", viewed)};
    // The viewed note 100 × 50: its inner rectangle 90 wide, each slice (90 − 15 + 5) / 3.
    Lay(110, 60);
    ASSERT_EQ(RectOf(viewed), SRect(5, 5, 105, 55));
    const int lefts[] = {10, 41, 72};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(RectOf(kids[i]), SRect(short(lefts[i]), 22, short(lefts[i] + 26), 50)) << i;
}

TEST_F(Treemaps, TooSmallForItsChildrenIsACollapsedContainer) {
    CNode* child = Make("child", viewed);
    CNode* grandchild = Make("grandchild", child);
    // No room below the title band: the viewed note shows alone, collapsed.
    Lay(110, 25);
    EXPECT_EQ(Of(viewed)->expanded, 0);
    EXPECT_EQ(Of(child), nullptr);
    // Room for the child but a slice of at most 4 pixels for its own: none.
    Lay(110, 50);
    EXPECT_EQ(Of(viewed)->expanded, 1);
    EXPECT_EQ(Of(grandchild), nullptr);
    EXPECT_EQ(Of(child)->expanded, 0);
}

TEST_F(Treemaps, NoNoteInARectangleOfFourPixelsOrLess) {
    const std::pair<SRect, bool> cases[] = {
        {SRect(0, 0, 4, 50), false},
        {SRect(0, 0, 50, 4), false},
        {SRect(0, 0, 5, 5), true},
        {SRect(0, 0, 5, 50), true},
    };
    for (const auto& [rect, made] : cases) {
        map.Clear();
        policy.DoPrepare(viewed, map, rect, true);
        EXPECT_EQ(Of(viewed) != nullptr, made) << rect.ToString();
    }
}

TEST_F(Treemaps, AdornmentsAndSeparatorsGetNoRectangle) {
    CNode* plain = Make("plain", viewed);
    CNode* separator = Make("separator", viewed);
    separator->SetBoolean("Separator", true);
    Adornment* adornment = Adorn(viewed, 0, 0, 2, 2);
    EXPECT_EQ(policy.CountChildren(viewed), 1);
    Lay(310, 160);
    EXPECT_NE(Of(plain), nullptr);
    EXPECT_EQ(Of(separator), nullptr);
    EXPECT_EQ(Of(adornment), nullptr);
    // The one slice takes the whole inner width.
    EXPECT_EQ(RectOf(plain).Width(), 290);
}

TEST_F(Treemaps, EachPassMakesTheRecordsAnewAndKeepsNoOther) {
    CNode* a = Make("a", viewed);
    CNode* a1 = Make("a1", a);
    CNode* b = Make("b", viewed);
    CNode* outside = Make("outside");
    Place(outside, 0, 0, 10, 10);
    Lay(310, 160);
    EXPECT_EQ(map.Get(outside), nullptr);
    map.Get(a)->titleHeight = 99;
    map.Get(b)->chartY = 7;
    Lay(310, 160);
    EXPECT_EQ(map.Get(a)->titleHeight, 0);
    EXPECT_DOUBLE_EQ(map.Get(b)->chartY, 0);
    EXPECT_EQ(map.size(), 4);
    // Too short for the grandchild: its record goes, the others stay.
    Lay(310, 40);
    EXPECT_EQ(map.Get(a1), nullptr);
    EXPECT_NE(map.Get(a), nullptr);
    EXPECT_NE(map.Get(b), nullptr);
}

TEST_F(Treemaps, ManyChildrenEachGetTheirOwnSliceInOrder) {
    // Enough notes that the records are ordered by buckets rather than by comparisons.
    std::vector<CNode*> kids;
    for (int i = 0; i < 300; ++i)
        kids.push_back(Make(("k" + std::to_string(i)).c_str(), viewed));
    // 300 slices of 5 with gaps of 5 across the viewed note's inner 3,000 (and room enough
    // for 300 the other way).
    Lay(3020, 1600);
    ASSERT_EQ(map.size(), 301);
    for (int i = 0; i < 300; ++i) {
        ASSERT_NE(map.Get(kids[std::size_t(i)]), nullptr) << i;
        EXPECT_EQ(RectOf(kids[std::size_t(i)]).Left(), 10 + 10 * i) << i;
    }
}

TEST_F(Treemaps, APointFindsTheDeepestNote) {
    CNode* a = Make("a", viewed);
    CNode* a1 = Make("a1", a);
    CNode* deepest = Make("deepest", a1);
    Make("b", viewed);
    Lay(610, 410);
    const SPoint inside = RectOf(deepest).Center();
    EXPECT_EQ(policy.FindNodeAt(At(inside.x, inside.y), map, false)->node, deepest);
    const SPoint title(RectOf(a).Left() + 3, RectOf(a).Top() + 3);
    EXPECT_EQ(policy.FindNodeAt(At(title.x, title.y), map, false)->node, a);
    EXPECT_EQ(policy.FindNodeAt(At(1, 1), map, false), nullptr);
}

TEST_F(Treemaps, ADropGoesIntoTheSlotUnderThePoint) {
    CNode* box = Make("box", viewed);
    for (const char* name : {"c1", "c2", "c3", "c4"})
        Make(name, box);
    CNode* leaf = Make("leaf", viewed);
    CNode* moved = Make("moved", root);
    LayoutInfo* boxInfo = Place(box, 0, 0, 100, 50);
    boxInfo->sideBySide = 1;
    Place(leaf, 0, 60, 100, 110)->sideBySide = 1;
    // Each drop starts from outside the box.
    auto drop = [&](Node* target, short v, short h) {
        moved->DoMoveToInternal(root, nullptr, 0, 0);
        policy.MoveTo(36, target, 2, Point{v, h}, moved, map, Rect{}, false, false, {});
        return Names(target);
    };
    using Names = std::vector<std::string>;
    // Five slots of 20 pixels: the left fifth is first, then after the k-th child.
    EXPECT_EQ(drop(box, 10, 10), (Names{"moved", "c1", "c2", "c3", "c4"}));
    EXPECT_EQ(drop(box, 10, 50), (Names{"c1", "c2", "moved", "c3", "c4"}));
    EXPECT_EQ(drop(box, 10, 99), (Names{"c1", "c2", "c3", "c4", "moved"}));
    // Past the last slot of a rectangle whose slots do not fill it: last.
    boxInfo->rect = SRect(0, 0, 104, 50);
    EXPECT_EQ(drop(box, 10, 103), (Names{"c1", "c2", "c3", "c4", "moved"}));
    // A rectangle narrower than its slots: first.
    boxInfo->rect = SRect(0, 0, 3, 50);
    EXPECT_EQ(drop(box, 10, 2), (Names{"moved", "c1", "c2", "c3", "c4"}));
    // Stacked: the slots run down.
    boxInfo->rect = SRect(0, 0, 100, 50);
    boxInfo->sideBySide = 0;
    EXPECT_EQ(drop(box, 25, 90), (Names{"c1", "c2", "moved", "c3", "c4"}));
    // A note without children takes the dropped note as its only child.
    EXPECT_EQ(drop(leaf, 70, 50), (Names{"moved"}));
}

TEST_F(Treemaps, TitleBandsAndParts) {
    TreemapDrawingPolicy look;
    LayoutInfo* info = Place(viewed, 0, 0, 100, 60);
    info->scale = 36.0;
    // A band of the text size 12 and 5, inside the frame, at most half the inner height.
    EXPECT_EQ(look.TitleRect(info, info->rect), SRect(1, 1, 99, 18));
    EXPECT_EQ(look.TitleRect(info, SRect(0, 0, 100, 20)), SRect(1, 1, 99, 10));
    EXPECT_EQ(look.BodyRect(info, info->rect), SRect(1, 19, 99, 59));
    EXPECT_EQ(look.GetPart(info, SPoint(50, 5)), 1);
    EXPECT_EQ(look.GetPart(info, SPoint(50, 40)), 2);
    EXPECT_EQ(look.GetPart(info, SPoint(150, 40)), 0);
    EXPECT_EQ(look.GetPart(nullptr, SPoint(50, 40)), look.BackgroundPart());
    // Drawing takes the record's scale for the bands.
    info->scale = 72.0;
    TestContext ctx(120, 80);
    look.Draw(&ctx.dc, info, info->rect, map, false, true);
    EXPECT_DOUBLE_EQ(look.TitleScale(), 72.0);
}

TEST_F(Treemaps, ACollapsedContainerHasAGreyBody) {
    TreemapDrawingPolicy look;
    Make("child", viewed);
    LayoutInfo* info = Place(viewed, 10, 10, 110, 70);
    info->scale = 36.0;
    TestContext ctx(120, 80);
    look.Draw(&ctx.dc, info, info->rect, map, false, true);
    EXPECT_GT(ctx.At(60, 60).r, 250);
    info->expanded = 0;
    look.Draw(&ctx.dc, info, info->rect, map, false, true);
    const toolbox::RGBA8 body = ctx.At(60, 60);
    EXPECT_NEAR(body.r, 191, 6);
    EXPECT_EQ(body.r, body.b);
}
