// The font panel's choices read from its events, the fonts command, and the plain title
// band of the text window.

#include "toolbox/display/FontPanel.h"
#include "model/AliasNode.h"
#include "support/FontChoiceTarget.h"
#include "support/ConcreteFixture.h"
#include "text/FontPanelData.h"
#include "text/FontWindow.h"
#include "text/TitlePane.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"

#include <gtest/gtest.h>

#include <optional>

using toolbox::FontPanelEvent;

namespace {

// Each row leaves out some of the three choices. A missing size falls back to 12 and a missing
// family to 1, and one gap is enough to make the data incomplete. FontName then gives "Lucida
// Grande" even where the family is known, as in the "no size" row.
TEST(FontPanelData, ReadsTheChoiceAndKnowsWhenItIsIncomplete) {
    const SInt16 dejaVu = toolbox::FontCatalog::Get().NumberFor("DejaVu Sans");
    const struct {
        const char* name;
        std::optional<SInt16> family, style, size;
        SInt16 wantFamily, wantSize;
        bool complete;
        std::string fontName;
    } cases[] = {
        {"complete", dejaVu, SInt16(1), SInt16(18), dejaVu, 18, true, "DejaVu Sans"},
        {"no size", dejaVu, SInt16(0), std::nullopt, dejaVu, 12, false, "Lucida Grande"},
        {"no style", dejaVu, std::nullopt, SInt16(9), dejaVu, 9, false, "Lucida Grande"},
        {"nothing", std::nullopt, std::nullopt, std::nullopt, 1, 12, false, "Lucida Grande"},
    };
    for (const auto& c : cases) {
        FontPanelEvent event;
        // A missing choice is left unset, not sent as zero: style 0 is a real choice, as the "no
        // size" row shows by passing it.
        if (c.family)
            event.Set(FontPanelEvent::kFamily, *c.family);
        if (c.style)
            event.Set(FontPanelEvent::kStyle, *c.style);
        if (c.size)
            event.Set(FontPanelEvent::kSize, *c.size);
        event.Set(FontPanelEvent::kColor, RGBColor{0xFFFF, 0, 0});
        const FontPanelData data = FontPanelData::FromEvent(event);
        EXPECT_EQ(data.family, c.wantFamily) << c.name;
        EXPECT_EQ(data.size, c.wantSize) << c.name;
        EXPECT_EQ(data.complete, c.complete) << c.name;
        EXPECT_EQ(data.FontName(), c.fontName) << c.name;
        EXPECT_EQ(data.color.red, 0xFFFF) << c.name;
    }
    // A face id alone gives the family that holds the face.
    const UInt32 face = toolbox::FontCatalog::Get().FaceIdByFullName("DejaVu Sans Bold");
    // Zero would mean that the catalog lacks the face, and the family check below would then say
    // nothing about the lookup.
    ASSERT_NE(face, 0u);
    FontPanelEvent onlyFace;
    onlyFace.Set(FontPanelEvent::kFaceID, face);
    EXPECT_EQ(FontPanelData::FromEvent(onlyFace).family, dejaVu);
}

// Runs the command as a toggle: the first ObeyCommand shows the panel, the last hides it, and in
// between the command's name tells what the next call will do. The steps depend on one another, so
// their order matters.
TEST(FontWindow, ShowsHidesTellsAndPassesChoicesOn) {
    toolbox::HeadlessDisplay::Get().Reset();
    // The cast holds only while the panel in use is the headless one; LastSelection and Send are
    // called through it.
    auto& panel = static_cast<toolbox::HeadlessFontPanel&>(toolbox::FontPanel::Get());
    // The panel is shared by the whole process, so it is hidden first; otherwise the name expected
    // below could be "Hide Fonts" from the start.
    panel.Show(false);
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    EXPECT_FALSE(FontWindow::FindCommandStatus(1241, enabled, usesMark, mark, name));
    ASSERT_TRUE(
        FontWindow::FindCommandStatus(FontWindow::cmd_ShowFonts, enabled, usesMark, mark, name));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(name, "Show Fonts");
    EXPECT_TRUE(FontWindow::ObeyCommand(FontWindow::cmd_ShowFonts, nullptr));
    EXPECT_TRUE(panel.IsVisible());
    FontWindow::FindCommandStatus(FontWindow::cmd_ShowFonts, enabled, usesMark, mark, name);
    EXPECT_EQ(name, "Hide Fonts");
    EXPECT_FALSE(FontWindow::ObeyCommand(cmd_Copy, nullptr));

    TextStyle style;
    style.tsFont = 3;
    style.tsFace = 1;
    style.tsSize = 14;
    // This direction goes from the text to the panel: the style of the current selection becomes
    // what the panel displays.
    EXPECT_EQ(FontWindow::Set(style), noErr);
    EXPECT_EQ(panel.LastSelection().family, 3);
    EXPECT_EQ(panel.LastSelection().size, 14);

    testsupport::FontChoiceTarget target;
    // A choice made in the panel reaches the current command target, so the recorder must be the
    // target before the event is sent.
    LCommander::SwitchTarget(&target);
    FontPanelEvent event;
    event.Set(FontPanelEvent::kFamily, SInt16(3));
    event.Set(FontPanelEvent::kStyle, SInt16(2));
    event.Set(FontPanelEvent::kSize, SInt16(24));
    panel.Send(event);
    // The target is a local object, so it is taken out of the command chain before the ASSERT
    // below, which leaves the test when it fails.
    LCommander::SwitchTarget(nullptr);
    ASSERT_EQ(target.chosen.size(), 1u);
    EXPECT_EQ(target.chosen[0].size, 24);
    EXPECT_TRUE(target.chosen[0].complete);
    FontWindow::ObeyCommand(FontWindow::cmd_ShowFonts, nullptr);
    EXPECT_FALSE(panel.IsVisible());
}

// A 24-pixel title band at the top of a window 100 high, which leaves bare window below it to
// compare with. The window takes ownership of the pane, and pane only points to it; window is
// declared first because the pane's initializer uses it.
struct TitleFixture : ConcreteTest {
    LWindow window{1, "title", Rect{0, 0, 100, 300}, nullptr};
    TitlePane* pane = static_cast<TitlePane*>(
        window.AddSubPane(std::make_unique<TitlePane>(5, Rect{0, 0, 24, 300})));
};

// Counts refreshes around each change: setting the colours already in place adds none, a new text
// colour adds one.
TEST_F(TitleFixture, SizesFromItsHeightAndRedrawsOnlyOnChange) {
    EXPECT_EQ(pane->TextSize(), 18);
    EXPECT_EQ(pane->FontNumber(), 1);
    EXPECT_EQ(pane->Foreground(), PColor(0xFFFF, 0xFFFF, 0xFFFF));
    EXPECT_EQ(pane->Background(), PColor(0, 0, 0));
    EXPECT_EQ(pane->View(), pane);
    const auto refreshes = [&] { return pane->GetRefreshCount(); };
    UInt32 before = refreshes();
    pane->SetColors(PColor(0xFFFF, 0xFFFF, 0xFFFF), PColor(0, 0, 0), false);
    EXPECT_EQ(refreshes(), before);
    pane->SetColors(PColor(0xFFFF, 0, 0), PColor(0, 0, 0), false);
    EXPECT_EQ(refreshes(), before + 1);

    CNode* note = Make("Żółw notes");
    AliasNode* alias = AliasNode::CreateFor(note);
    // The baseline is taken again here, after the colour change, and serves all the Set calls
    // below.
    before = refreshes();
    pane->Set(alias, "Name");
    EXPECT_EQ(pane->GetText(), "Żółw notes");
    EXPECT_EQ(refreshes(), before + 1);
    // The alias already showed the name of its original, so setting the original itself changes no
    // text and asks for no redraw.
    pane->Set(note, "Name");
    EXPECT_EQ(refreshes(), before + 1);
    pane->Set(nullptr, "Name");
    EXPECT_EQ(pane->GetText(), "");
    EXPECT_EQ(refreshes(), before + 1);
}

// Checks the drawing by counting pixels rather than comparing an image, so it does not depend on
// exact glyph shapes.
TEST_F(TitleFixture, DrawsTheTitleInItsColours) {
    pane->SetText("Wide Title");
    pane->SetColors(PColor(0xFFFF, 0, 0), PColor(0, 0, 0xFFFF), false);
    window.Show();
    // The update has to run before the canvas is read, since the pixels tested are those it draws.
    window.UpdatePort();
    const toolbox::Canvas& canvas = *window.GetMacPort()->GetCanvas();
    int red = 0, blue = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 300; ++x) {
            const toolbox::RGBA8 p = canvas.PixelAt(x, y);
            // The red and blue tests exclude each other, and blended pixels at the glyph edges may
            // count for neither. That is why the limits are loose: the band has 24 x 300 = 7200
            // pixels, and 3000 blue ones suffice.
            red += p.r > 200 && p.b < 60;
            blue += p.b > 200 && p.r < 60;
        }
    EXPECT_GT(red, 40);    // the title's ink
    EXPECT_GT(blue, 3000); // the band
    // Nothing to the left of the 5-pixel inset, nor below the band.
    for (int y = 0; y < 24; ++y)
        EXPECT_LT(canvas.PixelAt(2, y).r, 60);
    // Row 40 lies below the band's 24 rows. The blue band has no red in it, so a high red value
    // here shows that the fill stopped at the pane's frame.
    EXPECT_GT(canvas.PixelAt(150, 40).r, 200);
}

} // namespace
