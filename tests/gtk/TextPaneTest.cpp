// A styled text pane on a real screen: built from its window resource, typed into through
// GDK, drawn with its caret, and undone through the menu bar.

#include "support/PaneText.h"
#include "GtkFixture.h"
#include "ScreenInput.h"
#include "TextPaneScreen.h"
#include "platform/PColor.h"
#include "text/WTextView.h"
#include "toolbox/display/gtk/GtkDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <string>

using toolbox::gtk::GtkDisplay;

namespace {

// Builds a window from a resource made in the suite set-up, puts "Hello" into its pane with undo
// cleared, then drives it by synthesized keys and clicks. Results are read back in three ways: the
// engine's text, pixels of the screen, and the sensitivity of the Undo item. Screen effects arrive
// through the event loop, so a check that depends on them waits in RunUntil. The fixture owns the
// window and also puts the pointer back, since opening the menu clicks on the screen.
constexpr ResIDT kWindowID = 3060;
constexpr PaneIDT kTextPane = 7;
// Top, left, bottom, right: 200 pixels high and 320 wide, which leaves a margin of 10 around the
// pane's frame of {10, 10, 190, 310}.
constexpr Rect kBounds{140, 160, 340, 480}; // global

class TextPaneTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        // The resource holds just the class ID of its pane, so the class is registered before
        // CreateWindow has to build one.
        WTextView::RegisterClass();
        testsupport::AddTextPaneWindow(kWindowID, "Text", kBounds, WTextView::class_ID, kTextPane);
        toolbox::ResourceStore::Get().AddStringList(WTextView::kUndoStrings,
                                                    {"Can't Undo", "Undo", "Undo Typing"});
    }

    // The window is still null when a test stops before creating it, and deleting null does
    // nothing.
    void CloseWindows() override { delete window; }

    static GdkRGBA Pixel(GdkPoint global) { return testsupport::ScreenPixel(global); }

    void Type(guint keyval, GdkModifierType mods = GdkModifierType(0),
              GtkWidget* toplevel = nullptr) {
        EXPECT_TRUE(
            testsupport::TypeIn(toplevel ? toplevel : display->WidgetOf(*window), keyval, mods));
    }

    std::string Text() const {
        return testsupport::PaneText(*pane);
    }

    // Opens the Edit menu and answers whether its Undo item is enabled.
    bool UndoItemEnabled() {
        GtkWidget* menuBar = display->MenuBarOf(*window);
        EXPECT_NE(menuBar, nullptr);
        if (menuBar == nullptr || !RunUntil([&] { return testsupport::OnScreen(menuBar); }))
            return false;
        // The list belongs to the caller but the widgets stay the container's, so the title is
        // still valid once the list is freed. The first child is Edit, the one menu the test
        // installs.
        GList* titles = gtk_container_get_children(GTK_CONTAINER(menuBar));
        GtkWidget* title = GTK_WIDGET(titles->data);
        g_list_free(titles);
        GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
        EXPECT_TRUE(testsupport::ClickAt(display->WidgetOf(*window), testsupport::CentreOf(title)));
        EXPECT_TRUE(RunUntil([&] { return testsupport::OnScreen(submenu); }));
        GList* items = gtk_container_get_children(GTK_CONTAINER(submenu));
        const bool enabled = items != nullptr && gtk_widget_get_sensitive(GTK_WIDGET(items->data));
        g_list_free(items);
        // An open GTK menu grabs the keyboard, so the menu is closed and seen to be gone before
        // returning; keys typed next then reach the window.
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(menuBar));
        EXPECT_TRUE(RunUntil([&] { return !testsupport::OnScreen(submenu); }));
        return enabled;
    }

    LWindow* window = nullptr;
    WTextView* pane = nullptr;
    testsupport::KeptPointer keptPointer;
};

TEST_F(TextPaneTest, TypedKeysReachTheEngineAndMenuUndoTakesThemBack) {
    LMenuBar bar;
    LMenu edit(130, "Edit");
    edit.AppendItems("Undo/Z");
    // Items count from 1, so this is Undo.
    edit.GetItem(1)->command = cmd_Undo;
    bar.InstallMenu(&edit);
    LMenuBar::SetCurrentMenuBar(&bar);

    // The fixture takes ownership here and CloseWindows deletes the window.
    window = LWindow::CreateWindow(kWindowID, &app).release();
    pane = dynamic_cast<WTextView*>(window->FindPaneByID(kTextPane));
    ASSERT_NE(pane, nullptr);
    pane->SetCaretColor(PColor(0xFFFF, 0, 0));
    {
        StFeatureFlag editable(5, 0, pane);
        pane->Put(0, 0, "Hello", 5, toolbox::text::kEncodingUTF8, 0, 0, nullptr, nullptr);
        // Forgets the insertion itself, so that Undo starts out disabled and can later take back
        // nothing but typed keys.
        pane->ClearUndo();
    }
    // An empty selection after the fifth character: typed keys append to "Hello".
    pane->SetTextSelection(5, 5);
    LCommander::SwitchTarget(pane);
    pane->RefreshEngineArea();
    const Rect b = window->GetGlobalBounds();
    // "Hello" shows: ink in the pane's first line.
    ASSERT_TRUE(RunUntil([&] {
        // Samples one row 8 pixels below the pane's top edge. Channels are compared on a scale of
        // 0 to 255, not the 0 to 1 usual for GdkRGBA. The red caret cannot pass for ink, as its
        // red channel is high.
        for (int x = 12; x < 50; ++x)
            if (Pixel({b.left + x, b.top + 18}).red < 128)
                return true;
        return false;
    }));
    EXPECT_FALSE(UndoItemEnabled());

    for (guint key : {guint(GDK_KEY_comma), guint(GDK_KEY_space), guint(GDK_KEY_w),
                      guint(GDK_KEY_o), guint(GDK_KEY_r), guint(GDK_KEY_l), guint(GDK_KEY_d)})
        Type(key);
    ASSERT_TRUE(RunUntil([&] { return Text() == "Hello, world"; })) << Text();

    // The caret stands after the text in its colour (it blinks, so it is waited for).
    LongPt caret;
    SInt16 height = 0;
    pane->GetPoint(pane->GetTextLength(), 50, caret, height);
    // Half the line height down lands in the middle of the caret: with a height of 16, 8 pixels
    // below caret.v.
    const GdkPoint column{b.left + caret.h, b.top + caret.v + height / 2};
    EXPECT_TRUE(RunUntil([&] {
        const GdkRGBA c = Pixel(column);
        // Tells the red caret from white ground, whose green and blue are high, and from black
        // ink, whose red is low.
        return c.red > 200 && c.green < 80 && c.blue < 80;
    }));

    EXPECT_TRUE(UndoItemEnabled());
    // One Control-Z must take back all seven keys together, leaving "Hello" and nothing more to
    // undo.
    Type(GDK_KEY_z, GDK_CONTROL_MASK);
    ASSERT_TRUE(RunUntil([&] { return Text() == "Hello"; })) << Text();
    EXPECT_FALSE(UndoItemEnabled());
}

} // namespace
