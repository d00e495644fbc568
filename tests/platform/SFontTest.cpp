/*
 * Covers how a font object turns a name, a number or a theme font into a family, selects it for
 * drawing and measures text with it. An unknown name is not settled on the fallback until the font
 * is asked for its number or used. Use without a context, and the measuring calls, work on the
 * current port, so those tests set up a TestPort first. With a context, the family and size go to
 * that context instead. Drawn text is judged by counting dark pixels in chosen areas, which
 * tolerates small differences in glyph shapes.
 */
#include "platform/SFont.h"
#include "foundation/UnicodeString.h"
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"
#include "platform/SRect.h"
#include "support/TestContext.h"
#include "support/TestPort.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/ThemeFont.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

namespace {
const char* const kInstalled = "DejaVu Sans"; // the project's own font package
const char* const kMissing = "No Such Family Anywhere";

UnicodeString Text(const char* s) { return UnicodeString(s, true); }
} // namespace

TEST(SFont, StartsAsTheApplicationFontAtTwelve) {
    SFont font;
    EXPECT_EQ(font.Get(), 1u);
    EXPECT_EQ(font.GetSize(), 12);
    EXPECT_EQ(font.GetStyle().tsFont, 1);
    EXPECT_EQ(font.GetStyle().tsSize, 12);
}

TEST(SFont, NumbersFamiliesStably) {
    SFont helvetica(21ul);
    EXPECT_EQ(helvetica.Name(), "Helvetica");
    EXPECT_EQ(SFont(1ul).Name(), "Lucida Grande");
    // An unknown number has an empty name. It is not replaced by a fallback as an unknown name is.
    EXPECT_EQ(SFont(9999ul).Name(), "");

    // An installed family's number comes from its name, and names it back.
    SFont installed{std::string(kInstalled)};
    const unsigned long n = installed.Get();
    // 1024 is the number unknown names settle on, so a number above it shows that the family was
    // really found.
    EXPECT_GT(n, 1024u);
    EXPECT_EQ(installed.Name(), kInstalled);
    // This object was given only the number, so the name has to be recovered from the number
    // alone.
    EXPECT_EQ(SFont(n).Name(), kInstalled);
    EXPECT_EQ(n, static_cast<unsigned long>(toolbox::FontCatalog::DerivedNumber(kInstalled)))
        << "unless another installed family took the number first";
    // Family names match whatever their case, and both spellings share one number.
    EXPECT_EQ(SFont(std::string("dejavu sans")).Get(), n);
}

TEST(SFont, SettlesAnUnknownNameOnTheFallback) {
    SFont missing{std::string(kMissing)};
    EXPECT_EQ(missing.Get(), 1024u);
    CGContext* cg = CGContext::CreateBitmap(10, 10);
    {
        // The inner block ends this object's life before the bitmap under it is released.
        QuartzDC dc(cg);
        missing.Use(&dc, 12);
        EXPECT_EQ(dc.Font(), "Lucida Grande");
        EXPECT_EQ(dc.TextSize(), 12);
        EXPECT_EQ(cg->SelectedFont(), "Lucida Grande");
        // Something was selected, but not the family asked for: the fallback does not count as
        // installed.
        EXPECT_FALSE(missing.FontInstalled());

        SFont installed{std::string(kInstalled)};
        installed.Use(&dc, 0);
        EXPECT_TRUE(installed.FontInstalled());
        // The context is given the face's name without the space, while the font object keeps the
        // family name "DejaVu Sans".
        EXPECT_EQ(dc.Font(), "DejaVuSans");
        EXPECT_EQ(dc.TextSize(), 0); // size 0 selected as it stands
        EXPECT_EQ(cg->TextDrawingMode(), kCGTextFill);
        EXPECT_FALSE(SFont(installed).FontInstalled()); // a copy starts not installed
        SFont assigned;
        assigned = installed;
        EXPECT_FALSE(assigned.FontInstalled());
        // Assignment carries the family over even though the installed flag starts afresh.
        EXPECT_EQ(assigned.Get(), installed.Get());
    }
    CGContextRelease(cg);
}

TEST(SFont, SelectsOnThePortLeavingSizeZeroAlone) {
    TestPort port;
    // A size unlike the font's own 12 is put on the port first. Otherwise the check for 18 could
    // not tell a size left alone from one that was set.
    TextSize(18);
    SFont font(22ul);
    QuickdrawDC qd;
    font.Use(&qd, 0);
    EXPECT_EQ(port.port.txFont, 22);
    EXPECT_EQ(port.port.txSize, 18);
    font.Use(&qd, 9);
    EXPECT_EQ(port.port.txSize, 9);
    EXPECT_EQ(font.GetSize(), 9);
    // The style reaches the current port at once, with no further call to Use, and Plain takes it
    // off in the same way.
    font.SetStyle(bold);
    EXPECT_EQ(port.port.txFace, bold);
    font.Plain();
    EXPECT_EQ(port.port.txFace, 0);
}

TEST(SFont, TakesTheThemeFamilyAtSizeTwelve) {
    std::string name;
    SInt16 size = 0;
    Style style = 0;
    ASSERT_EQ(GetThemeFont(kThemeSmallSystemFont, name, size, style), noErr);
    // A condition for the test to mean anything: if the theme's size were 12, the next check could
    // not show that it is ignored.
    EXPECT_NE(size, 12);
    SFont theme = SFont::ForTheme(kThemeSmallSystemFont);
    EXPECT_EQ(theme.GetSize(), 12);
    // Called for its effect and not its result: the number is settled before the name is read.
    theme.Get();
    EXPECT_EQ(theme.Name(), toolbox::FontCatalog::Get().SansFamily());
    // An unknown theme font gives number 1, the application font, and not the 1024 of an unknown
    // name.
    EXPECT_EQ(SFont::ForTheme(9999).Get(), 1u);
}

TEST(SFont, MeasuresInThePortsFont) {
    TestPort port;
    SFont font{std::string(kInstalled)};
    // Measuring depends on what the port has selected, so the font must be used before it is
    // measured.
    font.Use(12);
    const int shortWidth = font.NeededWidth(Text("Note"));
    const int longWidth = font.NeededWidth(Text("Note with a longer name"));
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(longWidth, shortWidth);
    EXPECT_EQ(font.NeededWidth(Text("")), 0);
    // Read at size 12 and kept, because the next Use changes what the same calls answer.
    const int ascent12 = font.Ascent(), descent12 = font.Descent();
    font.Use(24);
    EXPECT_GT(font.Ascent(), ascent12);
    EXPECT_GT(font.Descent(), descent12);
    EXPECT_GE(font.Leading(), 0);

    SFont missing{std::string(kMissing)};
    missing.Use(12);
    EXPECT_GT(missing.NeededWidth(Text("Note")), 0); // falls back, still measures
    EXPECT_GT(missing.Ascent(), 0);
}

TEST(SFont, FindsFacesByFullName) {
    SFont installed{std::string(kInstalled)};
    EXPECT_NE(installed.ATSU(), 0u);
    // The face identifier and the family number are different numberings, so one cannot stand in
    // for the other.
    EXPECT_NE(installed.ATSU(), installed.Get());
    SFont missing{std::string(kMissing)};
    EXPECT_EQ(missing.ATSU(), 0u); // no such face: the number, not yet settled
    // This call changes the object: it settles the missing family on 1024, and ATSU, which gave 0
    // just before, then answers with that number.
    EXPECT_EQ(missing.Get(), 1024u);
    EXPECT_EQ(missing.ATSU(), 1024u);
}

namespace {
// Dark pixels above and below a baseline, within the columns [0, width).
std::pair<int, int> InkAroundBaseline(const toolbox::Canvas& c, int baseline, int width) {
    // A cleared pixel may hold red 0 as well, so the alpha test keeps it from counting as ink. The
    // baseline's own row counts as below: with a baseline of 30, row 29 is above and row 30 is
    // below.
    int above = 0, below = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < width; ++x)
            if (c.PixelAt(x, y).a > 0 && c.PixelAt(x, y).r < 128)
                ++(y < baseline ? above : below);
    return {above, below};
}
} // namespace

TEST(SFont, DrawsTextUprightOnBothKindsOfContext) {
    {
        TestPort port(120, 40);
        SFont font{std::string(kInstalled)};
        font.Use(20);
        MoveTo(2, 30);
        DrawText("HHH", 0, 3);
        const auto [above, below] = InkAroundBaseline(*port.canvas, 30, 120);
        EXPECT_GT(above, 50);
        EXPECT_EQ(below, 0); // capitals stand on the baseline
        Point pen;
        GetPen(&pen);
        // The pen started at 2, and three capitals at size 20 are wider than 20 pixels together,
        // so it must have passed 22.
        EXPECT_GT(pen.h, 2 + 20); // moved along by the text's width
    }
    {
        // A Rect lists top, left, bottom, right, so this window is 120 wide and 40 high, like the
        // port above.
        LWindow window(1, "w", Rect{0, 0, 40, 120}, nullptr);
        LPane* pane = window.AddSubPane(std::make_unique<LPane>(1, Rect{0, 0, 40, 120}));
        QuartzDC dc(pane);
        SFont font{std::string(kInstalled)};
        font.Use(&dc, 20);
        PColor::Black().Fill(&dc);
        // The point is given from the top, as on the port, so the same baseline of 30 serves for
        // counting the ink.
        dc.GetCG()->ShowTextAtPoint(2, 30, "HHH");
        const auto [above, below] = InkAroundBaseline(*window.GetMacPort()->GetCanvas(), 30, 120);
        EXPECT_GT(above, 50);
        EXPECT_LT(below, 6); // anti-aliased edges may just touch the row below
    }
}

// Bold and italic reach a fractional context: the same word inks more in bold, and leans
// in italic, beside the plain word drawn at the same size.
TEST(SFont, CarriesBoldAndItalicOntoAFractionalContext) {
    struct Ink {
        int dark = 0;
        double lean = 0; // how much further right the ink of the top rows lies than the bottom's
    };
    auto draw = [](int face) {
        TestContext t(220, 60);
        SFont font{std::string(kInstalled)};
        font.SetStyle(face);
        font.Use(&t.dc, 28);
        PColor::Black().Fill(&t.dc);
        // Upright strokes carry no slant of their own, so a lean in the result comes from the
        // face.
        SRect(10, 5, 210, 55).Draw(&t.dc, Text("IIII"), 0, nullptr);
        Ink ink;
        // Each starts beyond the opposite end, so the first dark pixel found sets both.
        int top = 60, bottom = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 220; ++x)
                if (t.At(x, y).r < 128) {
                    ++ink.dark;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // Mean column of the dark pixels in a row. A row without ink gives 0 instead of a division
        // by zero.
        auto meanX = [&](int row) {
            double sum = 0;
            int n = 0;
            for (int x = 0; x < 220; ++x)
                if (t.At(x, row).r < 128)
                    sum += x, ++n;
            return n ? sum / n : 0.0;
        };
        // Two rows in from each end, where the strokes are solid, because the outermost rows may
        // be only partly covered.
        ink.lean = meanX(top + 2) - meanX(bottom - 2);
        return ink;
    };
    const Ink plain = draw(normal), heavy = draw(bold), slanted = draw(italic);
    ASSERT_GT(plain.dark, 100);
    // Bold needs over a quarter more ink: with 200 dark pixels in the plain word, more than 250.
    // The assertion above makes sure there is enough ink to compare.
    EXPECT_GT(heavy.dark, plain.dark * 5 / 4);
    EXPECT_LT(std::abs(plain.lean), 1.0);
    EXPECT_GE(slanted.lean, 2.0);
}
