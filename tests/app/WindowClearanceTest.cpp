// The place a palette or the tip takes beside a document window: below it when there is room,
// then beside it or above it, never over what it must leave clear.

#include "app/WindowClearance.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowClearance, TakesTheFirstPlaceThatMeetsNothingAndFitsTheArea) {
    const Rect area{0, 0, 1000, 1200}; // top, left, bottom, right
    const Rect document{40, 60, 600, 760};
    const Rect below{608, 60, 640, 860}; // a palette already put below the document
    struct Case {
        const char* what;
        SInt16 width, height;
        std::vector<Rect> avoid;
        std::optional<Point> at; // v, h
    } cases[] = {
        {"below the document", 800, 32, {document}, Point{608, 60}},
        {"below what was placed there before", 640, 280, {document, below}, Point{648, 60}},
        {"beside it when too tall for below", 400, 900, {document}, Point{40, 768}},
        {"to its left when the right is full", 50, 900, {Rect{40, 100, 600, 1190}}, Point{40, 42}},
        {"above it when the document fills the bottom",
         600,
         300,
         {Rect{700, 0, 1000, 1200}},
         Point{392, 0}},
        {"none when it cannot fit at all", 1300, 10, {document}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto at = WindowClearance::ClearSpot(c.width, c.height, c.avoid, area);
        ASSERT_EQ(at.has_value(), c.at.has_value()) << c.what;
        if (at) {
            EXPECT_EQ(at->v, c.at->v) << c.what;
            EXPECT_EQ(at->h, c.at->h) << c.what;
        }
    }
}

} // namespace

namespace {

TEST(WindowClearance, AWindowOnAnothersPlaceIsStaggeredWhileItFits) {
    const Rect area{0, 0, 400, 600};
    struct Case {
        const char* what;
        Point at;
        std::vector<Point> taken;
        Point staggered;
    } cases[] = {
        {"a free place stays", {40, 60}, {{40, 80}}, {40, 60}},
        {"one step off one window", {40, 60}, {{40, 60}}, {64, 84}},
        {"two steps off two", {40, 60}, {{40, 60}, {64, 84}}, {88, 108}},
        {"no step past the area", {40, 60}, {{40, 60}, {64, 84}, {88, 108}}, {88, 108}},
    };
    for (const Case& c : cases) {
        const Point at = WindowClearance::Staggered(c.at, 400, 300, c.taken, area);
        EXPECT_EQ(at.v, c.staggered.v) << c.what;
        EXPECT_EQ(at.h, c.staggered.h) << c.what;
    }
}

} // namespace
