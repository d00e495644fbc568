// The note text window on the real screen, opened from a map: its title band shows the
// note's name white on black above the text, Command-B from the menu bar makes the selected
// word bold in the engine, and closing the window writes the bold word back into the note.

#include "GtkFixture.h"
#include "ScreenInput.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Larch.h"
#include "map/pane/MapPane.h"
#include "map/views/LarchMapView.h"
#include "map/views/MapView.h"
#include "model/CNode.h"
#include "model/Content.h"
#include "model/StyleElement.h"
#include "support/Resources.h"
#include "text/FgvWTextView.h"
#include "text/TextSpace.h"
#include "text/TitlePane.h"
#include "toolbox/framework/LMenu.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

namespace {

constexpr CommandT cmd_Bold = 402;

class TextSpaceScreen : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        LoadApplicationResourcesForTests();
        LarchMapView::Register(); // the map window's resource names its class
        TextSpace::Register();
    }
    void SetUp() override {
        GtkScreenTest::SetUp();
        larch.SetDocument(&file);
        // The full application's windows.
        larch.SetViewPolicy(new FablegroveViews(&larch));
        Prefs* prefs = larch.GetPreferences();
        enacted = prefs->mMapEnacted;
        prefs->mMapEnacted = 0;
        prefs->mShowTitle = 1;
        prefs->mTitleSize = 2;
        prefs->mTitleForegroundColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
        prefs->mTitleBackgroundColor = RGBColor{0, 0, 0};
        prefs->mRememberWindowPositions = 0;
        note = CNode::Create("Heading", larch.Root(), nullptr, 1, 1, true);
        note->GetContent()->SetText("Bold words follow here");
        map = MapView::CreateMap(&larch, larch.Root(), nullptr);
    }
    void CloseWindows() override {
        delete text;
        delete map;
        larch.GetPreferences()->mMapEnacted = enacted;
        larch.SetDocument(nullptr);
    }

    static int CountNear(GdkPoint topLeft, int width, int height, int r, int g, int b) {
        GdkPixbuf* shot = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), topLeft.x,
                                                     topLeft.y, width, height);
        if (shot == nullptr)
            return 0;
        const int channels = gdk_pixbuf_get_n_channels(shot);
        const int stride = gdk_pixbuf_get_rowstride(shot);
        const guchar* pixels = gdk_pixbuf_get_pixels(shot);
        int near = 0;
        for (int y = 0; y < gdk_pixbuf_get_height(shot); ++y)
            for (int x = 0; x < gdk_pixbuf_get_width(shot); ++x) {
                const guchar* p = pixels + y * stride + x * channels;
                near +=
                    std::abs(p[0] - r) < 50 && std::abs(p[1] - g) < 50 && std::abs(p[2] - b) < 50;
            }
        g_object_unref(shot);
        return near;
    }

    HypertextDoc file{nullptr};
    Larch larch{nullptr};
    Node* note = nullptr;
    MapView* map = nullptr;
    TextSpace* text = nullptr;
    unsigned char enacted = 0;
};

TEST_F(TextSpaceScreen, OpensFromTheMapWithItsTitleAndMakesAWordBoldThroughTheMenuBar) {
    LMenuBar bar;
    LMenu style(1300, "Style");
    style.AppendItems("Bold/B");
    style.GetItem(1)->command = cmd_Bold;
    bar.InstallMenu(&style);
    LMenuBar::SetCurrentMenuBar(&bar);

    // The map's pane asks for the note's text window, as a double-click on the note does.
    map->GetMapPane()->BroadcastMessage(3000, note);
    auto* views = dynamic_cast<FablegroveViews*>(larch.ViewMaker());
    ASSERT_NE(views, nullptr);
    text = dynamic_cast<TextSpace*>(views->FindView(TextSpace::kViewKind, note));
    ASSERT_NE(text, nullptr);
    GtkWidget* toplevel = display->WidgetOf(*text);
    ASSERT_NE(toplevel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(toplevel); }));
    ASSERT_NE(text->GetTitlePane(), nullptr);
    EXPECT_EQ(text->GetTitlePane()->GetText(), "Heading");

    const Rect b = text->GetGlobalBounds();
    const Rect band = text->GetTitlePane()->View()->GetFrame();
    const int bandHeight = band.bottom - band.top;
    const int width = b.right - b.left;
    // The band: black, with the name's white letters in it.
    EXPECT_TRUE(RunUntil([&] {
        const GdkPoint at{b.left, b.top + band.top};
        return CountNear(at, width, bandHeight, 0, 0, 0) > width * bandHeight / 2 &&
               CountNear(at, width, bandHeight, 255, 255, 255) > 20;
    }));
    // The text below it: dark ink on white.
    const GdkPoint textTop{b.left, b.top + band.bottom};
    EXPECT_TRUE(RunUntil([&] {
        return CountNear(textTop, width, 30, 0, 0, 0) > 20 &&
               CountNear(textTop, width, 30, 255, 255, 255) > width * 10;
    }));

    // Command-B through the menu bar on the selected word.
    FgvWTextView* pane = text->GetFgvWTextView();
    // The user brings the window to the front.
    text->Select();
    text->SelectText(0, 4);
    ASSERT_TRUE(RunUntil([&] { return LCommander::GetTarget() == pane; }))
        << LCommander::GetTarget() << " map " << static_cast<LCommander*>(map) << " text "
        << static_cast<LCommander*>(text);
    ASSERT_TRUE(testsupport::TypeIn(toplevel, GDK_KEY_b, GDK_CONTROL_MASK));
    EXPECT_TRUE(RunUntil([&] { return pane->ContinuousStyle(1); }));
    pane->SetTextSelection(5, 10);
    EXPECT_FALSE(pane->ContinuousStyle(1));

    // Closing writes the bold word back into the note.
    text->AttemptClose();
    text = nullptr;
    const Content* content = note->GetContent();
    ASSERT_GT(content->GetStyleCount(), 1);
    // The first run, the word, is bold; the run after it is not.
    EXPECT_TRUE(content->GetStyleElement(0).Bold());
    EXPECT_EQ(content->GetStyleElement(1).Start(), 4);
    EXPECT_FALSE(content->GetStyleElement(1).Bold());
    EXPECT_EQ(note->GetText(), "Bold words follow here");
}

} // namespace
