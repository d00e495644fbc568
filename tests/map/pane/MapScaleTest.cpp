/*
 * Checks how a zoom setting becomes a scale, first on MapScale alone and then through a pane that
 * counts its layouts. A setting picks a point on a curve between the policy's minimum and standard
 * scale and beyond, while a temporary scale overrides the result until it is ended. The pane tests
 * set the counter to zero just before the calls they measure.
 */
#include "map/pane/MapScale.h"
#include "map/pane/CMapPane.h"
#include "map/pane/PaneFixture.h"
#include "map/render/MapLayoutPolicy.h"
#include "map/render/Scalable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The two scales lie 30 apart, the distance used in the expected values.
struct Range : Scalable {
    double MinScale() const override { return 6.0; }
    double StandardScale() const override { return 36.0; }
};

struct CountingPane : MapPane {
    int layouts = 0;
    using MapPane::MapPane;
    // Layout is virtual, so layouts that the pane starts from within its own methods are counted
    // too.
    void Layout(bool printing) override {
        ++layouts;
        MapPane::Layout(printing);
    }
};

// A layout whose scale range is so narrow that one step moves it by less than 0.1.
struct NarrowPolicy : MapLayoutPolicy {
    NarrowPolicy() : MapLayoutPolicy(6) {}
    double MinScale() const override { return 1.0; }
    double StandardScale() const override { return 1.01; }
};

using Zoom = PaneTestOf<CountingPane>;

} // namespace

TEST(MapScale, StepsRunFromTheMinimumPastTheStandardScale) {
    Range range;
    const double distance = 30.0;
    // The curve is minimum + distance * (setting / 5) ^ 1.5. Setting 5 gives the standard scale,
    // and 9 gives 1.8 ^ 1.5 = 2.415 distances, about 78.4.
    struct Case {
        int setting;
        double expected;
    } cases[] = {
        {-1, 6.0},                       // below the steps: the minimum, never not-a-number
        {-7, 6.0},                       //
        {0, 6.0},                        //
        {1, 6.0 + 0.0894427 * distance}, // a fifth of the way, to the power 1.5
        {5, 36.0},                       //
        {9, 6.0 + 2.4149534 * distance}, //
    };
    for (const Case& c : cases) {
        MapScale scale(&range, c.setting);
        EXPECT_NEAR(scale.Scale(), c.expected, 1e-4) << c.setting;
        EXPECT_NEAR(scale.RelativeScale(), c.expected / 36.0, 1e-6) << c.setting;
        EXPECT_FALSE(std::isnan(scale.Scale()));
    }
    // Without a policy the standard scale is 1 and the minimum 0.
    EXPECT_DOUBLE_EQ(MapScale(nullptr, 5).Scale(), 1.0);
    EXPECT_DOUBLE_EQ(MapScale(nullptr, -2).Scale(), 0.0);
}

TEST(MapScale, ATemporaryScaleHoldsUntilItEnds) {
    Range range;
    MapScale scale(&range, 5);
    scale.SetTemporaryScale(2.5);
    // The new setting is stored but stays hidden behind the temporary scale; it shows once that
    // ends.
    scale.Set(9);
    EXPECT_DOUBLE_EQ(scale.Scale(), 2.5);
    EXPECT_DOUBLE_EQ(scale.Scale(2.0), 5.0);
    EXPECT_EQ(scale.Scale(SPoint(4, 10)), SPoint(10, 25));
    scale.EndTemporaryScale();
    EXPECT_NEAR(scale.Scale(), 6.0 + 2.4149534 * 30.0, 1e-4);
}

TEST_F(Zoom, OnlyAChangeOfATenthLaysOut) {
    pane->layouts = 0;
    // The pane already stands at 5, so the scale does not move.
    pane->SetScale(5, true);
    EXPECT_EQ(pane->layouts, 0);
    pane->SetScale(6, true);
    EXPECT_EQ(pane->GetScaleSetting(), 6);
    EXPECT_GT(pane->layouts, 0);
    // On a narrow range a step moves the scale by a hundredth: stored, not laid out.
    pane->SetLayoutPolicy(new NarrowPolicy);
    // Cleared after the policy is set, so a layout caused by that change is not counted. From 6 to
    // 7 the scale then goes only from about 1.013 to 1.017.
    pane->layouts = 0;
    pane->SetScale(7, true);
    EXPECT_EQ(pane->GetScaleSetting(), 7);
    EXPECT_EQ(pane->layouts, 0);
}

TEST_F(Zoom, SettingsAreHeldToTheSteps) {
    pane->SetScale(12, false);
    EXPECT_EQ(pane->GetScaleSetting(), 9);
    pane->SetScale(-3, false);
    EXPECT_EQ(pane->GetScaleSetting(), 0);
    EXPECT_DOUBLE_EQ(pane->GetScale(), pane->GetLayoutPolicy()->MinScale());
}

TEST_F(Zoom, ATemporaryScaleLaysOutAndEndsAtTheSetting) {
    const double standard = pane->GetScale();
    pane->layouts = 0;
    pane->TemporaryScale(12.0);
    EXPECT_DOUBLE_EQ(pane->GetScale(), 12.0);
    pane->EndTemporaryScale();
    EXPECT_DOUBLE_EQ(pane->GetScale(), standard);
    // One layout for entering the temporary scale and one for leaving it.
    EXPECT_EQ(pane->layouts, 2);
}
