// The spelling contextual menu on a real screen: a note text pane built from a window
// resource that gives it the attachment, the other button pressed through GDK on a
// misspelled word, and a menu item that shows an icon.

#include "app/CSpellingCMAttachment.h"
#include "SpellingPaneScreen.h"
#include "platform/ResourceReader.h"
#include "text/CSpellCheckingWaste.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/IconFamily.h"
#include "toolbox/sys/Memory.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr ResIDT kWindowID = 3071;
constexpr Rect kBounds{150, 170, 350, 490}; // global

class SpellingMenuScreenTest : public testsupport::SpellingPaneScreen {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        ASSERT_TRUE(LoadResources(QF_RESOURCES "/Resources/interface"));
        CSpellCheckingWaste::RegisterClass();
        CSpellingCMAttachment::RegisterClass();
        testsupport::AddTextPaneWindow(kWindowID, "Spelling menu", kBounds,
                                       CSpellCheckingWaste::class_ID, kTextPane);
        toolbox::WindowResource window = *toolbox::ResourceStore::Get().FindWindow(kWindowID);
        window.panes[0].attachments = {{CSpellingCMAttachment::class_ID, {}}};
        toolbox::ResourceStore::Get().AddWindow(window);
    }
};

TEST_F(SpellingMenuScreenTest, TheOtherButtonOnAMisspelledWordOffersItsGuessesFirst) {
    ASSERT_TRUE(OpenAndType(kWindowID, {GDK_KEY_a, GDK_KEY_space, GDK_KEY_T, GDK_KEY_e, GDK_KEY_h,
                                        GDK_KEY_space}));
    ASSERT_TRUE(RunUntil([&] { return Text() == "a Teh "; })) << Text();

    // The menu shows the guesses, then a divider; "The" is chosen.
    std::vector<std::string> shown;
    testsupport::UserDuring choose([&] { return testsupport::ChooseInMenu("The", shown); },
                                   &testsupport::DismissMenu);
    const GdkPoint on = PointOn(3);
    // Pressed and let go: the click the menu sends the pane first ends at the release.
    ASSERT_TRUE(
        gdk_test_simulate_button(Screen(), on.x, on.y, 3, GdkModifierType(0), GDK_BUTTON_PRESS));
    gdk_test_simulate_button(Screen(), on.x, on.y, 3, GdkModifierType(0), GDK_BUTTON_RELEASE);
    ASSERT_TRUE(RunUntil([&] { return choose.Done() || choose.Rescued(); }));
    EXPECT_FALSE(choose.Rescued());
    // The dictionary's guesses in its order, then the divider, then the text menu's items.
    const std::vector<std::string> guesses = CSpellCheck::CopyGuessesForWord("Teh");
    ASSERT_FALSE(guesses.empty());
    ASSERT_GT(shown.size(), guesses.size());
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + long(guesses.size())),
              guesses);
    EXPECT_EQ(shown[guesses.size()], "-");
    EXPECT_EQ(shown[guesses.size() + 1], "Cut");
    EXPECT_TRUE(RunUntil([&] { return Text() == "a The "; })) << Text();
}

TEST_F(SpellingMenuScreenTest, AMenuItemShowsItsIcon) {
    std::ifstream in(std::string(QF_FIXTURES) + "/icons/blue.png", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    CGImage* icon =
        toolbox::DecodeIconPNG(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ASSERT_NE(icon, nullptr);
    LMenu menu(0, "Icons");
    menu.AppendUTF8Command("Blue", 1);
    menu.GetItem(1)->icon = icon;

    GdkRGBA top{}, bottom{};
    testsupport::UserDuring probe(
        [&] {
            GtkWidget* up = testsupport::MenuUp();
            if (up == nullptr)
                return false;
            GList* items = gtk_container_get_children(GTK_CONTAINER(up));
            GtkWidget* box = items ? gtk_bin_get_child(GTK_BIN(items->data)) : nullptr;
            g_list_free(items);
            if (box == nullptr || !GTK_IS_BOX(box))
                return false;
            GList* parts = gtk_container_get_children(GTK_CONTAINER(box));
            GtkWidget* image = parts ? GTK_WIDGET(parts->data) : nullptr;
            g_list_free(parts);
            if (image == nullptr || !GTK_IS_IMAGE(image) || !testsupport::OnScreen(image))
                return false;
            GtkAllocation a;
            gtk_widget_get_allocation(image, &a);
            const GdkPoint centre = testsupport::CentreOf(image);
            // The icon is blue in its top half and clear in its bottom half.
            top = testsupport::ScreenPixel({centre.x, centre.y - 4});
            bottom = testsupport::ScreenPixel({centre.x, centre.y + 4});
            if (top.blue < 200)
                return false; // not drawn yet
            testsupport::DismissMenu();
            return true;
        },
        &testsupport::DismissMenu);
    toolbox::Display::PopUpRequest request;
    request.menu = &menu;
    request.where = Point{200, 200};
    display->PopUpMenu(request);
    EXPECT_FALSE(probe.Rescued());
    EXPECT_GT(top.blue, 200);
    EXPECT_LT(top.red, 60);
    EXPECT_GT(bottom.red, 100); // the menu's own background shows through
    CGImageRelease(icon);
}

} // namespace
