/*
 * Checks how Plot turns a container's counted children into values, heights and painted pixels.
 * The tests fill a container, build a Plot from a pattern text and a body rectangle, then read the
 * results back or draw on a bitmap context. Values, Min and Max are read right after construction,
 * but heights only once Draw or Scale has run.
 */
#include "map/render/Plot.h"
#include "support/ConcreteFixture.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using toolbox::RGBA8;

namespace {

constexpr RGBA8 kWhite{255, 255, 255, 255};

// A container whose children carry the plotted "Size".
struct Plots : ConcreteTest {
    CNode* container = Make("container");

    // The shipped colour table is not loaded here; "black" is given by its value.
    Plots() { container->Set("PlotColor", "#000000"); }

    // The order of the list becomes the order of the plotted values, so {1, 3, 2} puts the peak in
    // the middle.
    void Children(std::initializer_list<double> sizes) {
        for (const double size : sizes)
            Make("child", container)->SetDouble("Size", size);
    }
    // Painted in the plot's colour (black at 0.75) or left white.
    static bool Painted(const TestContext& t, int x, int y) { return t.At(x, y).r < 128; }
};

} // namespace

TEST_F(Plots, AreaPlotRunsFromTheLeftEdgeToTheRight) {
    Children({1, 3, 2});
    Plot plot(container, "plot($Size)", SRect(0, 0, 100, 50), PColor::White(), PColor::Black());
    EXPECT_EQ(plot.Values(), (std::vector<double>{1, 3, 2}));
    EXPECT_EQ(plot.Min(), 1);
    EXPECT_EQ(plot.Max(), 3);
    EXPECT_FALSE(plot.Bars());
    TestContext t(100, 50);
    plot.Draw(&t.dc);
    // Draw works the heights out itself, with no call of Scale here. Each is (value - min) / (max
    // - min) times the body height: 2 gives (2 - 1) / (3 - 1) * 50 = 25. They count upward from
    // the bottom, while y counts downward.
    EXPECT_EQ(plot.Heights(), (std::vector<double>{0, 50, 25}));
    // The polygon (0, 50), (50, 0), (100, 25), (100, 50), (0, 50).
    for (const auto& [x, y, in] : std::vector<std::tuple<int, int, bool>>{{50, 2, true},
                                                                          {25, 40, true},
                                                                          {25, 10, false},
                                                                          {75, 20, true},
                                                                          {75, 5, false},
                                                                          {97, 30, true},
                                                                          {97, 20, false},
                                                                          {2, 45, false}})
        EXPECT_EQ(Painted(t, x, y), in) << x << "," << y;
    // Painted at alpha 0.75 over white.
    EXPECT_NEAR(t.At(50, 30).r, 64, 3);
}

TEST_F(Plots, BarGraphBarsTouchAndFillTheWidth) {
    Children({1, 3, 2});
    Plot plot(container, "plot bargraph($Size)", SRect(0, 0, 100, 50), PColor::White(),
              PColor::Black());
    EXPECT_TRUE(plot.Bars());
    TestContext t(100, 50);
    // 100 / 3 puts the inner edges at 33.3 and 66.7, rounded to whole pixels. The probes at 32 and
    // 33, and at 66 and 67, sit on either side of an edge, so a shift of one pixel shows. The
    // smallest value has height 0, which leaves the first bar white.
    plot.Draw(&t.dc);
    // Bars from x = 0, 33, 67 to 100 with tops at 50, 0 and 25.
    for (const auto& [x, y, in] : std::vector<std::tuple<int, int, bool>>{{16, 45, false},
                                                                          {32, 2, false},
                                                                          {33, 2, true},
                                                                          {66, 2, true},
                                                                          {67, 20, false},
                                                                          {67, 30, true},
                                                                          {99, 30, true},
                                                                          {99, 20, false}})
        EXPECT_EQ(Painted(t, x, y), in) << x << "," << y;
}

TEST_F(Plots, MinimumAndMaximumCutTheValues) {
    Children({5, 15, -5});
    Plot plot(container, "plot($Size, 0, 10)", SRect(0, 0, 100, 50), PColor::White(),
              PColor::Black());
    EXPECT_EQ(plot.Min(), 0);
    EXPECT_EQ(plot.Max(), 10);
    // Scale works out the heights without a context. 15 and -5 are cut to the limits 10 and 0,
    // giving 50 and 0, while 5 gives 5 / 10 * 50 = 25.
    plot.Scale();
    EXPECT_EQ(plot.Heights(), (std::vector<double>{25, 50, 0}));

    // The minimum alone, from an expression of the note itself.
    container->SetDouble("Size", -5);
    Plot low(container, "plot($Size,$Size)", SRect(0, 0, 100, 50), PColor::White(),
             PColor::Black());
    EXPECT_EQ(low.Min(), -5);
    // Without a third argument the maximum still comes from the children, here 15.
    EXPECT_EQ(low.Max(), 15);
}

TEST_F(Plots, DegenerateValuesDrawNothingOrFlat) {
    // Equal values: a range of 1 and every height 0.
    Children({4, 4, 4});
    Plot same(container, "plot($Size)", SRect(0, 0, 100, 50), PColor::White(), PColor::Black());
    same.Scale();
    // With max - min = 0 the division would have no result; the range of 1 makes it (4 - 4) / 1 *
    // 50 = 0.
    EXPECT_EQ(same.Heights(), (std::vector<double>{0, 0, 0}));

    // No argument text, or no parentheses at all: every value is 0.
    for (const char* pattern : {"plot()", "plot"}) {
        Plot empty(container, pattern, SRect(0, 0, 100, 50), PColor::White(), PColor::Black());
        EXPECT_EQ(empty.Values(), (std::vector<double>{0, 0, 0})) << pattern;
    }

    // A body 2 high draws nothing.
    TestContext flat(100, 50);
    Plot low(container, "plot(1)", SRect(0, 0, 100, 2), PColor::White(), PColor::Black());
    low.Draw(&flat.dc);
    EXPECT_EQ(flat.At(50, 1), kWhite);
}

TEST_F(Plots, OnlyCountedChildrenArePlotted) {
    Make("a", container)->SetDouble("Size", 1);
    // The adornment and the separator get 9, larger than the sizes that count, so either one
    // slipping in would show in the values.
    Adorn(container, 0, 0, 1, 1)->SetDouble("Size", 9);
    CNode* separator = Make("separator", container);
    separator->SetBoolean("Separator", true);
    separator->SetDouble("Size", 9);
    Make("b", container)->SetDouble("Size", 3);
    Plot plot(container, "plot($Size)", SRect(0, 0, 100, 50), PColor::White(), PColor::Black());
    EXPECT_EQ(plot.Points(), 2);
    EXPECT_EQ(plot.Values(), (std::vector<double>{1, 3}));

    // One counted child: nothing is drawn.
    CNode* single = Make("single");
    Make("only", single)->SetDouble("Size", 5);
    Plot one(single, "plot($Size)", SRect(0, 0, 100, 50), PColor::White(), PColor::Black());
    EXPECT_EQ(one.Points(), 1);
    TestContext t(100, 50);
    one.Draw(&t.dc);
    for (int y = 0; y < 50; y += 5)
        for (int x = 0; x < 100; x += 5)
            ASSERT_EQ(t.At(x, y), kWhite) << x << "," << y;
}

TEST_F(Plots, PaintsInThePlotColour) {
    Children({1, 2});
    container->Set("PlotColor", "#0000ff");
    // Neither colour passed here is blue, so a blue pixel can only come from the container's
    // PlotColor.
    Plot plot(container, "plot($Size)", SRect(0, 0, 100, 50), PColor::White(), PColor::Black());
    TestContext t(100, 50);
    plot.Draw(&t.dc);
    // The line rises from (0, 50) to (100, 0) and passes x = 90 at y = 5, so this point is well
    // inside the area. Blue at 0.75 over white keeps full blue and leaves red at about 64.
    const RGBA8 c = t.At(90, 45);
    EXPECT_GT(c.b, 200);
    EXPECT_LT(c.r, 128);
}
