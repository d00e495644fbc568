/*
 * Draws with the global QuickDraw calls into small test ports and reads single pixels back. The
 * calls name no port: they act on the current one, which a new TestPort becomes, so a second port
 * in a test takes over the drawing.
 */
#include "support/TestPort.h"

#include <gtest/gtest.h>

TEST(QuickDraw, DragsThePenAlongDiagonalLines) {
    TestPort port;
    PenSize(2, 2);
    MoveTo(10, 10);
    LineTo(20, 15);
    EXPECT_EQ(port.At(10, 10), TestPort::kBlack);
    EXPECT_EQ(port.At(21, 16), TestPort::kBlack); // the pen hangs below and right of the end
    EXPECT_EQ(port.At(22, 16), TestPort::kWhite);
    EXPECT_EQ(port.At(10, 14), TestPort::kWhite);
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen.h, 20);
    PenSize(0, 0);
    LineTo(40, 40); // an empty pen draws nothing
    EXPECT_EQ(port.At(30, 27), TestPort::kWhite);
}

TEST(QuickDraw, ClipsAndMovesTheOrigin) {
    TestPort port;
    // The sides are top, left, bottom, right, and the last two are exclusive: 9 is painted, 10 is
    // not.
    Rect clip{0, 0, 10, 10};
    ClipRect(&clip);
    Rect all{0, 0, 80, 100};
    PaintRect(&all);
    EXPECT_EQ(port.At(9, 9), TestPort::kBlack);
    EXPECT_EQ(port.At(10, 9), TestPort::kWhite);

    TestPort moved;
    // The port's top left pixel is now called (100, 100), so the rectangle covers pixels 0 to 4.
    SetOrigin(100, 100);
    Rect r{100, 100, 105, 105};
    PaintRect(&r);
    EXPECT_EQ(moved.At(0, 0), TestPort::kBlack);
    EXPECT_EQ(moved.At(5, 5), TestPort::kWhite);
}

TEST(QuickDraw, InvertsAndBlendsByMode) {
    TestPort port;
    Rect r{0, 0, 10, 10};
    InvertRect(&r);
    EXPECT_EQ(port.At(5, 5), TestPort::kBlack);
    InvertRect(&r);
    EXPECT_EQ(port.At(5, 5), TestPort::kWhite);

    const RGBColor weight{0xFFFF, 0, 0x8000}; // all of red, none of green, half of blue
    OpColor(&weight);
    PenMode(blend);
    PaintRect(&r);
    // Black is blended into white: red is replaced, green kept, and blue falls to 127.
    EXPECT_EQ(port.At(5, 5), (toolbox::RGBA8{0, 255, 127, 255}));
}

TEST(QuickDraw, DoesNothingWithoutAPort) {
    SetPort(nullptr);
    Rect r{0, 0, 10, 10};
    PaintRect(&r);
    MoveTo(1, 1);
    LineTo(5, 5);
    RGBColor c{1, 2, 3};
    GetForeColor(&c);
    // The colour is cleared even without a port, not left at the caller's 1.
    EXPECT_EQ(c.red, 0);
    EXPECT_EQ(TextWidth("", 0, 0), 0);
}
