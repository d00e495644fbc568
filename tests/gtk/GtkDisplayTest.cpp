// End to end on a real screen: windows, drawing, presses, keys and menus go through GDK.

#include "toolbox/display/gtk/GtkDisplay.h"
#include "GtkFixture.h"
#include "ScreenInput.h"
#include "export/HTMLExporter.h"
#include "support/RecordingPanes.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LProgressBar.h"
#include "toolbox/framework/LSlider.h"
#include "toolbox/framework/LTableView.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/StDialogHandler.h"

#include <gdk/gdk.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using testsupport::RecordingPane;
using testsupport::RecordingTarget;
using toolbox::gtk::GtkDisplay;

namespace {

// Checks that framework windows and panes and their GTK counterparts follow each other in both
// directions. The suite registers a recording pane class and one window resource; OpenWindow
// builds the window from them and makes a recording target the receiver of keys and commands.
// Simulated input is merely queued, so a test waits with RunUntil for the first effect before it
// reads the details. Pane frames count from the window's corner and screen points from the
// screen's, and the helpers convert between them. Tests with menus install a bar before opening
// the window.
constexpr ResIDT kWindowID = 3001;
constexpr ClassIDT kRecordingPane = FourCC("rpan");
constexpr PaneIDT kBlue = 1, kGreen = 2;
// The order is top, left, bottom, right: the corner is at 150 across and 120 down, and the content
// is 300 wide and 200 high.
constexpr Rect kBounds{120, 150, 320, 450}; // global
// Given to a menu item and expected back at the target when that item is chosen.
constexpr CommandT kKnock = 700;

class GtkDisplayTest : public testsupport::GtkScreenTest {
protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(testsupport::OpenTestScreen()) << "these tests need a screen";
        // The factory makes both panes of the window; OpenWindow relies on this when it casts them
        // to RecordingPane.
        toolbox::PaneRegistry::Get().RegisterPane(
            kRecordingPane, [](const toolbox::PaneResource& r, LCommander*) {
                // The pane's ID picks its colour, so pixels on the screen tell which pane was
                // drawn there.
                const RGBColor colour =
                    r.paneID == kBlue ? RGBColor{0, 0, 0xFFFF} : RGBColor{0, 0xFFFF, 0};
                return std::make_unique<RecordingPane>(r.paneID, r.frame, colour);
            });
        toolbox::WindowResource window;
        window.id = kWindowID;
        // The byte 8E is an e with an acute accent; the title bar must get the same letter as the
        // UTF-8 bytes C3 A9.
        window.title = "Caf\x8E"; // Mac Roman
        window.bounds = kBounds;
        window.visible = true;
        toolbox::PaneResource blue;
        blue.classID = kRecordingPane;
        blue.paneID = kBlue;
        blue.frame = Rect{20, 30, 80, 130};
        // Copied to share the class; the ID and frame then differ. The two frames do not overlap,
        // so a press can belong to one pane at most.
        toolbox::PaneResource green = blue;
        green.paneID = kGreen;
        green.frame = Rect{100, 150, 160, 250};
        window.panes = {blue, green};
        toolbox::ResourceStore::Get().AddWindow(window);
    }

    void CloseWindows() override {
        // The target was made with the window as its superior, so it goes while the window still
        // exists.
        target.reset();
        delete window;
    }

    void OpenWindow() {
        // Ownership passes to the raw pointer here, and CloseWindows deletes it.
        window = LWindow::CreateWindow(kWindowID, &app).release();
        target = std::make_unique<RecordingTarget>(window);
        LCommander::SwitchTarget(target.get());
        blue = static_cast<RecordingPane*>(window->FindPaneByID(kBlue));
        green = static_cast<RecordingPane*>(window->FindPaneByID(kGreen));
        // A counted draw may not have reached the screen yet, so the pixel is awaited too.
        ASSERT_TRUE(RunUntil([&] { return blue->draws > 0 && Pixel(Centre(blue)).blue > 200; }));
    }

    static GdkRGBA Pixel(GdkPoint global) { return testsupport::ScreenPixel(global); }

    // The middle of a pane in screen coordinates. The blue pane spans 30 to 130 across and 20 to
    // 80 down, so its middle is 80, 50 in the window and 230, 170 on the screen.
    GdkPoint Centre(const LPane* pane) const {
        Rect frame;
        pane->CalcPortFrameRect(frame);
        const Rect b = window->GetGlobalBounds();
        return GdkPoint{b.left + (frame.left + frame.right) / 2,
                        b.top + (frame.top + frame.bottom) / 2};
    }

    // Presses and releases the button at a global point of a GTK window (the framework
    // window's unless another is named), as the user's hand does.
    void Click(GdkPoint global, GdkModifierType mods = GdkModifierType(0),
               GtkWidget* toplevel = nullptr) {
        // GDK wants the point relative to its own window. The origin is asked of GDK and not taken
        // from the bounds, because a menu bar lies above the bounds and shifts it.
        GdkWindow* gdk = gtk_widget_get_window(toplevel ? toplevel : display->WidgetOf(*window));
        int x = 0, y = 0;
        gdk_window_get_origin(gdk, &x, &y);
        EXPECT_TRUE(
            gdk_test_simulate_button(gdk, global.x - x, global.y - y, 1, mods, GDK_BUTTON_PRESS));
        EXPECT_TRUE(
            gdk_test_simulate_button(gdk, global.x - x, global.y - y, 1, mods, GDK_BUTTON_RELEASE));
    }

    // Presses and releases a key in a GTK window, the framework window's unless another is
    // named.
    void Type(guint keyval, GdkModifierType mods = GdkModifierType(0),
              GtkWidget* toplevel = nullptr) {
        GdkWindow* gdk = gtk_widget_get_window(toplevel ? toplevel : display->WidgetOf(*window));
        // The point -1, -1 stands for the middle of the window, and GDK moves the pointer there
        // before it sends the key.
        EXPECT_TRUE(gdk_test_simulate_key(gdk, -1, -1, keyval, mods, GDK_KEY_PRESS));
        EXPECT_TRUE(gdk_test_simulate_key(gdk, -1, -1, keyval, mods, GDK_KEY_RELEASE));
    }

    // The global point at the middle of a widget.
    static GdkPoint WidgetCentre(GtkWidget* widget) {
        GtkAllocation a;
        gtk_widget_get_allocation(widget, &a);
        GdkWindow* gdk = gtk_widget_get_window(widget);
        int x = 0, y = 0;
        gdk_window_get_origin(gdk, &x, &y);
        // Widgets without a window of their own lie at their allocation within it.
        if (!gtk_widget_get_has_window(widget)) {
            x += a.x;
            y += a.y;
        }
        return GdkPoint{x + a.width / 2, y + a.height / 2};
    }

    // Owned by the fixture from OpenWindow to CloseWindows; null in a test that opens no window.
    LWindow* window = nullptr;
    std::unique_ptr<RecordingTarget> target;
    // Both panes belong to the window and are valid only as long as it is.
    RecordingPane* blue = nullptr;
    RecordingPane* green = nullptr;
};

TEST_F(GtkDisplayTest, AWindowFromItsResourceAppearsAtItsBoundsShowingItsPanes) {
    OpenWindow();
    GtkWidget* toplevel = display->WidgetOf(*window);
    ASSERT_NE(toplevel, nullptr);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(toplevel)), "Caf\xC3\xA9");
    // The port starts white at the bounds' corner, where the screen shows the window's
    // content; the screen outside the window's frame (a window manager's, if any) is black.
    GdkRectangle frame;
    gdk_window_get_frame_extents(gtk_widget_get_window(toplevel), &frame);
    // Each corner is probed just inside the content and just outside the frame, so a window
    // shifted or sized wrongly by a few pixels fails.
    EXPECT_GT(Pixel({kBounds.left + 1, kBounds.top + 1}).red, 200);
    EXPECT_LT(Pixel({frame.x - 2, kBounds.top + 1}).red, 50);
    EXPECT_LT(Pixel({kBounds.left + 1, frame.y - 2}).red, 50);
    EXPECT_GT(Pixel({kBounds.right - 2, kBounds.bottom - 2}).red, 200);
    EXPECT_LT(Pixel({frame.x + frame.width + 1, kBounds.bottom - 2}).red, 50);

    const GdkRGBA b = Pixel(Centre(blue));
    // High blue alone would also fit the white background; low red rules that out.
    EXPECT_LT(b.red, 50);
    EXPECT_GT(b.blue, 200);
    const GdkRGBA g = Pixel(Centre(green));
    EXPECT_GT(g.green, 200);
    EXPECT_LT(g.blue, 50);

    // Moving the window moves it on the screen.
    window->MoveWindowTo(200, 150);
    // The new corner is at 200, 150, so 201, 151 lies just inside it, while the old corner at 151,
    // 121 is now outside the window and must be black again.
    EXPECT_TRUE(RunUntil([&] {
        return Pixel({201, 151}).red > 200 && Pixel({kBounds.left + 1, kBounds.top + 1}).red < 50;
    }));
}

TEST_F(GtkDisplayTest, ARefreshedPaneIsDrawnAgainOnTheScreen) {
    OpenWindow();
    // Kept so that the end can show the pane itself drew again, whatever the pixels say.
    const int before = blue->draws;
    window->FindPaneByID(kBlue)->Hide();
    EXPECT_TRUE(RunUntil([&] { return Pixel(Centre(blue)).red > 200; })); // erased to white
    window->FindPaneByID(kBlue)->Show();
    // White has full blue as well, so red must drop before the pane counts as back.
    EXPECT_TRUE(
        RunUntil([&] { return Pixel(Centre(blue)).blue > 200 && Pixel(Centre(blue)).red < 50; }));
    EXPECT_GT(blue->draws, before);
}

TEST_F(GtkDisplayTest, APressReachesThePaneUnderItAtItsOwnPoint) {
    OpenWindow();
    Click({kBounds.left + 60, kBounds.top + 40});
    ASSERT_TRUE(RunUntil([&] { return !blue->clicks.empty(); }));
    EXPECT_EQ(blue->clicks.size(), 1u);
    // The recorded point counts from the window's corner, not the pane's: the pane begins at 30,
    // 20, yet the press reads 60, 40 and not 30, 20.
    EXPECT_EQ(blue->clicks[0].whereLocal.h, 60);
    EXPECT_EQ(blue->clicks[0].whereLocal.v, 40);
    EXPECT_TRUE(green->clicks.empty());

    Click({kBounds.left + 200, kBounds.top + 150}, GDK_SHIFT_MASK);
    ASSERT_TRUE(RunUntil([&] { return !green->clicks.empty(); }));
    EXPECT_EQ(green->clicks[0].whereLocal.h, 200);
    EXPECT_EQ(green->clicks[0].whereLocal.v, 150);
    EXPECT_TRUE(green->clicks[0].macEvent.modifiers & shiftKey);
    // The second press must not have reached the first pane as well.
    EXPECT_EQ(blue->clicks.size(), 1u);
}

TEST_F(GtkDisplayTest, TypedKeysReachTheTargetWithTheirCodesAndModifiers) {
    OpenWindow();
    // The first two fields are what GDK is told; the last two are what the framework's event must
    // carry.
    struct Case {
        guint keyval;
        GdkModifierType mods;
        UInt8 charCode;
        UInt16 modifiers;
    };
    // Keys without a printable character map to the classic Mac codes, with Return as 13 but the
    // keypad's Enter as 3. Control arrives as the command key and Alt as the option key.
    const Case cases[] = {
        {GDK_KEY_a, GdkModifierType(0), 'a', 0},
        {GDK_KEY_A, GDK_SHIFT_MASK, 'A', shiftKey},
        {GDK_KEY_Return, GdkModifierType(0), 13, 0},
        {GDK_KEY_KP_Enter, GdkModifierType(0), 3, 0},
        {GDK_KEY_Left, GdkModifierType(0), 28, 0},
        {GDK_KEY_Down, GDK_SHIFT_MASK, 31, shiftKey},
        {GDK_KEY_BackSpace, GdkModifierType(0), 8, 0},
        {GDK_KEY_Delete, GdkModifierType(0), 0x7F, 0},
        {GDK_KEY_Escape, GdkModifierType(0), 27, 0},
        {GDK_KEY_Page_Down, GdkModifierType(0), 12, 0},
        {GDK_KEY_j, GDK_CONTROL_MASK, 'j', cmdKey},
        {GDK_KEY_x, GDK_MOD1_MASK, 'x', optionKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(gdk_keyval_name(c.keyval));
        // Emptied for each case, so the first entry below belongs to this key and not to the one
        // before.
        target->keys.clear();
        Type(c.keyval, c.mods);
        ASSERT_TRUE(RunUntil([&] { return !target->keys.empty(); }));
        const EventRecord& e = target->keys[0];
        EXPECT_EQ(e.what, keyDown);
        // The message holds more than the character, so the mask picks out the character code.
        EXPECT_EQ(e.message & charCodeMask, c.charCode);
        // Other modifier bits are masked off, so they cannot upset the comparison.
        EXPECT_EQ(e.modifiers & (cmdKey | shiftKey | optionKey | controlKey), c.modifiers);
    }
}

// The whole window, as the framework reckons it to keep other windows off it, holds what the
// screen shows: the menu bar above the bounds, and the width a bar wider than the bounds
// takes, from menus installed since the window was last drawn.
TEST_F(GtkDisplayTest, AWindowsStructureHoldsItsMenuBarAndTheWidthItsMenusTake) {
    LMenuBar bar;
    LMenuBar::SetCurrentMenuBar(&bar);
    std::vector<std::unique_ptr<LMenu>> menus;
    // The bar gets plain pointers and the vector owns the menus. IDs follow the vector's size, so
    // the first call makes 400 and the second 401 to 407.
    const auto install = [&](int count) {
        for (int i = 0; i < count; ++i) {
            menus.push_back(std::make_unique<LMenu>(ResIDT(400 + menus.size()), "Long Title"));
            menus.back()->AppendItems("Item");
            bar.InstallMenu(menus.back().get());
        }
    };
    install(1);
    OpenWindow();
    GtkWidget* toplevel = display->WidgetOf(*window);
    install(7);
    // Taken before the event loop runs again: the framework has to reckon the width from the seven
    // new menus and not from what was last drawn.
    const Rect whole = window->GetStructureBounds();
    const Rect bounds = window->GetGlobalBounds();
    // The bounds are 300 wide; a wider allocation shows that the titles have really stretched the
    // window.
    ASSERT_TRUE(RunUntil([&] {
        return gtk_widget_get_allocated_width(toplevel) > bounds.right - bounds.left &&
               testsupport::OnScreen(toplevel);
    }));
    toolbox::gtk::GtkDisplay::Drain();
    GdkRectangle shown{};
    gdk_window_get_frame_extents(gtk_widget_get_window(toplevel), &shown);
    // The reckoned structure may be larger than the frame on the screen, but no side may fall
    // short of it.
    EXPECT_LE(whole.left, shown.x);
    EXPECT_LE(whole.top, shown.y);
    EXPECT_GE(whole.right, shown.x + shown.width);
    EXPECT_GE(whole.bottom, shown.y + shown.height);
}

TEST_F(GtkDisplayTest, AMenuItemFollowsTheCommandStatusAndSendsItsCommand) {
    LMenuBar bar;
    LMenu menu(300, "Tools");
    // A semicolon parts the items and the slash gives Knock the key K. Items count from 1, so
    // Knock is item 1 and Shape item 2.
    menu.AppendItems("Knock/K;Shape");
    menu.GetItem(1)->command = kKnock;
    // A hierarchical menu opens from the item that leads to it and has no title of its own.
    LMenu shapes(301, "Shapes");
    shapes.AppendItems("Oval;Box");
    // Matches the ID of the shapes menu, which ties the two together.
    menu.GetItem(2)->submenuID = 301;
    bar.InstallMenu(&menu);
    bar.InstallMenu(&shapes, LMenuBar::kHierarchical);
    LMenuBar::SetCurrentMenuBar(&bar);
    OpenWindow();
    GtkWidget* menuBar = display->MenuBarOf(*window);
    ASSERT_NE(menuBar, nullptr);
    ASSERT_TRUE(RunUntil([&] { return testsupport::OnScreen(menuBar); }));
    GList* titles = gtk_container_get_children(GTK_CONTAINER(menuBar));
    ASSERT_EQ(g_list_length(titles), 1u);
    GtkWidget* title = GTK_WIDGET(titles->data);
    // Frees the list and not the widgets in it, which belong to the menu bar.
    g_list_free(titles);
    EXPECT_STREQ(gtk_menu_item_get_label(GTK_MENU_ITEM(title)), "Tools");
    GtkWidget* submenu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));

    // Opens the menu by its title and returns its first item, or null if the menu does not show or
    // is empty. The item is looked up at each opening because its widget may differ: the first
    // check accepts a plain item, the later one demands a check item.
    const auto openAndFind = [&]() -> GtkWidget* {
        Click(WidgetCentre(title));
        if (!RunUntil([&] { return testsupport::OnScreen(submenu); }))
            return nullptr;
        GList* items = gtk_container_get_children(GTK_CONTAINER(submenu));
        GtkWidget* item = items ? GTK_WIDGET(items->data) : nullptr;
        g_list_free(items);
        return item;
    };

    // Disabled and unmarked, as the target answers.
    target->enabled = false;
    GtkWidget* item = openAndFind();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(gtk_widget_get_sensitive(item));
    GList* items = gtk_container_get_children(GTK_CONTAINER(submenu));
    ASSERT_EQ(g_list_length(items), 2u);
    // The list counts from 0, so this is the second item, Shape.
    GtkWidget* leads = gtk_menu_item_get_submenu(GTK_MENU_ITEM(g_list_nth_data(items, 1)));
    g_list_free(items);
    ASSERT_NE(leads, nullptr);
    GList* shapeItems = gtk_container_get_children(GTK_CONTAINER(leads));
    EXPECT_EQ(g_list_length(shapeItems), 2u);
    g_list_free(shapeItems);
    // Either a plain item or a check item that is off passes as unmarked.
    EXPECT_FALSE(GTK_IS_CHECK_MENU_ITEM(item) &&
                 gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)));
    gtk_menu_shell_deactivate(GTK_MENU_SHELL(menuBar));
    // If the menu were still showing, the next openAndFind would take it for newly opened and skip
    // its wait.
    ASSERT_TRUE(RunUntil([&] { return !testsupport::OnScreen(submenu); }));

    // Enabled and checked the next time it opens; choosing it sends the command.
    target->enabled = true;
    target->mark = 0x12; // the check mark
    item = openAndFind();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(gtk_widget_get_sensitive(item));
    ASSERT_TRUE(GTK_IS_CHECK_MENU_ITEM(item));
    EXPECT_TRUE(gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)));
    // Opening the menu may ask the target for the command's status but must not send the command.
    EXPECT_TRUE(target->commands.empty());
    // Down to the item and Return: a press and release that quick would only open the menu.
    GtkWidget* popup = gtk_widget_get_toplevel(item);
    Type(GDK_KEY_Down, GdkModifierType(0), popup);
    Type(GDK_KEY_Return, GdkModifierType(0), popup);
    ASSERT_TRUE(RunUntil([&] { return !target->commands.empty(); }));
    // Comparing the whole list also catches a command sent twice.
    EXPECT_EQ(target->commands, std::vector<CommandT>{kKnock});
}

TEST_F(GtkDisplayTest, AControlIsAWidgetKeptInStepWithItsPane) {
    OpenWindow();
    // The message's parameter points to the control's new value, which is what gets recorded.
    struct Listener : LListener {
        std::vector<SInt32> values;
        void ListenToMessage(MessageT, void* param) override {
            values.push_back(*static_cast<SInt32*>(param));
        }
    } listener;
    auto* box = static_cast<LCheckBox*>(window->AddSubPane(
        std::make_unique<LCheckBox>(9, Rect{170, 20, 190, 200}, 'chek', "Tick")));
    box->AddListener(&listener);
    box->SetValue(1); // the pane's change shows in its widget, made for it
    GtkWidget* widget = display->ControlOf(*box);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget)));
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(widget)), "Tick");
    // The frame runs from 20 to 200, hence 180. The centre and the click below are reckoned from
    // the allocation, so the layout must be finished first.
    ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_allocated_width(widget) == 180; }));
    // At the pane's frame on the screen.
    const GdkPoint centre = WidgetCentre(widget);
    // Half of 180 added to the left edge at 20 gives 110; half the height of 20 added to the top
    // edge at 170 gives 180.
    EXPECT_EQ(centre.x, kBounds.left + 110);
    EXPECT_EQ(centre.y, kBounds.top + 180);
    Click(WidgetCentre(widget)); // the user's change sets the value and broadcasts
    ASSERT_TRUE(RunUntil([&] { return box->GetValue() == 0; }));
    // The 1 comes from the program's SetValue and the 0 from the click: each broadcasts, and once.
    EXPECT_EQ(listener.values, (std::vector<SInt32>{1, 0}));
    box->Disable();
    EXPECT_FALSE(gtk_widget_get_sensitive(widget));
}

TEST_F(GtkDisplayTest, ABevelButtonWithoutMenuItemsIsAPlainButtonThatBroadcasts) {
    OpenWindow();
    struct Heard : LListener {
        std::vector<MessageT> messages;
        void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
    } heard;
    // The plain pointer is taken before the move, because the window owns the pane afterwards.
    const auto add = [&](std::unique_ptr<LBevelButton> pane) {
        LBevelButton* added = pane.get();
        window->AddSubPane(std::move(pane));
        added->AddListener(&heard);
        added->Refresh();
        return added;
    };
    LBevelButton* plain =
        add(std::make_unique<LBevelButton>(21, Rect{170, 20, 194, 140}, 'bevb', 0, "Tunnel"));
    GtkWidget* widget = display->ControlOf(*plain);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(GTK_IS_COMBO_BOX(widget));
    ASSERT_TRUE(GTK_IS_BUTTON(widget));
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(widget)), "Tunnel");
    // The widget already exists, so its label must follow the pane without being made anew.
    plain->SetDescriptor("Parked");
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(widget)), "Parked");
    ASSERT_TRUE(RunUntil([&] { return gtk_widget_get_allocated_width(widget) == 120; }));
    Click(WidgetCentre(widget));
    ASSERT_TRUE(RunUntil([&] { return !heard.messages.empty(); }));
    // The button broadcasts the message it was made with, and one click gives one message.
    EXPECT_EQ(heard.messages, std::vector<MessageT>{'bevb'});

    // One with items pops them up as before.
    auto withMenu = std::make_unique<LBevelButton>(22, Rect{200, 20, 224, 140}, 'menb', 0);
    // The items go in before the pane joins the window, so its widget is chosen with the menu
    // already known.
    for (const char* item : {"One", "Two"})
        withMenu->AppendMenu(item);
    LBevelButton* popup = add(std::move(withMenu));
    EXPECT_TRUE(GTK_IS_COMBO_BOX(display->ControlOf(*popup)));
}

TEST_F(GtkDisplayTest, TheScreensAndAWindowsBoundsFollowTheScreen) {
    const std::vector<Rect> screens = display->ScreenBounds();
    ASSERT_EQ(screens.size(), 1u);
    // The test counts on a single screen of 1280 by 1024 and fails on another size.
    EXPECT_EQ(screens[0].right, 1280);
    EXPECT_EQ(screens[0].bottom, 1024);
    ASSERT_EQ(display->AvailableBounds().size(), 1u);

    OpenWindow();
    // The user moves the window: its bounds follow.
    gtk_window_move(GTK_WINDOW(display->WidgetOf(*window)), 400, 350);
    // The size must survive the move: 400 plus 300 gives a right edge of 700, and 350 plus 200 a
    // bottom edge of 550.
    EXPECT_TRUE(RunUntil([&] {
        const Rect b = window->GetGlobalBounds();
        return b.left == 400 && b.top == 350 && b.right == 700 && b.bottom == 550;
    }));

    // A floating window is a utility window.
    LWindow floating(3002, "Tools", Rect{600, 600, 700, 700}, &app);
    // Marked before it is shown, so the widget can be given its type from the start.
    floating.SetFloating(true);
    floating.Show();
    ASSERT_NE(display->WidgetOf(floating), nullptr);
    EXPECT_EQ(gtk_window_get_type_hint(GTK_WINDOW(display->WidgetOf(floating))),
              GDK_WINDOW_TYPE_HINT_UTILITY);
    // A floating window has no menu bar of its own.
    EXPECT_EQ(display->MenuBarOf(floating), nullptr);
}

TEST_F(GtkDisplayTest, TheMouseIsReadLiveAndItsMovesReachThePaneUnderIt) {
    OpenWindow();
    const GdkPoint over = Centre(green);
    // Moves the screen's real pointer, so the hover arrives by the same path as a user's movement.
    gdk_device_warp(gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())),
                    gdk_screen_get_default(), over.x, over.y);
    ASSERT_TRUE(RunUntil([&] { return !green->hovers.empty(); }));
    // The green pane's middle is 200, 130 in the window and 350, 250 on the screen; the hover must
    // report the first pair, and the mouse location below the second.
    EXPECT_EQ(green->hovers.back().h, over.x - kBounds.left);
    EXPECT_EQ(green->hovers.back().v, over.y - kBounds.top);
    const Point mouse = display->MouseLocation();
    EXPECT_EQ(mouse.h, over.x);
    EXPECT_EQ(mouse.v, over.y);
    EXPECT_FALSE(display->IsButtonDown());

    g_object_set(gtk_settings_get_default(), "gtk-double-click-time", 1000, nullptr);
    // The setting is in milliseconds and a tick is a sixtieth of a second, so 1000 gives 60.
    EXPECT_EQ(display->DoubleClickTicks(), 60u);
}

TEST_F(GtkDisplayTest, IdlersGetTimeWhileTheLoopWaitsLong) {
    struct Counter : LPeriodical {
        int runs = 0;
        void SpendTime(const EventRecord&) override { ++runs; }
    } idler;
    idler.StartIdling();
    // A wait for events much longer than the test may last is cut short for the idler.
    app.SetSleepTime(60 * 600);
    // Several runs are asked for, since a single one would not show that idlers keep getting time.
    EXPECT_TRUE(RunUntil([&] { return idler.runs >= 3; }));
}

TEST_F(GtkDisplayTest, EachKindOfControlIsKeptInStepBothWays) {
    OpenWindow();
    struct Messages : LListener {
        std::vector<MessageT> heard;
        void ListenToMessage(MessageT message, void*) override { heard.push_back(message); }
    } messages;
    // Takes a pane of any type and returns it typed. The check is made at compile time, so a pane
    // that broadcasts nothing can pass through without a listener.
    const auto add = [&](auto pane) {
        auto* added = pane.get();
        window->AddSubPane(std::move(pane));
        if constexpr (std::is_base_of_v<LBroadcaster, std::remove_pointer_t<decltype(added)>>)
            added->AddListener(&messages);
        added->Refresh();
        return added;
    };
    // Tells whether the last message was this one and then forgets them all, so each check answers
    // for the step just before it.
    const auto heard = [&](MessageT m) {
        const bool was = !messages.heard.empty() && messages.heard.back() == m;
        messages.heard.clear();
        return was;
    };

    auto* edit =
        add(std::make_unique<LEditText>(11, Rect{5, 5, 25, 100}, target.get(), "ab", 20, 'edit'));
    GtkEntry* entry = GTK_ENTRY(display->ControlOf(*edit));
    EXPECT_STREQ(gtk_entry_get_text(entry), "ab");
    // Changing the entry stands for the user's typing; the pane must receive the accent as one Mac
    // Roman byte, and the way back below turns it into UTF-8 again.
    gtk_entry_set_text(entry, "caf\xC3\xA9");
    EXPECT_EQ(edit->GetText(), "caf\x8E"); // Mac Roman
    EXPECT_TRUE(heard('edit'));
    edit->SetText("x\x8E");
    EXPECT_STREQ(gtk_entry_get_text(entry), "x\xC3\xA9");

    auto* slider = add(std::make_unique<LSlider>(12, Rect{30, 5, 50, 100}, 'slid', 2, 0, 10));
    GtkRange* range = GTK_RANGE(display->ControlOf(*slider));
    EXPECT_EQ(gtk_range_get_value(range), 2);
    gtk_range_set_value(range, 7);
    EXPECT_EQ(slider->GetValue(), 7);
    EXPECT_TRUE(heard('slid'));
    slider->SetValue(4);
    EXPECT_EQ(gtk_range_get_value(range), 4);
    // Drops whatever the program's own SetValue may have broadcast, so that it cannot count for
    // the next control.
    messages.heard.clear();

    auto popupPane = std::make_unique<LPopupButton>(13, Rect{55, 5, 75, 100}, 'popb', 0);
    for (const char* item : {"One", "Two", "Thr\x8E"})
        popupPane->AppendMenu(item);
    auto* popup = add(std::move(popupPane));
    GtkComboBox* combo = GTK_COMBO_BOX(display->ControlOf(*popup));
    EXPECT_EQ(gtk_combo_box_get_active(combo), 0);
    gtk_combo_box_set_active(combo, 2);
    // The pane counts its items from 1 and GTK from 0: active item 2 is value 3, and value 2 below
    // is active item 1.
    EXPECT_EQ(popup->GetValue(), 3);
    EXPECT_TRUE(heard('popb'));
    EXPECT_STREQ(gtk_combo_box_text_get_active_text(GTK_COMBO_BOX_TEXT(combo)), "Thr\xC3\xA9");
    popup->SetValue(2);
    EXPECT_EQ(gtk_combo_box_get_active(combo), 1);
    messages.heard.clear();

    auto tablePane = std::make_unique<LTableView>(14, Rect{80, 5, 160, 100}, 'dblc');
    for (const char* row : {"a", "b", "c"})
        tablePane->AddRow(row);
    auto* table = add(std::move(tablePane));
    GtkTreeView* tree = GTK_TREE_VIEW(display->ControlOf(*table));
    EXPECT_EQ(gtk_tree_model_iter_n_children(gtk_tree_view_get_model(tree), nullptr), 3);
    // The -1 ends the list of indices; the path names the second row. Table rows count from 0 like
    // GTK's, so the selected row reads 1.
    GtkTreePath* second = gtk_tree_path_new_from_indices(1, -1);
    gtk_tree_view_set_cursor(tree, second, nullptr, FALSE);
    EXPECT_EQ(table->GetSelectedRow(), 1);
    // Stands for the double click on a row, which must broadcast the table's message.
    gtk_tree_view_row_activated(tree, second, nullptr);
    EXPECT_TRUE(heard('dblc'));
    gtk_tree_path_free(second);
    table->SelectRow(2);
    GtkTreePath* third = gtk_tree_path_new_from_indices(2, -1);
    EXPECT_TRUE(gtk_tree_selection_path_is_selected(gtk_tree_view_get_selection(tree), third));
    gtk_tree_path_free(third);

    auto* button =
        add(std::make_unique<LPushButton>(15, Rect{5, 150, 25, 250}, 'push', "Go", true));
    // Emits the click directly, so the button needs no layout or pointer.
    gtk_button_clicked(GTK_BUTTON(display->ControlOf(*button)));
    EXPECT_TRUE(heard('push'));
    button->SetDescriptor("Went");
    EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(display->ControlOf(*button))), "Went");

    auto* text = add(std::make_unique<LStaticText>(16, Rect{30, 150, 50, 250}, "Note"));
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(display->ControlOf(*text))), "Note");
    text->Hide();
    // Hiding the pane hides its widget but does not destroy it; the weak pointer below still needs
    // it.
    EXPECT_FALSE(gtk_widget_get_visible(display->ControlOf(*text)));

    auto* bar = add(std::make_unique<LProgressBar>(17, Rect{55, 150, 70, 250}, 25));
    // The pane's value is a percentage and GTK's a fraction, so 25 becomes 0.25.
    EXPECT_DOUBLE_EQ(gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(display->ControlOf(*bar))),
                     0.25);

    // A pane that goes takes its widget with it.
    gpointer label = display->ControlOf(*text);
    // GObject sets label to null when the widget is destroyed, which lets the test look without
    // touching a dead object.
    g_object_add_weak_pointer(G_OBJECT(label), &label);
    // Removal hands the pane back to the caller; the reset then destroys it, and text must not be
    // used from there on.
    std::unique_ptr<LPane> gone = window->RemoveSubPane(text);
    gone.reset();
    EXPECT_EQ(label, nullptr);
}

TEST_F(GtkDisplayTest, ADialogsButtonAnswersTheDialogStepThatHandlesThePress) {
    toolbox::WindowResource dialog;
    dialog.id = 3003;
    dialog.title = "Ask";
    dialog.bounds = Rect{300, 300, 400, 500};
    dialog.modal = true;
    dialog.visible = true;
    toolbox::PaneResource ok;
    ok.classID = LPushButton::class_ID;
    ok.paneID = 1;
    ok.frame = Rect{60, 100, 90, 190};
    ok.text = "OK";
    ok.message = msg_OK;
    ok.isDefault = true;
    dialog.panes = {ok};
    // The handler finds the dialog by its ID, so the resource has to be in the store before the
    // handler is made.
    toolbox::ResourceStore::Get().AddWindow(dialog);

    StDialogHandler handler(3003, &app);
    GtkWidget* toplevel = display->WidgetOf(*handler.GetDialog());
    ASSERT_NE(toplevel, nullptr);
    EXPECT_TRUE(gtk_window_get_modal(GTK_WINDOW(toplevel)));
    EXPECT_EQ(display->MenuBarOf(*handler.GetDialog()), nullptr);
    GtkWidget* button = display->ControlOf(*handler.GetDialog()->FindPaneByID(1));
    // The button's frame runs from 100 to 190, hence 90; the click needs the finished layout to
    // find its middle.
    ASSERT_TRUE(RunUntil([&] {
        return testsupport::OnScreen(button) && gtk_widget_get_allocated_width(button) == 90;
    }));
    // A step lasts until a control answers.
    Click(WidgetCentre(button), GdkModifierType(0), toplevel);
    MessageT answer = msg_Nothing;
    // A step without an answer returns msg_Nothing, so steps are repeated until the queued click
    // has been handled; the assignment keeps the answer for the check after.
    EXPECT_TRUE(RunUntil([&] { return (answer = handler.DoDialog()) != msg_Nothing; }));
    EXPECT_EQ(answer, msg_OK);
}

TEST_F(GtkDisplayTest, AnExportSeesCommandPeriodHeldWhileItTakesNoEvents) {
    // The export takes no events while it runs: the keys come from the keyboard itself.
    HTMLExporter exporter(nullptr);
    // Puts both keys down or up together and returns what the exporter then reads. The Control key
    // plays the part of Command.
    const auto held = [&](bool down) {
        testsupport::HoldKey(GDK_KEY_Control_L, down);
        testsupport::HoldKey(GDK_KEY_period, down);
        // Past the reading before, which the display does not repeat at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        return exporter.PressingCmdPeriod();
    };
    EXPECT_TRUE(held(true));
    // The display is asked as well, since the exporter's answer covers the two keys together and
    // not each one.
    EXPECT_TRUE(display->IsKeyDown(toolbox::Display::kCommandKey));
    EXPECT_FALSE(held(false));
    EXPECT_FALSE(display->IsKeyDown(toolbox::Display::kPeriodKey));
}

} // namespace
