/*
 * Tests lines, sampled curves and polygons, both the numbers they compute and the pixels they
 * paint. For a curve, control points are placed between two ends, a count of samples is chosen
 * from the distance, and the curve is then sampled into the line's own points. The steps are
 * checked singly and then together through Bezier. Polygons keep whole and fractional vertices
 * side by side, and painting on a context makes use of the fractions.
 */
#include "platform/SLine.h"
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"
#include "platform/SPolygon.h"
#include "platform/SRect.h"
#include "support/TestPort.h"
#include "toolbox/framework/LPane.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Takes the horizontal coordinate first, as the tests write it, and swaps the two because a Point
// stores the vertical one first.
Point P(SInt16 h, SInt16 v) { return Point{v, h}; }
void ExpectPoint(Point p, SInt16 h, SInt16 v) {
    EXPECT_EQ(p.h, h);
    EXPECT_EQ(p.v, v);
}
} // namespace

TEST(SLine, KeepsTwoPointsWhateverTheCount) {
    SLine line;
    line.SetPoints(1);
    EXPECT_EQ(line.Count(), 1);
    // Count says 1, but a second point can still be read: there is room for two whatever the
    // count.
    ExpectPoint(line[1], 0, 0);
    TestPort port;
    // A line of one point must paint nothing, not even a dot at its start.
    line.Draw();
    EXPECT_EQ(port.At(0, 0), TestPort::kWhite);
    line[0] = P(9, 9);
    line.SetPoints(3);
    ExpectPoint(line[0], 9, 9); // kept
    ExpectPoint(line[2], 0, 0); // added
}

TEST(SLine, DrawsWithTheColourAndASquarePen) {
    TestPort port;
    SLine(5, 5, 5, 20).Draw(PColor(0xFFFF, 0, 0), 3);
    // The pen hangs to the right of and below the point it follows. With size 3, a line down
    // column 5 from row 5 to 20 covers columns 5 to 7 and rows 5 to 22, so column 8 stays white.
    EXPECT_EQ(port.At(7, 22), (toolbox::RGBA8{255, 0, 0, 255}));
    EXPECT_EQ(port.At(8, 10), TestPort::kWhite);
    EXPECT_EQ(port.port.pen.pnSize.h, 3); // not restored
    SLine::Draw(SInt16(30), SInt16(30), SInt16(40), SInt16(35));
    // Green is 0 in both red and black, so this check finds ink without depending on which colour
    // is in force.
    EXPECT_EQ(port.At(30, 30).g, 0);
    // The pen is still 3 wide from the draw above, so the end at (40, 35) reaches as far as (42,
    // 37).
    EXPECT_EQ(port.At(42, 37).g, 0);
}

TEST(SLine, BoundsItsPoints) {
    SLine line;
    line.SetPoints(3);
    line[0] = P(10, 10);
    line[1] = P(-5, 40);
    line[2] = P(20, 0);
    const SRect b = line.Bounds();
    // Left, top, right and bottom are the smallest and largest coordinates themselves, with
    // nothing added for the pen.
    EXPECT_EQ(b.ToString(), "Rect[ -5 0 20 40]");
    EXPECT_EQ(SLine().Bounds().ToString(), "Rect[ 0 0 0 0]");
}

TEST(SLine, ChoosesStraightOrSampled) {
    // A shared row or column gives a straight line of 2 points at any length. Otherwise the
    // distance decides: 18 across and 24 down is 30, under the threshold of 50, so 2, while 30 and
    // 40 make exactly 50 and give 128 samples.
    struct Case {
        Point p0, p1;
        int threshold;
        int expected;
    } cases[] = {
        {P(10, 10), P(200, 10), 0, 2},                                 // same row
        {P(10, 10), P(10, 200), 0, 2},                                 // same column
        {P(10, 10), P(11, 200), 50, 128}, {P(0, 0), P(18, 24), 50, 2}, // 30 apart
        {P(0, 0), P(30, 40), 50, 128},                                 // exactly the threshold
    };
    SLine line;
    for (const Case& c : cases)
        EXPECT_EQ(line.BezierPoints(c.p0, c.p1, c.threshold), c.expected);
}

TEST(SLine, PlacesControlPointsOnTheInterpolatedLine) {
    SLine line;
    Point out[4];
    line.BezierControlPoints(out, P(0, 0), P(120, 60), 0, 0, 0);
    ExpectPoint(out[0], 0, 0);
    // Both control points lie two thirds of the way across, 120 * 2 / 3 = 80. The first keeps the
    // start's row and the second the end's.
    ExpectPoint(out[1], 80, 0);
    ExpectPoint(out[2], 80, 60);
    ExpectPoint(out[3], 120, 60);
    line.BezierControlPoints(out, P(0, 0), P(120, 60), 1, 1, 0);
    // Here the axes change places: the columns are those of the ends and the row is two thirds of
    // 60.
    ExpectPoint(out[1], 0, 40);
    ExpectPoint(out[2], 120, 40);
    line.BezierControlPoints(out, P(0, 0), P(120, 60), 0, 0, 2); // half way
    ExpectPoint(out[1], 60, 0);
}

TEST(SLine, SamplesTheCurveAtStepsOfOneOverN) {
    SLine line;
    Point ctrl[4] = {P(0, 0), P(0, 100), P(100, 100), P(100, 0)};
    line.CalculateCurve(ctrl, 128);
    ASSERT_EQ(line.Count(), 128);
    ExpectPoint(line[0], 0, 0);
    // The last point is the end itself and not a sample at 127/128, which would still lie on row
    // 2.
    ExpectPoint(line[127], 100, 0);
    ExpectPoint(line[64], 50, 75); // t = 0.5
    SLine empty;
    empty.DrawBezier(nullptr, 0, 0, 0); // no points: nothing, no fault
    empty.CalculateCurve(ctrl, 0);
    EXPECT_EQ(empty.Count(), 0);
    line.Bezier(P(0, 0), P(100, 0), 0, 0, 10, 0);
    EXPECT_EQ(line.Count(), 2);            // same row: straight
    // The control points are filled in even when the line comes out straight.
    ExpectPoint(line.Control()[1], 66, 0); // two thirds, truncated
}

// Every sample lands on the pixel of the curve's point rounded halves away from zero, whatever
// the quadrant and however the control points lie: odd coordinates put many points on halves.
TEST(SLine, RoundsEverySampleToTheNearestPixel) {
    // The third set uses the limits of a 16-bit coordinate, so sums and differences need wider
    // arithmetic. The fourth lies on a straight line.
    const Point cases[][4] = {
        {P(0, 0), P(0, 100), P(100, 100), P(100, 0)},
        {P(-301, 7), P(-3, -999), P(511, 33), P(-17, -1)},
        {P(32767, -32768), P(-32768, 32767), P(1, 1), P(-32768, -32768)},
        {P(5, 5), P(6, 6), P(7, 7), P(8, 8)},
    };
    for (const auto& ctrl : cases) {
        SLine line;
        // CalculateCurve is handed a copy that it could change, since the cases are constant.
        Point copy[4] = {ctrl[0], ctrl[1], ctrl[2], ctrl[3]};
        line.CalculateCurve(copy, SLine::MAX_POINTS);
        ASSERT_EQ(line.Count(), SLine::MAX_POINTS);
        const double step = 1.0 / SLine::MAX_POINTS;
        double t = step;
        // The first and last points are left out: they are the curve's ends, and the last does not
        // follow the even steps.
        for (int i = 1; i < SLine::MAX_POINTS - 1; ++i, t += step) {
            double x[4], y[4];
            for (int k = 0; k < 4; ++k) {
                x[k] = ctrl[k].h;
                y[k] = ctrl[k].v;
            }
            // Each pass mixes neighbouring points at t and leaves one fewer, 4 to 3 to 2 to 1, so
            // x[0] and y[0] end as the curve's point. Working upwards in place is sound because
            // x[j + 1] is read before it is overwritten.
            for (int k = 3; k >= 1; --k)
                for (int j = 0; j < k; ++j) {
                    x[j] = (1 - t) * x[j] + t * x[j + 1];
                    y[j] = (1 - t) * y[j] + t * y[j + 1];
                }
            ExpectPoint(line[i], SInt16(std::round(x[0])), SInt16(std::round(y[0])));
        }
    }
}

TEST(SPolygon, KeepsIntegerAndFractionalVertices) {
    SPolygon poly;
    poly.Add(2.7, -2.7);
    ASSERT_EQ(poly.Count(), 1);
    // The whole coordinates drop the fraction towards zero, so -2.7 becomes -2 and not -3. The
    // fractional vertex keeps the exact values.
    ExpectPoint(poly.Points()[0], 2, -2);
    EXPECT_EQ(poly.GetFPoint(0).x, 2.7);
    EXPECT_EQ(poly.GetFPoint(0).y, -2.7);
    poly.clear();
    EXPECT_EQ(poly.Count(), 0);
    poly.Add(SPoint(5, 6));
    EXPECT_EQ(poly.GetFPoint(0).x, 5);
}

TEST(SPolygon, KnowsWhatItEncloses) {
    SPolygon square;
    for (auto [x, y] : {std::pair{10, 10}, {50, 10}, {50, 50}, {10, 50}})
        square.Add(x, y);
    // No port needs to be current.
    EXPECT_TRUE(square.IsInside(SPoint(30, 30)));
    // A corner at the left and top counts as inside, but a point on the right edge, such as (50,
    // 30), does not. Neighbouring shapes thus need not both claim a shared edge.
    EXPECT_TRUE(square.IsInside(SPoint(10, 10)));
    EXPECT_FALSE(square.IsInside(SPoint(50, 30)));
    EXPECT_FALSE(square.IsInside(SPoint(500, 30)));
    EXPECT_FALSE(SPolygon().IsInside(SPoint(0, 0)));

    LPane pane;
    square.Refresh(&pane);
    EXPECT_EQ(pane.GetRefreshCount(), 1u);
    // The area refreshed is the box around the vertices.
    EXPECT_EQ(SRect(pane.GetLastRefreshedArea()).ToString(), "Rect[ 10 10 50 50]");
}

TEST(SPolygon, PaintsOnlyWithThreeVertices) {
    TestPort port;
    SPolygon poly;
    poly.Add(10, 10);
    poly.Add(40, 40);
    poly.Paint();
    EXPECT_EQ(port.At(10, 10), TestPort::kWhite);
    poly.Add(10, 40);
    poly.Paint();
    // The triangle fills the part below the diagonal from (10, 10) to (40, 40), so (12, 35) is
    // inside and (35, 12) is across the diagonal.
    EXPECT_EQ(port.At(12, 35), TestPort::kBlack);
    EXPECT_EQ(port.At(35, 12), TestPort::kWhite);
}

TEST(SPolygon, FillsFractionalVerticesOnAContext) {
    CGContext* cg = CGContext::CreateBitmap(20, 20);
    {
        QuartzDC dc(cg);
        SPolygon().Paint(&dc); // nothing, no fault
        SPolygon poly;
        poly.Add(0, 0);
        poly.Add(10.5, 0);
        poly.Add(10.5, 20);
        poly.Add(0, 20);
        PColor::Black().Fill(&dc);
        poly.Paint(&dc);
    }
    // The bitmap starts clear, so alpha alone shows the coverage. A right edge at 10.5 covers
    // column 9 fully, column 10 by half and column 11 not at all.
    EXPECT_EQ(cg->GetCanvas().PixelAt(9, 10).a, 255);
    EXPECT_NEAR(cg->GetCanvas().PixelAt(10, 10).a, 128, 2); // half a pixel covered
    EXPECT_EQ(cg->GetCanvas().PixelAt(11, 10).a, 0);
    CGContextRelease(cg);
}
