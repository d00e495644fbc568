/*
 * Scrolling is driven through the pane and checked by the scroll position that results. The map's
 * place is kept on the root note as MapScrollX and MapScrollY, in map units, so the tests multiply
 * or divide by the scale to compare it with pixels. Other tests cover autoscrolling near the
 * frame's edges, whose pace is shared between panes and so is run on a frozen clock, and
 * coordinates too large for 16 bits.
 */
#include "map/pane/CMapPane.h"
#include "map/pane/MapScale.h"
#include "map/pane/PaneFixture.h"
#include "platform/SPortPoint.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/sys/Clock.h"
#include "views/Drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// A wide map in the application's pane: notes from 20 units left of the origin to 60 right.
struct Scrolling : PaneTestOf<CMapPane> {
    void SetUp() override {
        Make("west", root, -20, -10);
        Make("east", root, 60, 40);
        PaneTestOf::SetUp();
    }
    // The map point, in pixels from the map's origin, at the frame's centre.
    SPoint Centre() const { return pane->ScrollPosition() - pane->GetOffset() + pane->GetOrigin(); }
    // The largest scroll position that keeps the 400 by 300 frame within the image.
    SPoint Farthest() const {
        SDimension32 image;
        pane->GetImageSize(image);
        return SPoint(image.width - 400, image.height - 300);
    }
};

// A drag whose mouse stands still at a point of the pane.
struct StillDrag : Drag {
    SPoint at;
    explicit StillDrag(SPoint p) : Drag(nullptr, 0), at(p) {}
    SPoint WhereLocal() const override { return at; }
};

} // namespace

TEST_F(Scrolling, TheRememberedPlaceIsReachedOrHeldToTheImage) {
    const double s = pane->GetScale();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::optional<double> x, y; // none: absent
        const char* text;           // stored as text instead, when given
        enum { kCentre, kHome, kFarthest } where;
        SPoint centre;
    } cases[] = {
        {"absent", std::nullopt, std::nullopt, nullptr, Case::kCentre, SPoint(0, 0)},
        {"inside", 12.5, 3.0, nullptr, Case::kCentre, SPoint(int(12.5 * s), int(3.0 * s))},
        {"far left", -40.0, -40.0, nullptr, Case::kHome, {}},
        {"not a number", nan, nan, nullptr, Case::kHome, {}},
        {"infinite", inf, -inf, nullptr, Case::kHome, {}},
        {"huge", 1e300, 1e300, nullptr, Case::kFarthest, {}},
        {"text", std::nullopt, std::nullopt, "abc", Case::kCentre, SPoint(0, 0)},
    };
    for (const Case& c : cases) {
        // Both are removed first, so a case that sets nothing really finds them absent and not
        // left over from the case before.
        root->Remove("MapScrollX");
        root->Remove("MapScrollY");
        if (c.x)
            root->SetDouble("MapScrollX", *c.x);
        if (c.y)
            root->SetDouble("MapScrollY", *c.y);
        if (c.text) {
            root->Set("MapScrollX", c.text);
            root->Set("MapScrollY", c.text);
        }
        // Kept as text, because a stored NaN read back as a number would not compare equal to
        // itself.
        const std::string storedX = root->GetString("MapScrollX");
        // Moves away from every expected place first, so a call that did nothing could not pass.
        pane->ScrollImageTo(123, 45, false);
        pane->ScrollToRememberedPlace();
        switch (c.where) {
        case Case::kCentre:
            EXPECT_EQ(Centre(), c.centre) << c.what;
            break;
        case Case::kHome:
            // Values that are not finite go to the top left whatever their sign: plus infinity in
            // x does not lead to the right edge, while the finite 1e300 is held to the far corner.
            EXPECT_EQ(pane->ScrollPosition(), SPoint(0, 0)) << c.what;
            break;
        case Case::kFarthest:
            EXPECT_EQ(pane->ScrollPosition(), Farthest()) << c.what;
            break;
        }
        // Going there never rewrites what is stored.
        EXPECT_EQ(root->GetString("MapScrollX"), storedX) << c.what;
    }
}

TEST_F(Scrolling, OnlyTheApplicationsMapRemembersWhereItWasScrolled) {
    pane->ScrollPinnedImageBy(30, 20, true);
    pane->ScrollPinnedImageBy(1, 1, true);
    // Each pinned scroll records where the map stood before it.
    const double s = pane->GetScale();
    // The second scroll moved by one pixel, and the stored place is the one before it. With the
    // centre now at pixel X, the stored value is therefore (X - 1) / s.
    EXPECT_NEAR(root->GetDouble("MapScrollX"), Centre().x / s - 1 / s, 1e-9);
    EXPECT_NEAR(root->GetDouble("MapScrollY"), Centre().y / s - 1 / s, 1e-9);

    // A plain map's layout records nothing.
    MapPane plain(9, Rect{0, 0, 300, 400});
    plain.SetViewer(viewer.get());
    plain.FinishCreateSelf();
    // A marker value no scroll here would record, so any write would show.
    root->SetDouble("MapScrollX", 777);
    plain.ScrollPinnedImageBy(30, 20, true);
    EXPECT_EQ(root->GetDouble("MapScrollX"), 777);
}

TEST_F(Scrolling, AtNoScaleNothingIsRemembered) {
    // The place is stored as pixels divided by the scale, which has no usable result at zero, so
    // the earlier values must stay.
    pane->TemporaryScale(0.0);
    root->SetDouble("MapScrollX", 777);
    root->SetDouble("MapScrollY", 778);
    pane->ScrollPinnedImageBy(5, 5, true);
    EXPECT_EQ(root->GetDouble("MapScrollX"), 777);
    EXPECT_EQ(root->GetDouble("MapScrollY"), 778);
    EXPECT_FALSE(std::isinf(root->GetDouble("MapScrollX")));
    // Recording is switched off before the scale returns, so the last scroll runs at a usable
    // scale and only this flag keeps 777 in place.
    pane->DontRecordScroll(true);
    pane->EndTemporaryScale();
    pane->ScrollPinnedImageBy(5, 5, true);
    EXPECT_EQ(root->GetDouble("MapScrollX"), 777);
}

TEST_F(Scrolling, AutoscrollSpeedsUpTowardsTheEdge) {
    struct Case {
        int inside; // pixels in from the left and top edges
        int step;
    } cases[] = {{15, 0}, {14, -1}, {5, -5}, {0, -7}};
    // The band is 15 pixels deep: at 15 nothing moves and the call returns false, at 14 it moves
    // by 1, and at the edge itself by 7. The point is equally far in from left and top, so both
    // axes take the same step.
    for (const Case& c : cases) {
        pane->ScrollImageTo(500, 500, false);
        const SRect frame = pane->LocalFrame();
        const SPoint at(frame.Left() + c.inside, frame.Top() + c.inside);
        EXPECT_EQ(pane->DoAutoscroll(SLocalPoint(pane, at)), c.step != 0) << c.inside;
        EXPECT_EQ(pane->ScrollPosition(), SPoint(500 + c.step, 500 + c.step)) << c.inside;
    }
    // The far edges scroll the other way.
    pane->ScrollImageTo(500, 500, false);
    // Read again after the scroll, since local points move with the image.
    const SRect frame = pane->LocalFrame();
    EXPECT_TRUE(pane->DoAutoscroll(SLocalPoint(pane, SPoint(frame.Right(), frame.Bottom()))));
    EXPECT_EQ(pane->ScrollPosition(), SPoint(507, 507));
}

TEST_F(Scrolling, AutoscrollStepsAtMostEveryOtherTickAcrossPanes) {
    // With the clock frozen, ticks pass only where the test or the scripted mouse makes them, so
    // the two tick limit can be checked exactly.
    toolbox::Clock::Freeze(5000, 0);
    CMapPane other(9, Rect{0, 0, 300, 400});
    other.SetViewer(viewer.get());
    other.FinishCreateSelf();
    pane->ScrollImageTo(500, 500, false);
    other.ScrollImageTo(500, 500, false);
    const SRect frame = pane->LocalFrame();
    const SPoint edge(frame.Left(), frame.Top() + 100);
    auto& display = toolbox::HeadlessDisplay::Get();
    // Held at the edge for six ticks: the pane keeps scrolling until the release.
    pane->FocusDraw();
    // The pane's top left lies at (40, 40) on the screen, and it is scrolled by 500.
    const UInt32 now = toolbox::Clock::Ticks();
    // Point takes the vertical coordinate first, so this is a point on the pane's left edge, y
    // pixels below its top.
    const auto at = [](int y) { return Point{SInt16(40 + y), SInt16(40)}; };
    display.ScriptMouse({{now, at(100), true},
                         {now + 2, at(101), true},
                         {now + 4, at(102), true},
                         {now + 6, at(102), false}});
    pane->Autoscroll(StillDrag(edge));
    // One step from the edge is 7 pixels and would end at 493, so anything lower proves that
    // several steps were made while the button was held.
    EXPECT_LT(pane->ScrollPosition().x, 500 - 7);

    // Right after, neither this pane nor another steps.
    other.Autoscroll(StillDrag(edge));
    // The other pane has not scrolled yet itself, but the time of the last step is shared, so it
    // must wait as well.
    EXPECT_EQ(other.ScrollPosition(), SPoint(500, 500));
    toolbox::Clock::Advance(2);
    other.Autoscroll(StillDrag(edge));
    // Two ticks later it takes one step of 7 to the left. Being 100 pixels below the top, the
    // point leaves the vertical position alone.
    EXPECT_EQ(other.ScrollPosition(), SPoint(493, 500));
    // The clock is shared by the whole program, so it has to run again for later tests.
    toolbox::Clock::Thaw();
}

TEST_F(Scrolling, PointsBeyondSixteenBitsStayOnTheirSide) {
    pane->ScrollImageTo(0, 0, false);
    // Cut down to 16 bits, 70000 would wrap to 4464 and could land inside the pane. Held to the
    // limits, it stays far to the right, and -70000 stays far above.
    const SPoint far = pane->LocalToPortPoint(SPoint(70000, -70000));
    EXPECT_EQ(far, SPoint(32767, -32768));
    // 40000 would wrap to -25536, on the wrong side. The bound of 30000 leaves room for the pane's
    // own offset below 32767.
    EXPECT_GT(pane->PortToLocalPoint(SPoint(40000, 10)).x, 30000);
    EXPECT_EQ(pane->GlobalToPortPoint(SPoint(-50000, 50000)), SPoint(-32768, 32767));
}
