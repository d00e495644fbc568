// Spelling on a real screen: a text pane checked against the English dictionary as the user
// types through GDK, its misspelled word underlined in red, the contextual menu opened with
// the other button offering the dictionary's suggestion, and the font panel's window.

#include "SpellingPaneScreen.h"
#include "platform/ResourceReader.h"
#include "support/FontChoiceTarget.h"
#include "text/CSpellCheckingWaste.h"
#include "text/FontPanelData.h"
#include "text/FontWindow.h"
#include "text/TextMenu.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/display/gtk/GtkFontPanel.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Memory.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace {

constexpr ResIDT kWindowID = 3061;
constexpr Rect kBounds{150, 170, 350, 490}; // global

class SpellingScreenTest : public testsupport::SpellingPaneScreen {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        ASSERT_TRUE(LoadResources(QF_RESOURCES "/Resources/interface"));
        CSpellCheckingWaste::RegisterClass();
        testsupport::AddTextPaneWindow(kWindowID, "Spelling", kBounds,
                                       CSpellCheckingWaste::class_ID, kTextPane);
    }

    // Red pixels in the band from the top of the offset's line to just below it, between
    // the two offsets.
    int RedUnder(SInt32 from, SInt32 to) const {
        LongPt start, end;
        SInt16 height = 0, ignored = 0;
        pane->GetPoint(from, 0, start, height);
        pane->GetPoint(to, 1, end, ignored);
        const Rect b = window->GetGlobalBounds();
        int red = 0;
        for (int y = start.v; y < start.v + height + 4; ++y)
            for (int x = start.h; x < end.h; ++x) {
                const GdkRGBA c = testsupport::ScreenPixel({b.left + x, b.top + y});
                red += c.red > 0.8 && c.green < 0.35 && c.blue < 0.35;
            }
        return red;
    }
};

TEST_F(SpellingScreenTest, TypedMisspellingIsUnderlinedAndTheMenuMendsIt) {
    ASSERT_TRUE(OpenAndType(kWindowID, {GDK_KEY_T, GDK_KEY_e, GDK_KEY_h, GDK_KEY_space, GDK_KEY_c,
                                        GDK_KEY_a, GDK_KEY_t, GDK_KEY_space}));
    ASSERT_TRUE(RunUntil([&] { return Text() == "Teh cat "; })) << Text();
    EXPECT_EQ(pane->GetRuns(), (std::vector<SpellCheckRun>{{0, 3}}));
    // Red under "Teh" only.
    EXPECT_TRUE(RunUntil([&] { return RedUnder(0, 3) > 4; }));
    EXPECT_EQ(RedUnder(4, 7), 0);

    // The other button on "Teh" opens the text menu; its suggestion "The" is chosen.
    std::vector<std::string> shown;
    testsupport::UserDuring choose([&] { return testsupport::ChooseInMenu("The", shown); },
                                   &testsupport::DismissMenu);
    const GdkPoint on = PointOn(1);
    ASSERT_TRUE(
        gdk_test_simulate_button(Screen(), on.x, on.y, 3, GdkModifierType(0), GDK_BUTTON_PRESS));
    ASSERT_TRUE(RunUntil([&] { return choose.Done() || choose.Rescued(); }));
    gdk_test_simulate_button(Screen(), on.x, on.y, 3, GdkModifierType(0), GDK_BUTTON_RELEASE);
    EXPECT_FALSE(choose.Rescued());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "The"), shown.end());
    EXPECT_TRUE(RunUntil([&] { return Text() == "The cat "; })) << Text();
    EXPECT_TRUE(RunUntil([&] { return RedUnder(0, 3) == 0; }));
}

TEST_F(SpellingScreenTest, TheFontPanelShowsIsToldAndSendsTheUsersChoice) {
    auto& panel = static_cast<toolbox::gtk::GtkFontPanel&>(toolbox::FontPanel::Get());
    testsupport::FontChoiceTarget target;
    LCommander::SwitchTarget(&target);
    EXPECT_TRUE(FontWindow::ObeyCommand(FontWindow::cmd_ShowFonts, nullptr));
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(panel.Window()); }));
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    FontWindow::FindCommandStatus(FontWindow::cmd_ShowFonts, enabled, usesMark, mark, name);
    EXPECT_EQ(name, "Hide Fonts");

    // Told the selection's font, the panel shows it and sends nothing back.
    TextStyle style;
    style.tsFont = toolbox::FontCatalog::Get().NumberFor("DejaVu Sans");
    style.tsSize = 20;
    EXPECT_EQ(FontWindow::Set(style), noErr);
    PangoFontDescription* shown = gtk_font_chooser_get_font_desc(panel.Chooser());
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(pango_font_description_get_family(shown), "DejaVu Sans");
    EXPECT_EQ(pango_font_description_get_size(shown), 20 * PANGO_SCALE);
    pango_font_description_free(shown);
    EXPECT_TRUE(target.chosen.empty());

    // The user's choice reaches the target whole.
    gtk_font_chooser_set_font(panel.Chooser(), "DejaVu Serif Bold 16");
    ASSERT_TRUE(RunUntil([&] { return !target.chosen.empty(); }));
    const FontPanelData& choice = target.chosen.back();
    EXPECT_EQ(choice.family, toolbox::FontCatalog::Get().NumberFor("DejaVu Serif"));
    EXPECT_EQ(choice.style, 1);
    EXPECT_EQ(choice.size, 16);
    EXPECT_TRUE(choice.complete);

    // Closing its window hides it.
    gtk_window_close(GTK_WINDOW(panel.Window()));
    ASSERT_TRUE(RunUntil([&] { return !gtk_widget_get_visible(panel.Window()); }));
    FontWindow::FindCommandStatus(FontWindow::cmd_ShowFonts, enabled, usesMark, mark, name);
    EXPECT_EQ(name, "Show Fonts");
    LCommander::SwitchTarget(nullptr);
}

} // namespace
