#include "foundation/UnicodeString.h"
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"
#include "platform/SFont.h"
#include "platform/SRect.h"
#include "support/TestContext.h"
#include "support/TestPort.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const char* const kFamily = "DejaVu Sans";
const UnicodeString kShort("Short", true);
const UnicodeString kLong("A title long enough to need several lines in a narrow box", true);

bool Ink(toolbox::RGBA8 p) { return p.a > 0 && p.r < 160; }

// The first and last columns with ink between the rows, or (-1, -1).
std::pair<int, int> InkColumns(const std::function<toolbox::RGBA8(int, int)>& at, int width,
                               int top, int bottom) {
    int first = -1, last = -1;
    for (int x = 0; x < width; ++x)
        for (int y = top; y < bottom; ++y)
            if (Ink(at(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

bool InkInRows(const TestPort& port, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < port.canvas->Width(); ++x)
            if (Ink(port.At(x, y)))
                return true;
    return false;
}

// A context with a font selected at the size.
struct FontContext : TestContext {
    explicit FontContext(int size, int width = 200, int height = 80) : TestContext(width, height) {
        SFont font{std::string(kFamily)};
        font.Use(&dc, size);
        PColor::Black().Fill(&dc);
    }
};

} // namespace

TEST(TextInRect, NeedsMoreHeightForLongerTextInTheSameWidth) {
    FontContext t(12);
    const SRect box(0, 0, 120, 10);
    const int one = box.NeededHeight(&t.dc, kShort);
    const int many = box.NeededHeight(&t.dc, kLong);
    EXPECT_GT(one, 10);
    EXPECT_LT(one, 20); // one line of a 12-point font
    EXPECT_GE(many, 3 * one - 2);
    EXPECT_EQ(SRect(0, 0, 1000, 10).NeededHeight(&t.dc, kLong), one); // fits one line

    EXPECT_EQ(box.NeededHeight(&t.dc, UnicodeString()), 0);
    EXPECT_EQ(SRect(0, 0, 49, 33).NeededHeight(&t.dc, kLong), 33); // too narrow to measure
    EXPECT_GT(SRect(0, 0, 50, 33).NeededHeight(&t.dc, kLong), 33);
    // Measuring draws nothing and leaves the context as it was.
    EXPECT_EQ(t.cg()->TextDrawingMode(), kCGTextFill);
    EXPECT_EQ(InkColumns([&](int x, int y) { return t.At(x, y); }, 200, 0, 80).first, -1);
}

TEST(TextInRect, MeasuresOnThePortThroughAContextOfItsOwn) {
    TestPort port;
    QuickdrawDC qd;
    TestContext fresh; // nothing selected, as on the scratch context
    const SRect box(0, 0, 120, 10);
    EXPECT_EQ(box.NeededHeight(&qd, kLong), box.NeededHeight(&fresh.dc, kLong));
    EXPECT_GT(box.NeededHeight(&qd, kLong), 30);
    EXPECT_EQ(box.Measure(&qd, kLong), 0);
}

TEST(TextInRect, FontsNeedHeightAtTheirOwnSize) {
    SFont small{std::string(kFamily)}, large{std::string(kFamily)};
    small.Size(12);
    large.Size(24);
    const SRect box(0, 0, 150, 10);
    const int h12 = small.NeededHeight(kLong, box);
    const int h24 = large.NeededHeight(kLong, box);
    EXPECT_GT(h12, 30);
    EXPECT_GT(h24, 2 * h12);
    EXPECT_FALSE(small.FontInstalled()); // the font itself is left as it was
}

TEST(TextInRect, MeasuresWidthsOfUnicodeText) {
    FontContext t(20);
    const SRect box(0, 0, 10, 10);
    EXPECT_EQ(box.Measure(&t.dc, UnicodeString()), 0);
    const int plain = box.Measure(&t.dc, UnicodeString("eeee", true));
    EXPECT_GT(plain, 30);
    // Accented letters count as the letters they are, not as their bytes.
    EXPECT_NEAR(box.Measure(&t.dc, UnicodeString("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true)), plain,
                2);
    EXPECT_GT(box.Measure(&t.dc, UnicodeString("eeeeeeee", true)), plain + 20);
}

TEST(TextInRect, PlacesOneLineByItsJustification) {
    const SRect box(20, 10, 180, 40);
    auto columns = [&](int just) {
        FontContext t(16);
        box.DrawLine(&t.dc, UnicodeString("Centre", true), just);
        return InkColumns([&](int x, int y) { return t.At(x, y); }, 200, 0, 80);
    };
    const auto left = columns(0), centre = columns(1), right = columns(-1);
    ASSERT_GE(left.first, 0);
    EXPECT_LT(left.first, 24);
    EXPECT_GT(right.second, 175);
    EXPECT_LE(right.second, 180);
    EXPECT_NEAR(centre.first - 20, 180 - centre.second, 3);

    // A line too long for the box is cut at its right edge.
    FontContext t(16);
    box.DrawLine(&t.dc, UnicodeString(std::string(60, 'W'), true), 0);
    const auto cut = InkColumns([&](int x, int y) { return t.At(x, y); }, 200, 0, 80);
    EXPECT_LE(cut.second, 179); // the text would run to the canvas's edge
    EXPECT_GE(cut.second, 175);
}

TEST(TextInRect, WrapsUnicodeTextAndAlignsEachLine) {
    const SRect box(10, 5, 150, 75);
    FontContext left(12), right(12);
    box.Draw(&left.dc, kLong, 0, nullptr);
    box.Draw(&right.dc, kLong, -1, nullptr);
    auto at = [](TestContext& t) { return [&t](int x, int y) { return t.At(x, y); }; };
    const auto l = InkColumns(at(left), 200, 0, 80);
    const auto r = InkColumns(at(right), 200, 0, 80);
    EXPECT_LT(l.first, 14);
    EXPECT_LT(l.second, 150);
    EXPECT_GT(r.second, 145);
    EXPECT_GT(r.first, l.first);
    // Lines below the first.
    EXPECT_GE(InkColumns(at(left), 200, 40, 75).first, 0);
    FontContext empty(12);
    box.Draw(&empty.dc, UnicodeString(), 0, nullptr);
    EXPECT_EQ(InkColumns(at(empty), 200, 0, 80).first, -1);
}

TEST(TextInRect, WrapsEightBitTextOnAPaneContextIntoItsPort) {
    LWindow window(1, "w", Rect{0, 0, 80, 200}, nullptr);
    LPane* pane = window.AddSubPane(std::make_unique<LPane>(1, Rect{0, 0, 80, 200}));
    toolbox::Canvas* canvas = window.GetMacPort()->GetCanvas();
    StGrafPortSaver saver(window.GetMacPort());
    TextFont(0);
    TextSize(12);
    {
        QuartzDC dc(pane);
        SRect(10, 10, 100, 70).Draw(&dc, std::string("Wrapped text in the window's port"), 0);
    }
    const auto ink = InkColumns([&](int x, int y) { return canvas->PixelAt(x, y); }, 200, 0, 80);
    EXPECT_GE(ink.first, 10);
    EXPECT_LT(ink.second, 100);
    // The port's clip was only narrowed for the text.
    SRect(150, 70, 160, 80).Paint();
    EXPECT_EQ(canvas->PixelAt(155, 75), TestPort::kBlack);
}

TEST(TextInRect, DrawsOnThePortOnlyLinesWhoseBaselinesFit) {
    FontInfo info;
    {
        TestPort probe;
        TextFont(0);
        TextSize(12);
        GetFontInfo(&info);
    }
    const int lineHeight = info.ascent + info.descent + info.leading;
    const std::string text = "HHHH HHHH HHHH HHHH";
    for (const int extra : {-1, 0}) {
        TestPort port(200, 100);
        TextFont(0);
        TextSize(12);
        const int height = info.ascent + lineHeight + extra; // the second baseline: bottom + 1
        SRect(0, 0, 60, height).Draw(text, 0);
        EXPECT_TRUE(InkInRows(port, 0, info.ascent));
        EXPECT_EQ(InkInRows(port, info.ascent + info.descent, height), extra == 0) << extra;
        EXPECT_FALSE(InkInRows(port, height, 100));
    }
}

TEST(TextInRect, DrawsOneLineOnThePortUnclippedAndAtMost255Characters) {
    TestPort port(200, 40);
    TextFont(0);
    TextSize(9);
    const SRect box(10, 5, 60, 30);
    box.DrawLine(std::string(300, 'i'), 0);
    Point pen;
    GetPen(&pen);
    const std::string kept(255, 'i');
    EXPECT_EQ(pen.h, 10 + TextWidth(kept.data(), 0, 255));
    EXPECT_TRUE(InkInRows(port, 0, 40));
    EXPECT_TRUE(Ink(port.At(10, 12)) || Ink(port.At(11, 12)) || Ink(port.At(12, 12)));
    EXPECT_GT(InkColumns([&](int x, int y) { return port.At(x, y); }, 200, 0, 40).second, 60);

    const std::string word = "ii";
    const int width = TextWidth(word.data(), 0, 2);
    box.DrawLine(word, -1);
    GetPen(&pen);
    EXPECT_EQ(pen.h, 60); // against the right edge
    box.DrawLine(word, 1);
    GetPen(&pen);
    EXPECT_EQ(pen.h, 10 + (50 - width) / 2 + width);
}
