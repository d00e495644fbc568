#include "map/render/ChartDrawingPolicy.h"
#include "document/Colors.h"
#include "map/render/LarchChartDrawingPolicy.h"
#include "map/render/RenderFixture.h"
#include "support/TestContext.h"
#include "support/TestPort.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct ChartLooks : RenderTest {
    ChartDrawingPolicy policy;
    LarchChartDrawingPolicy larchPolicy;
    CNode* parent = Make("parent");
    CNode* child = Make("child", parent);
    CNode* second = Make("second", parent);
    // As a chart at the standard scale lays them out: the parent one column left.
    LayoutInfo* parentInfo = Box(parent, 10, 45, 157, 67);
    LayoutInfo* childInfo = Box(child, 173, 10, 337, 32);
    LayoutInfo* secondInfo = Box(second, 173, 80, 337, 102);

    LayoutInfo* Box(Node* note, int l, int t, int r, int b) {
        LayoutInfo* info = Place(note, l, t, r, b);
        info->scale = 36.0;
        info->titleFontSize = 16;
        info->titleHeight = 16;
        return info;
    }
    static bool Blank(const toolbox::RGBA8& p) { return p.r > 250 && p.g > 250 && p.b > 250; }
    // Whether any pixel of the column segment is drawn.
    static bool Inked(const TestContext& ctx, int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int dx = -1; dx <= 1; ++dx)
                if (!Blank(ctx.At(x + dx, y)))
                    return true;
        return false;
    }
};

} // namespace

TEST_F(ChartLooks, PartsOfABox) {
    // The parent's box (10, 45, 157, 67): its widget the 8-pixel half of its strip of 17 at
    // the right edge around y 56; the right third starts past x 10 + 2 × 147 / 3 = 108.
    struct Case {
        int x, y;
        int part;
    };
    const Case cases[] = {
        {5, 50, 0},   {160, 56, 0},              // outside
        {154, 56, 4}, {145, 49, 7},              // the widget, the right third beside it
        {109, 50, 7}, {108, 50, 5}, {30, 55, 5}, // the third's edge; above the middle
        {30, 56, 6},  {30, 66, 6},               // from the middle down
    };
    for (const Case& c : cases)
        EXPECT_EQ(policy.GetPart(parentInfo, SPoint(c.x, c.y)), c.part) << c.x << "," << c.y;
    // A leaf has no widget: its right edge is the right third.
    EXPECT_EQ(policy.GetPart(childInfo, SPoint(335, 21)), 7);
    EXPECT_EQ(policy.GetPart(nullptr, SPoint(0, 0)), policy.BackgroundPart());

    // The application's look: a selected box has its link widget at the top right, left of
    // the pointer.
    EXPECT_EQ(larchPolicy.GetPart(parentInfo, SPoint(140, 48)), 7);
    parent->Select();
    ASSERT_TRUE(parent->IsSelected());
    EXPECT_EQ(larchPolicy.GetLinkWidgetRect(parentInfo, parentInfo->rect), SRect(137, 45, 149, 57));
    EXPECT_EQ(larchPolicy.GetPart(parentInfo, SPoint(140, 48)), 9);
    EXPECT_EQ(larchPolicy.GetPart(parentInfo, SPoint(30, 60)), 6);
    EXPECT_EQ(larchPolicy.GetLinkWidgetRect(childInfo, childInfo->rect), SRect(-1, -1, -1, -1));

    // Its title editor covers the box, indented as far as the title less 4.
    EXPECT_EQ(larchPolicy.TitleEditingRect(parentInfo, SRect(), 0), parentInfo->rect);
    EXPECT_EQ(larchPolicy.TitleEditingRect(nullptr, SRect(1, 2, 3, 4), 0), SRect(1, 2, 3, 4));
    const std::pair<int, int> indents[] = {{0, 0}, {4, 4}, {5, 1}, {15, 11}};
    for (const auto& [title, indent] : indents) {
        parentInfo->titleRect = SRect(short(10 + title), 46, 150, 66);
        EXPECT_EQ(larchPolicy.TitleEditingIndent(parentInfo, SRect(), 0), indent) << title;
    }
    EXPECT_EQ(larchPolicy.TitleEditingIndent(nullptr, SRect(), 0), 0);
}

TEST_F(ChartLooks, WidgetsBelongToParents) {
    EXPECT_EQ(policy.WidgetHeight(parentInfo), 17);
    EXPECT_EQ(policy.WidgetHeight(childInfo), 0);
    EXPECT_EQ(policy.WidgetRect(parentInfo, parentInfo->rect), SRect(149, 48, 157, 64));
    EXPECT_TRUE(policy.WidgetRect(childInfo, childInfo->rect).IsEmpty());
    const SPolygon pointer = policy.WidgetPolygon(SRect(0, 0, 8, 16));
    ASSERT_EQ(pointer.Count(), 3);
    EXPECT_EQ(pointer.Points()[1].h, 8);
    EXPECT_EQ(pointer.Points()[1].v, 8);
}

TEST_F(ChartLooks, TheDogEarFollowsTheTextSizeAndTheBoxHeight) {
    struct Case {
        int textSize, height, size;
    };
    const Case cases[] = {
        {12, 5, 0}, {12, 6, 3}, {12, 20, 10}, {12, 100, 12}, {40, 100, 24}, {2, 100, 0},
    };
    for (const Case& c : cases) {
        policy.SetTextSize(c.textSize);
        EXPECT_EQ(policy.DogEarSize(childInfo, SRect(0, 0, 100, short(c.height))), c.size)
            << c.textSize << " " << c.height;
    }
    // The title keeps clear of it while the box is wider.
    policy.SetTextSize(12);
    EXPECT_EQ(policy.TitleRect(childInfo, SRect(0, 0, 100, 30)), SRect(13, 1, 99, 29));
    EXPECT_EQ(childInfo->titleRect, SRect(13, 1, 99, 29));
    EXPECT_EQ(policy.TitleRect(childInfo, SRect(0, 0, 12, 30)), SRect(1, 1, 11, 29));
}

TEST_F(ChartLooks, ColoursOfTheTwoLooks) {
    parent->Set("Color", std::string("#e02020"));
    const PColor plain = policy.GetColor(parent);
    EXPECT_EQ(plain, Colors::Lighter(Colors::Desaturate(parent->GetColor()), 1));
    EXPECT_EQ(larchPolicy.GetColor(parent), parent->GetOutlineColor());
}

TEST_F(ChartLooks, SelectedLeavesAreFilledAndParentsFramed) {
    child->Set("Color", std::string("#2040e0"));
    parent->Set("Color", std::string("#e02020"));
    child->Select();
    TestContext ctx(400, 120);
    policy.Draw(&ctx.dc, childInfo, childInfo->rect, map, false, true);
    policy.Draw(&ctx.dc, parentInfo, parentInfo->rect, map, false, true);
    // The selected leaf's box in its colour, clear of its title.
    const toolbox::RGBA8 fill = ctx.At(330, 28);
    EXPECT_LT(std::abs(fill.r - 0x20), 8);
    EXPECT_LT(std::abs(fill.b - 0xe0), 8);
    // The unselected parent: framed, empty inside, with the pointer at mid-height.
    EXPECT_FALSE(Blank(ctx.At(80, 45)));
    EXPECT_TRUE(Blank(ctx.At(120, 64)));
    EXPECT_TRUE(Inked(ctx, 157, 56, 56));
    EXPECT_TRUE(Blank(ctx.At(156, 47)));
}

TEST_F(ChartLooks, TitlesOfSixPointsOrLessAreNotDrawn) {
    child->SetName("WWWWWWWW");
    auto inkInside = [&](int size) {
        TestContext ctx(400, 120);
        childInfo->titleFontSize = size;
        policy.Draw(&ctx.dc, childInfo, childInfo->rect, map, false, true);
        int inked = 0;
        for (int x = 176; x < 334; ++x)
            for (int y = 13; y < 30; ++y)
                inked += Blank(ctx.At(x, y)) ? 0 : 1;
        return inked;
    };
    EXPECT_GT(inkInside(16), 20);
    EXPECT_EQ(inkInside(6), 0);
}

TEST_F(ChartLooks, ElbowsJoinEachParentToItsChildrenUnlessCollapsed) {
    // From the parent's right (157, 56) to the middle x 165, along to each child's y, then
    // on to the child's left at 173.
    {
        TestContext ctx(400, 120);
        policy.Draw(&ctx.dc, parentInfo, parentInfo->rect, map, false, true);
        policy.SetDC(new QuartzDC(ctx.layer.GetContext()));
        policy.Finish(map, parent, SRect(0, 0, 400, 120));
        EXPECT_TRUE(Inked(ctx, 165, 25, 40));
        EXPECT_TRUE(Inked(ctx, 165, 70, 88));
        EXPECT_TRUE(Inked(ctx, 169, 21, 21));
        EXPECT_TRUE(Inked(ctx, 169, 91, 91));
        EXPECT_FALSE(Inked(ctx, 165, 105, 115));
        policy.SetDC(nullptr);
    }
    parentInfo->expanded = 0;
    TestContext ctx(400, 120);
    policy.SetDC(new QuartzDC(ctx.layer.GetContext()));
    policy.Finish(map, parent, SRect(0, 0, 400, 120));
    EXPECT_FALSE(Inked(ctx, 165, 25, 88));
    policy.SetDC(nullptr);
}
