/*
 * Draws into offscreens through both routes, the port between BeginDrawing and EndDrawing and a
 * QuartzDC, then copies them to other offscreens and to a window. Drawing uses the coordinates of
 * the offscreen's bounds, while pixels are read back counting from its top-left corner. An
 * offscreen without pixels has to accept the same calls and do nothing.
 */
#include "platform/Offscreen.h"
#include "platform/QuartzDC.h"
#include "platform/Window.h"
#include "support/TestPort.h"
#include "toolbox/framework/LGWorld.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

using toolbox::RGBA8;

namespace {

const RGBA8 kRed{255, 0, 0, 255};

// Takes x and y from the offscreen's own corner, so with bounds starting at (50, 30) the drawn
// point (80, 50) is read as (30, 20). The offscreen must have pixels, since GetMac() is followed
// without a check.
RGBA8 PixelOf(Offscreen& o, int x, int y) {
    return o.GetMac()->GetMacGWorld()->GetCanvas()->PixelAt(x, y);
}

} // namespace

TEST(Offscreen, DrawsInItsOwnCoordinatesOnThePortAndOnAContext) {
    const SRect bounds(50, 30, 90, 60);
    std::unique_ptr<Offscreen> o = Offscreen::Create(bounds);
    EXPECT_EQ(o->Bounds(), bounds);
    ASSERT_NE(o->GetMac(), nullptr);

    // Made after the offscreen so that it is the current port when drawing begins. EndDrawing must
    // make it current again, and it must have caught none of the drawing.
    TestPort outside;
    ASSERT_TRUE(o->BeginDrawing());
    SRect(50, 30, 52, 32).Paint(); // the top-left corner, in the offscreen's coordinates
    o->EndDrawing();
    EXPECT_EQ(GetQDPort(), &outside.port);
    EXPECT_EQ(PixelOf(*o, 0, 0), TestPort::kBlack);
    EXPECT_EQ(PixelOf(*o, 2, 2), TestPort::kWhite);
    EXPECT_EQ(outside.At(0, 0), TestPort::kWhite);

    {
        QuartzDC dc(o.get());
        ASSERT_NE(dc.GetCG(), nullptr);
        // The offset is the top of the bounds.
        EXPECT_EQ(dc.YOffset(), 30);
        SRect(80, 50, 90, 60).Fill(&dc, PColor(0xFFFF, 0, 0), 1.0); // the bottom-right corner
    }
    EXPECT_EQ(PixelOf(*o, 30, 20), kRed);
    EXPECT_EQ(PixelOf(*o, 39, 29), kRed);
    EXPECT_EQ(PixelOf(*o, 29, 19), TestPort::kWhite);
}

TEST(Offscreen, CopiesItselfToOffscreensAndWindows) {
    std::unique_ptr<Offscreen> source = Offscreen::Create(SRect(0, 0, 10, 10));
    {
        QuartzDC dc(source.get());
        SRect(0, 0, 10, 10).Fill(&dc, PColor(0xFFFF, 0, 0), 1.0);
    }
    std::unique_ptr<Offscreen> target = Offscreen::Create(SRect(100, 100, 140, 140));
    // The target starts at 100, so 110 to 130 covers its pixels 10 to 29; 9 and 30 stay white.
    source->Draw(target.get(), SRect(110, 110, 130, 130)); // scaled to twice its size
    EXPECT_EQ(PixelOf(*target, 10, 10), kRed);
    EXPECT_EQ(PixelOf(*target, 29, 29), kRed);
    EXPECT_EQ(PixelOf(*target, 30, 30), TestPort::kWhite);
    EXPECT_EQ(PixelOf(*target, 9, 9), TestPort::kWhite);

    LWindow lwindow(1, "w", Rect{100, 100, 150, 150}, nullptr);
    Window window(&lwindow);
    const UInt32 flushes = lwindow.GetFlushCount();
    source->Draw(&window, SRect(5, 5, 15, 15));
    EXPECT_EQ(lwindow.GetMacPort()->GetCanvas()->PixelAt(5, 5), kRed);
    EXPECT_EQ(lwindow.GetMacPort()->GetCanvas()->PixelAt(15, 15), TestPort::kWhite);
    // Copying to a window also flushes it, exactly once per Draw.
    EXPECT_EQ(lwindow.GetFlushCount(), flushes + 1);
}

TEST(Offscreen, WithoutPixelsDoesNothing) {
    // Left equals right: the bounds are kept, but no pixels are made.
    std::unique_ptr<Offscreen> empty = Offscreen::Create(SRect(10, 10, 10, 40));
    EXPECT_EQ(empty->GetMac(), nullptr);
    EXPECT_EQ(empty->Bounds(), SRect(10, 10, 10, 40));
    EXPECT_FALSE(empty->BeginDrawing());
    // EndDrawing may follow a BeginDrawing that returned false.
    empty->EndDrawing();
    QuartzDC dc(empty.get());
    EXPECT_EQ(dc.GetCG(), nullptr);
    // IsQuartz() stays true even when there is no context, so it cannot stand in for a null check
    // on GetCG().
    EXPECT_TRUE(dc.IsQuartz());

    std::unique_ptr<Offscreen> source = Offscreen::Create(SRect(0, 0, 10, 10));
    source->Draw(empty.get(), SRect(0, 0, 10, 10));
    source->Draw(static_cast<Offscreen*>(nullptr), SRect(0, 0, 10, 10));
    source->Draw(static_cast<Window*>(nullptr), SRect(0, 0, 10, 10));
    empty->Draw(source.get(), SRect(0, 0, 10, 10));
    EXPECT_EQ(PixelOf(*source, 5, 5), TestPort::kWhite);

    // Built directly instead of through Create, an Offscreen has no pixels even though these
    // bounds are not empty.
    Offscreen base(SRect(0, 0, 5, 5));
    EXPECT_FALSE(base.BeginDrawing());
    EXPECT_EQ(base.GetMac(), nullptr);
}
