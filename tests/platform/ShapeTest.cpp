#include "platform/QuickdrawDC.h"
#include "platform/SLine.h"
#include "platform/SRect.h"
#include "platform/ShapeOutlines.h"
#include "support/TestContext.h"
#include "support/TestPort.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using toolbox::RGBA8;

namespace {

const RGBA8 kWhite = TestPort::kWhite;
const RGBA8 kBlack = TestPort::kBlack;
const PColor kRed(0xFFFF, 0, 0);
const PColor kBlue(0, 0, 0xFFFF);

struct Probe {
    int x, y;
};

// A shape drawn in (10, 10, 90, 70): points it covers and points it leaves alone.
struct ShapeCase {
    const char* name;
    std::function<void(const SRect&, DC*)> paint;
    std::vector<Probe> inside;
    std::vector<Probe> outside;
    bool onPort; // the port form draws it too
};

const SRect kBox(10, 10, 90, 70);

std::vector<ShapeCase> PaintCases() {
    return {
        {"rounded",
         [](const SRect& r, DC* dc) { r.PaintRounded(dc, 20); },
         {{50, 40}, {50, 10}, {10, 40}},
         {{10, 10}, {89, 69}},
         true},
        {"oval",
         [](const SRect& r, DC* dc) { r.PaintOval(dc); },
         {{50, 40}, {50, 11}, {88, 40}},
         {{13, 13}, {86, 66}, {50, 71}},
         true},
        {"diamond",
         [](const SRect& r, DC* dc) { r.PaintDiamond(dc); },
         {{50, 40}, {50, 13}, {15, 40}},
         {{13, 13}, {86, 66}},
         false},
        {"left tag",
         [](const SRect& r, DC* dc) { r.PaintLeftTag(dc); },
         {{50, 40}, {14, 40}, {88, 12}, {88, 68}},
         {{12, 12}, {12, 68}},
         false},
    };
}

bool AllWhite(const std::function<RGBA8(int, int)>& at, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) != kWhite)
                return false;
    return true;
}

} // namespace

TEST(Shapes, PaintsEachShapeOnAFractionalContext) {
    for (const ShapeCase& c : PaintCases()) {
        TestContext t;
        kRed.Fill(&t.dc);
        c.paint(kBox, &t.dc);
        for (const Probe& p : c.inside)
            EXPECT_EQ(t.At(p.x, p.y).g, 0) << c.name << " at " << p.x << "," << p.y;
        for (const Probe& p : c.outside)
            EXPECT_EQ(t.At(p.x, p.y), kWhite) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(Shapes, PaintsOnThePortOnlyWhatThePortHas) {
    for (const ShapeCase& c : PaintCases()) {
        TestPort port;
        QuickdrawDC qd;
        c.paint(kBox, &qd);
        if (!c.onPort) {
            EXPECT_TRUE(AllWhite([&](int x, int y) { return port.At(x, y); }, 100, 80)) << c.name;
            continue;
        }
        for (const Probe& p : c.inside)
            EXPECT_EQ(port.At(p.x, p.y), kBlack) << c.name << " at " << p.x << "," << p.y;
        for (const Probe& p : c.outside)
            EXPECT_EQ(port.At(p.x, p.y), kWhite) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(Shapes, ReadsTheRadiusAsCornerRadiusOnlyOnAFractionalContext) {
    // The port takes 20 as the corner oval's size, a corner radius of 10.
    TestPort port;
    kBox.PaintRounded(20);
    EXPECT_EQ(port.At(13, 13), kBlack);
    EXPECT_EQ(port.At(10, 10), kWhite);

    TestContext t;
    kRed.Fill(&t.dc);
    kBox.PaintRounded(&t.dc, 20);
    EXPECT_EQ(t.At(13, 13), kWhite);
    EXPECT_EQ(t.At(30, 30).g, 0);

    TestContext square;
    kRed.Fill(&square.dc);
    kBox.PaintRounded(&square.dc, 0);
    EXPECT_EQ(square.At(10, 10).g, 0);
    EXPECT_EQ(square.At(89, 69).g, 0);
    EXPECT_EQ(square.At(90, 70), kWhite);
}

TEST(Shapes, FramesOutlinesOnThePort) {
    const std::vector<std::pair<const char*, std::function<void(const SRect&)>>> frames = {
        {"rounded", [](const SRect& r) { r.FrameRounded(20); }},
        {"oval", [](const SRect& r) { r.FrameOval(); }},
        {"diamond", [](const SRect& r) { r.FrameDiamond(); }},
        {"left tag", [](const SRect& r) { r.FrameLeftTag(); }},
        {"right tag", [](const SRect& r) { r.FrameRightTag(); }},
    };
    for (const auto& [name, frame] : frames) {
        TestPort port;
        frame(kBox);
        EXPECT_EQ(port.At(50, 10), kBlack) << name; // every outline passes the top middle
        EXPECT_EQ(port.At(50, 40), kWhite) << name;
    }
    // The tags' points at mid-height.
    TestPort port;
    kBox.FrameLeftTag();
    kBox.FrameRightTag();
    EXPECT_EQ(port.At(10, 40), kBlack);
    EXPECT_EQ(port.At(90, 40), kBlack);
}

TEST(Shapes, PlacesTheTagPointByHeightAndWidth) {
    struct Case {
        int width, height, depth, pointY;
    };
    for (const Case& c : std::vector<Case>{{30, 20, 10, 10}, {12, 20, 7, 10}, {40, 21, 11, 11}}) {
        const SRect r(0, 0, c.width, c.height);
        const SLine left = platform::LeftTagLine(r);
        ASSERT_EQ(left.Count(), 6);
        EXPECT_EQ(left[0].h, c.depth) << c.width << "x" << c.height;
        EXPECT_EQ(left[4].h, 0);
        EXPECT_EQ(left[4].v, c.pointY) << c.width << "x" << c.height;
        EXPECT_EQ(left[5].h, left[0].h);
        const SLine right = platform::RightTagLine(r);
        EXPECT_EQ(right[1].h, c.width - c.depth);
        EXPECT_EQ(right[2].v, c.pointY);
    }
}

TEST(Shapes, ClipsThePortToEachShapeUntilTheGuardEnds) {
    struct Case {
        const char* name;
        std::function<void(StClipRgnState&)> clip;
        Probe cutOff; // inside the box, outside the shape
    };
    const std::vector<Case> clips = {
        {"rounded", [](StClipRgnState& s) { kBox.ClipRounded(20, s); }, {11, 11}},
        {"oval", [](StClipRgnState& s) { kBox.ClipOval(s); }, {11, 11}},
        {"diamond", [](StClipRgnState& s) { kBox.ClipDiamond(s); }, {88, 12}},
        {"left tag", [](StClipRgnState& s) { kBox.ClipLeftTag(s); }, {11, 11}},
        {"right tag", [](StClipRgnState& s) { kBox.ClipRightTag(s); }, {88, 12}},
    };
    const SRect all(0, 0, 100, 80);
    for (const Case& c : clips) {
        TestPort port;
        {
            StClipRgnState state;
            c.clip(state);
            all.Paint();
            EXPECT_EQ(port.At(50, 40), kBlack) << c.name;
            EXPECT_EQ(port.At(c.cutOff.x, c.cutOff.y), kWhite) << c.name;
            EXPECT_EQ(port.At(5, 40), kWhite) << c.name;
        }
        all.Paint();
        EXPECT_EQ(port.At(c.cutOff.x, c.cutOff.y), kBlack) << c.name;
    }
}

TEST(Shapes, LeavesThePortClipAloneForContextClips) {
    TestPort port;
    QuickdrawDC qd;
    kBox.ClipRounded(&qd, 20);
    kBox.ClipOval(&qd);
    kBox.ClipDiamond(&qd);
    kBox.ClipLeftTag(&qd);
    kBox.FrameDiamond(&qd);
    kBox.FrameLeftTag(&qd);
    EXPECT_TRUE(AllWhite([&](int x, int y) { return port.At(x, y); }, 100, 80));
    SRect(0, 0, 100, 80).Paint();
    EXPECT_EQ(port.At(0, 0), kBlack);
}

TEST(Shapes, ClipsAFractionalContextUntilItsStateIsRestored) {
    TestContext t;
    t.dc.Save();
    kBox.ClipOval(&t.dc);
    SRect(0, 0, 100, 80).Fill(&t.dc, kRed, 1.0);
    EXPECT_EQ(t.At(50, 40).g, 0);
    EXPECT_EQ(t.At(12, 12), kWhite);
    t.dc.Restore();
    SRect(0, 0, 100, 80).Fill(&t.dc, kBlue, 1.0);
    EXPECT_EQ(t.At(12, 12).b, 255);
    EXPECT_EQ(t.At(12, 12).r, 0);
}

TEST(Shapes, StrokesOutlinesOnAFractionalContext) {
    TestContext t;
    t.dc.PenSize(2);
    kBlue.Stroke(&t.dc);
    kBox.FrameDiamond(&t.dc);
    EXPECT_LT(t.At(50, 10).r, 128);
    EXPECT_EQ(t.At(50, 40), kWhite);
    TestContext tag;
    tag.dc.PenSize(2);
    kBlue.Stroke(&tag.dc);
    kBox.FrameLeftTag(&tag.dc);
    EXPECT_LT(tag.At(89, 40).r, 128); // the right edge
    EXPECT_EQ(tag.At(50, 40), kWhite);
}
