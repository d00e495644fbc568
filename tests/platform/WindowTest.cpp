/*
 * Checks the wrapper around framework windows: keeping them on screen and clear of the Dock,
 * converting coordinates, telling palettes and dialogs from regular windows, and passing on
 * commands and actions. Positions are checked against a simulated display whose screens are set
 * before each test and put back afterwards, as the display is shared. Rect is filled top, left,
 * bottom, right, while SRect takes left, top, right, bottom, so the same window looks different in
 * the two notations.
 */
#include "platform/Window.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LAction.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

#include <vector>

using toolbox::HeadlessDisplay;

namespace {

// A screen of 1440 by 900 whose Dock takes the bottom 50 pixels; a second screen to the
// right of it.
class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        HeadlessDisplay::Get().SetScreens({HeadlessDisplay::kMainScreen, Rect{0, 1440, 900, 2880}});
        HeadlessDisplay::Get().SetAvailableBounds(
            {Rect{22, 0, 850, 1440}, Rect{0, 1440, 900, 2880}});
    }
    void TearDown() override { HeadlessDisplay::Get().SetScreens({HeadlessDisplay::kMainScreen}); }
};

// Bounds as left, top, right, bottom.
SRect Bounds(const LWindow& w) { return SRect(w.GetGlobalBounds()); }

} // namespace

TEST_F(Windows, KeepsClearOfTheDockAndTheMenuBar) {
    struct Case {
        SRect before, after;
        bool changed;
    };
    // The area is 0..1440 across and 44..850 down: the available top less the menu bar again.
    const std::vector<Case> cases = {
        {SRect(100, 100, 500, 400), SRect(100, 100, 500, 400), false},
        {SRect(-50, 100, 350, 400), SRect(0, 100, 400, 400), true},
        {SRect(1100, 100, 1500, 400), SRect(1040, 100, 1440, 400), true},
        {SRect(100, 700, 500, 1000), SRect(100, 550, 500, 850), true},
        {SRect(100, 10, 500, 310), SRect(100, 44, 500, 344), true},
        {SRect(100, 100, 500, 1100), SRect(100, 44, 500, 850), true},      // too tall: shortened
        {SRect(0, 100, 2000, 400), SRect(0, 100, 1440, 400), true},        // too wide: narrowed
        {SRect(1600, 850, 1900, 1000), SRect(1600, 750, 1900, 900), true}, // the second screen
    };
    // A window that fits is moved without resizing: one 300 high with its bottom at 1000 goes up
    // by 150, to 550..850. One 1000 high exceeds the 806 available and is cut to 44..850. On the
    // second screen the limit is its full bottom, 900.
    for (const Case& c : cases) {
        LWindow lwindow(1, "w", *c.before.GetMacRect(), nullptr);
        Window window(&lwindow);
        EXPECT_EQ(window.AllowForDock(), c.changed) << c.before.ToString();
        EXPECT_EQ(Bounds(lwindow), c.after)
            << c.before.ToString() << " gave " << Bounds(lwindow).ToString();
    }
}

TEST_F(Windows, NeverShrinksBelowOneHundred) {
    // Leaves an area 90 wide and, from 44 to 120, only 76 high. Both are under the minimum of 100,
    // so the window ends up 100 by 100 and reaches past the area.
    HeadlessDisplay::Get().SetAvailableBounds({Rect{22, 0, 120, 90}, Rect{0, 1440, 900, 2880}});
    LWindow lwindow(1, "w", Rect{50, 10, 350, 410}, nullptr);
    Window window(&lwindow);
    EXPECT_TRUE(window.AllowForDock());
    EXPECT_EQ(Bounds(lwindow), SRect(0, 44, 100, 144));
}

TEST_F(Windows, MovesOnlyToAPointOnAScreen) {
    LWindow lwindow(1, "w", Rect{100, 100, 400, 500}, nullptr);
    Window window(&lwindow);
    // Left and top are set and the size of 400 by 300 is kept.
    window.SetLocation(200, 300);
    EXPECT_EQ(Bounds(lwindow), SRect(200, 300, 600, 600));
    window.SetLocation(5000, 5000); // off every screen: left where it was
    EXPECT_EQ(Bounds(lwindow), SRect(200, 300, 600, 600));
    // Moved directly, so the bottom lies at 1100 with no correction yet. The refused point below
    // leaves the position alone, but the Dock rule still runs and lifts the window by 250, to
    // 550..850.
    lwindow.MoveWindowTo(100, 800);
    window.SetLocation(-3000, 0); // still kept clear of the Dock
    EXPECT_EQ(Bounds(lwindow), SRect(100, 550, 500, 850));
    // The two screens together span 2880 by 900; the result is 16 less each way.
    EXPECT_EQ(Window::ScreenBounds(), SRect(0, 0, 2864, 884));
}

TEST_F(Windows, ConvertsPortPointsToTheScreen) {
    LWindow lwindow(1, "w", Rect{100, 200, 180, 300}, nullptr);
    Window window(&lwindow);
    SPoint p(5, 7);
    window.PortToGlobalPoint(p);
    // The port's origin is at 200 across and 100 down, so (5, 7) becomes (205, 107).
    EXPECT_EQ(p, SPoint(205, 107));
    SRect frame;
    EXPECT_TRUE(window.GlobalFrameRect(frame));
    EXPECT_EQ(frame, SRect(200, 100, 300, 180));
    EXPECT_TRUE(window.CalcPortFrameRect(frame));
    // The same 100 by 80 frame, now measured from its own corner.
    EXPECT_EQ(frame, SRect(0, 0, 100, 80));
}

TEST_F(Windows, ListsOnlyRegularWindowsAndTogglesPalettes) {
    LWindow document(1, "doc", Rect{0, 0, 100, 100}, nullptr);
    LWindow dialog(2, "dialog", Rect{0, 0, 100, 100}, nullptr);
    dialog.SetModal(true);
    LWindow palette(3, "palette", Rect{0, 0, 100, 100}, nullptr);
    palette.SetFloating(true);
    EXPECT_TRUE(Window(&document).CanAppearInWindowMenu());
    EXPECT_FALSE(Window(&dialog).CanAppearInWindowMenu());
    EXPECT_FALSE(Window(&palette).CanAppearInWindowMenu());
    EXPECT_FALSE(Window(nullptr).CanAppearInWindowMenu());

    // A plain Window refuses and changes nothing. Only the PaletteWindow wrapper toggles,
    // returning true both when it shows and when it hides.
    EXPECT_FALSE(Window(&document).ToggleIfPalette());
    PaletteWindow toggle(&palette);
    EXPECT_FALSE(palette.IsVisible());
    EXPECT_TRUE(toggle.ToggleIfPalette());
    EXPECT_TRUE(palette.IsVisible());
    EXPECT_TRUE(toggle.ToggleIfPalette());
    EXPECT_FALSE(palette.IsVisible());
}

TEST_F(Windows, KnowsTheTopRegularWindow) {
    LWindow back(1, "back", Rect{0, 0, 100, 100}, nullptr);
    LWindow front(2, "front", Rect{0, 0, 100, 100}, nullptr);
    LWindow palette(3, "palette", Rect{0, 0, 100, 100}, nullptr);
    palette.SetFloating(true);
    for (LWindow* w : {&back, &front, &palette})
        w->Show();
    Window(&back).Select();
    Window(&front).Select();
    // Selected last, yet the top regular window is still the front document, because floating
    // windows are passed over.
    Window(&palette).Select();
    EXPECT_TRUE(Window(&front).IsTopWindow());
    EXPECT_FALSE(Window(&back).IsTopWindow());
    EXPECT_TRUE(Window(&front).IsActive());
    // Activating does not reorder, so the active window and the top window can differ.
    Window(&back).Activate(); // active where it stands
    EXPECT_TRUE(Window(&back).IsActive());
    EXPECT_TRUE(Window(&front).IsTopWindow());
}

namespace {
struct CountedAction : LAction {
    explicit CountedAction(int& performed, int& deleted)
        : mPerformed(performed), mDeleted(deleted) {}
    // The counters live in the test, not in the action, so they can still be read after the action
    // is deleted.
    ~CountedAction() override { ++mDeleted; }
    void RedoSelf() override { ++mPerformed; }
    int& mPerformed;
    int& mDeleted;
};

struct CommandWindow : LWindow {
    CommandWindow() : LWindow(1, "w", Rect{0, 0, 50, 50}, nullptr) {}
    bool ObeyCommand(CommandT command, void* param) override {
        // Records each command before deciding on it, so refused ones would show too.
        obeyed.push_back(command);
        return command == 77 || LWindow::ObeyCommand(command, param);
    }
    std::vector<CommandT> obeyed;
};
} // namespace

TEST_F(Windows, PassesCommandsAndActionsToTheWindow) {
    CommandWindow lwindow;
    Window window(&lwindow);
    EXPECT_TRUE(window.ProcessCommand(77, nullptr));
    EXPECT_EQ(lwindow.obeyed, std::vector<CommandT>{77});
    EXPECT_EQ(window.AsCommander(), &lwindow);

    int performed = 0, deleted = 0;
    window.PostAction(new CountedAction(performed, deleted)); // no undoer: done once, dropped
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(deleted, 1);
    // PostAction owns the action even without a window: it is deleted, taking the count from 1 to
    // 2, but not performed.
    Window(nullptr).PostAction(new CountedAction(performed, deleted));
    EXPECT_EQ(performed, 1);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(Window(nullptr).AsCommander(), nullptr);
}
