/*
 * Checks a status line by the pixels it leaves and by the colours it strokes. RecordedStatus
 * replaces the drawing context with one over its own image, so DrawSelf can be called with no
 * window and the result read back through Image. The last test puts a plain StatusText in a real
 * window instead, and follows a change of text from the invalid rectangle to the pixels on the
 * window's port.
 */
#include "map/views/StatusText.h"
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "platform/SRect.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 20;

// A status line that draws into an image the test keeps, and remembers the colours its rule
// and text were stroked in.
struct RecordedStatus : StatusText {
    // Outlives the single contexts, so a second DrawSelf paints over what the first one left.
    std::unique_ptr<CGLayer> layer = std::make_unique<CGLayer>(kWidth, kHeight);
    std::vector<PColor> strokes;

    // Notes the colour and then strokes as usual, so one DrawSelf gives both the list of strokes
    // and the pixels.
    struct Recorder : QuartzDC {
        RecordedStatus* owner;
        Recorder(RecordedStatus* o) : QuartzDC(o->layer.get()), owner(o) {}
        void Stroke(const PColor& c) override {
            owner->strokes.push_back(c);
            QuartzDC::Stroke(c);
        }
    };

    RecordedStatus() : StatusText(2100, Rect{0, 0, kHeight, kWidth}) {}
    std::unique_ptr<DC> MakeContext() override { return std::make_unique<Recorder>(this); }

    const toolbox::Canvas& Image() const { return layer->GetContext()->GetCanvas(); }
    // The leftmost column below the rule with anything darker than white; -1 for none.
    int FirstInkColumn() const {
        // Columns are the outer loop, so the first dark pixel found is the leftmost one. Rows
        // start at 2 to keep the grey rule along the top from counting as ink.
        for (int x = 0; x < kWidth; ++x)
            for (int y = 2; y < kHeight; ++y)
                if (Image().PixelAt(x, y).r < 200)
                    return x;
        return -1;
    }
};

TEST(StatusText, DrawsTheTextFourPixelsInUnderAGreyRule) {
    RecordedStatus status;
    status.Set("Abacus");
    EXPECT_EQ(status.GetText(), "Abacus");
    status.DrawSelf();
    const int ink = status.FirstInkColumn();
    EXPECT_GE(ink, StatusText::kIndent);
    EXPECT_LE(ink, StatusText::kIndent + 3);
    // The rule runs the whole width along the top in the table's fifth grey.
    const UInt8 grey = UInt8(PColor::Gray(StatusText::kRuleGray).Red() >> 8);
    // Both ends and the middle are sampled, so a rule that stopped short of an edge would fail.
    // The tolerance of 24 allows for blending, while equal red and blue keep the colour neutral.
    for (int x : {0, kWidth / 2, kWidth - 1}) {
        const auto pixel = status.Image().PixelAt(x, 0);
        EXPECT_NEAR(pixel.r, grey, 24) << x;
        EXPECT_EQ(pixel.r, pixel.b) << x;
    }
    EXPECT_NE(std::find(status.strokes.begin(), status.strokes.end(),
                        PColor::Gray(StatusText::kRuleGray)),
              status.strokes.end());
}

// Draws a text first and then the empty one into the same image, so the test passes only if
// drawing an empty text also wipes the old letters.
TEST(StatusText, EmptyTextLeavesWhiteUnderTheRule) {
    RecordedStatus status;
    status.Set("something");
    status.DrawSelf();
    status.Set("");
    status.DrawSelf();
    EXPECT_EQ(status.FirstInkColumn(), -1);
    const auto pixel = status.Image().PixelAt(kWidth / 2, kHeight / 2);
    EXPECT_EQ(pixel.r, 255);
    EXPECT_EQ(pixel.a, 255);
}

TEST(StatusText, TextOfThePlatformAndOfNotesShowsAlike) {
    RecordedStatus status;
    status.Set("caf\x8E"); // é among the platform's characters
    EXPECT_EQ(status.GetText(), "café");
    status.SetUTF8("日本");
    EXPECT_EQ(status.GetText(), "日本");
}

TEST(StatusText, SettingTheTextRedrawsItOnItsWindow) {
    LWindow window(1, "", Rect{40, 40, 100, 300}, nullptr);
    auto* status = static_cast<StatusText*>(
        window.AddSubPane(std::make_unique<StatusText>(2100, Rect{40, 0, 60, 240})));
    window.Show();
    window.UpdatePort();
    // A bottom of 0 means nothing is waiting to be redrawn, so the rectangle read after Set comes
    // from Set alone.
    ASSERT_EQ(window.GetInvalidRect().bottom, 0);
    status->Set("typed");
    const Rect invalid = window.GetInvalidRect();
    EXPECT_EQ(invalid.top, 40);
    EXPECT_EQ(invalid.bottom, 60);
    EXPECT_GE(invalid.right, 240);

    // Drawn on the window's own port: the rule along the pane's top, the text inset.
    window.UpdatePort();
    const toolbox::Canvas& port = *window.GetMacPort()->GetCanvas();
    const UInt8 grey = UInt8(PColor::Gray(StatusText::kRuleGray).Red() >> 8);
    EXPECT_NEAR(port.PixelAt(120, 40).r, grey, 24);
    // Row 30 lies above the pane, which starts at row 40, and must stay white.
    EXPECT_EQ(port.PixelAt(120, 30).r, 255);
    int ink = -1;
    // The ink < 0 test ends the outer loop once a column is found, as the break leaves only the
    // inner one. Rows run from 42 to 59, which is the pane without its rule.
    for (int x = 0; x < 240 && ink < 0; ++x)
        for (int y = 42; y < 60; ++y)
            if (port.PixelAt(x, y).r < 200) {
                ink = x;
                break;
            }
    EXPECT_GE(ink, StatusText::kIndent);
    EXPECT_LE(ink, StatusText::kIndent + 3);
}

} // namespace
