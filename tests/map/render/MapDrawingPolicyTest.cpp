#include "map/render/MapDrawingPolicy.h"
#include "map/render/DrawingTestSupport.h"
#include "map/render/RenderFixture.h"
#include "support/TestContext.h"
#include "support/TestPort.h"

#include <gtest/gtest.h>

namespace {

// Keeps what the plain look hands to its parts.
struct WatchedMapPolicy : MapDrawingPolicy {
    mutable int bodies = 0;
    mutable std::vector<const LayoutInfo*> miniatures;
    void DrawNode(const LayoutInfo* info, const SRect& r, unsigned char e) const override {
        ++bodies;
        MapDrawingPolicy::DrawNode(info, r, e);
    }
    void DrawInteriorNode(const LayoutInfo* info) const override {
        if (info)
            miniatures.push_back(info);
        MapDrawingPolicy::DrawInteriorNode(info);
    }
};

struct PlainMaps : RenderTest {
    TestPort port{300, 300};
    CNode* note = Make("note");
    MapDrawingPolicy policy;
    LayoutInfo* info = Place(note, 100, 100, 200, 150);
};

} // namespace

TEST_F(PlainMaps, TitleRectIsAQuarterAThirdOrAHalfAndAtMostFifteen) {
    const std::pair<int, int> heights[] = {{20, 10}, {40, 13}, {100, 15}, {52, 13}, {6, 3}};
    for (const auto& [height, title] : heights) {
        const SRect r(10, 20, 60, 20 + height);
        EXPECT_EQ(policy.TitleRect(info, r), SRect(10, 20, 60, 20 + title)) << height;
    }
    EXPECT_EQ(policy.BodyRect(info, SRect(0, 0, 50, 40)), SRect(1, 14, 49, 39));
}

TEST_F(PlainMaps, PartsWithLinkHandleSquaresOfTwiceTheArrowSize) {
    info->arrowSize = 4;
    struct Case {
        int x, y;
        int part;
    };
    // The rectangle is (100, 100, 200, 150): middles at x 150 and y 125.
    const Case cases[] = {
        {150, 95, 8},  {150, 91, 0},  {146, 92, 8},  {154, 95, 0}, // above, its edges
        {150, 150, 8}, {150, 157, 8}, {150, 158, 0},               // below
        {95, 125, 8},  {205, 125, 8}, {209, 121, 0},               // left and right
        {150, 105, 1}, {150, 140, 2}, {300, 300, 0},               // title, body, nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(policy.GetPart(info, SPoint(c.x, c.y)), c.part) << c.x << "," << c.y;
    EXPECT_EQ(policy.GetPart(nullptr, SPoint(0, 0)), 3);
    EXPECT_EQ(policy.BackgroundPart(), 3);
    // A miniature has no handles.
    info->inside = 1;
    EXPECT_EQ(policy.GetPart(info, SPoint(150, 95)), 0);
    EXPECT_EQ(policy.GetPart(info, SPoint(150, 105)), 1);
}

TEST_F(PlainMaps, TheBodyRimNeedsThreePixelsBelowTheTitle) {
    // A rectangle of height 8 has a title of 4 and leaves 2 below its rule; 9 leaves 3, room
    // for two rings and not a third.
    const std::pair<int, int> cases[] = {{8, 0}, {9, 8}, {40, 12}};
    for (const auto& [height, strokes] : cases) {
        CGLayer layer(100, 100);
        auto* dc = new StrokeRecorder(&layer);
        policy.SetDC(dc);
        policy.DrawInteriorBevel(info, SRect(0, 0, 60, height));
        EXPECT_EQ(int(dc->strokes.size()), strokes) << height;
        policy.SetDC(nullptr);
    }
}

TEST_F(PlainMaps, AMiniatureGetsOnlyItsFrame) {
    WatchedMapPolicy watched;
    TestContext ctx(300, 300);
    info->inside = 1;
    watched.Draw(&ctx.dc, info, info->rect, map, false, true);
    EXPECT_EQ(watched.bodies, 0);
    EXPECT_EQ(watched.miniatures, (std::vector<const LayoutInfo*>{info}));
}

TEST_F(PlainMaps, AContainerDrawsItsPlacedChildrenInOrder) {
    CNode* first = Make("first", note);
    CNode* unplaced = Make("unplaced", note);
    CNode* last = Make("last", note);
    (void)unplaced;
    LayoutInfo* a = Place(first, 110, 120, 130, 130, true);
    LayoutInfo* c = Place(last, 150, 120, 170, 130, true);
    for (Node* n : {static_cast<Node*>(note), static_cast<Node*>(first), static_cast<Node*>(last)})
        n->Set("Color", std::string("#000000"));
    WatchedMapPolicy watched;
    TestContext ctx(300, 300);
    watched.Draw(&ctx.dc, info, info->rect, map, false, true);
    EXPECT_EQ(watched.miniatures, (std::vector<const LayoutInfo*>{a, c}));
    EXPECT_EQ(watched.bodies, 1);
    // The miniatures' frames are drawn in the note's colour on the erased body.
    EXPECT_NE(ctx.At(120, 120), TestPort::kWhite);
}

TEST_F(PlainMaps, TheTitleIsBlendedButTheFrameIsNot) {
    note->Set("Color", std::string("#000000"));
    TestContext ctx(300, 300);
    policy.Draw(&ctx.dc, info, info->rect, map, false, true);
    // The frame is drawn solid; the rule under the 15-pixel title at three quarters.
    const toolbox::RGBA8 frame = ctx.At(150, 100);
    const toolbox::RGBA8 rule = ctx.At(150, 115);
    EXPECT_LT(frame.r, rule.r);
    EXPECT_LT(rule.r, 235);
}
