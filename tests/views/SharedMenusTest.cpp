/*
 * Checks the Font and View menus that several users share, a draggable sizer line, and the guards
 * that silence listeners and broadcasters for a scope. Both menus count their installs: the first
 * user puts the menu into the current menu bar and the last one to leave takes it out. The sizer
 * tests script the mouse against a frozen clock, then compare the value, the broadcast and the
 * window's pixels. Menus, preferences, clock and display outlive a single test, so what a test
 * changes in them has to be put back.
 */
#include "app/Prefs.h"
#include "platform/SMenu.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "views/FontMenu.h"
#include "views/PaneSizer.h"
#include "views/StDontBroadcast.h"
#include "views/StDontListen.h"
#include "views/ViewMenu.h"
#include "views/WindowFixture.h"

#include <gtest/gtest.h>

#include <vector>

using toolbox::Clock;
using toolbox::HeadlessDisplay;
using toolbox::RGBA8;

namespace {

// A menu bar holding the Window menu, current while the test runs.
struct MenuBarTest : ::testing::Test {
    LMenuBar bar;
    LMenuBar* before = nullptr;
    LMenu window{133, "Window"};

    void SetUp() override {
        LoadApplicationResourcesForTests();
        before = LMenuBar::GetCurrentMenuBar();
        LMenuBar::SetCurrentMenuBar(&bar);
        bar.InstallMenu(&window);
    }
    void TearDown() override {
        // Walks a copy, because RemoveMenu changes the list that GetMenus returns.
        for (LMenu* m : std::vector<LMenu*>(bar.GetMenus()))
            bar.RemoveMenu(m);
        // The bar dies with the fixture, so it must not stay the current one.
        LMenuBar::SetCurrentMenuBar(before);
    }
    std::vector<ResIDT> Installed() const {
        std::vector<ResIDT> ids;
        for (const LMenu* m : bar.GetMenus())
            ids.push_back(m->GetMenuID());
        return ids;
    }
};

struct Heard : LListener {
    std::vector<SInt32> values;
    void ListenToMessage(MessageT, void* param) override {
        // Copies the number while the call lasts. The parameter has to point to an SInt32, as the
        // sizer's does.
        values.push_back(*static_cast<SInt32*>(param));
    }
};

} // namespace

TEST_F(MenuBarTest, TheFontMenuStaysWhileAnyUserNeedsIt) {
    FontMenu::Install();
    // The count goes to 2 but the menu is in the bar once. The first Remove brings the count to 1
    // and the menu stays; the second brings it to 0 and the menu goes.
    FontMenu::Install();
    EXPECT_EQ(Installed(), (std::vector<ResIDT>{1010, 133}));
    FontMenu::Remove();
    EXPECT_EQ(Installed(), (std::vector<ResIDT>{1010, 133}));
    FontMenu::Remove();
    EXPECT_EQ(Installed(), (std::vector<ResIDT>{133}));
    // Removed with none installed: it goes, and the count stays at 0.
    bar.InstallMenu(FontMenu::GetFontMenu()->GetMac(), 133);
    FontMenu::Remove();
    EXPECT_EQ(Installed(), (std::vector<ResIDT>{133}));
    EXPECT_EQ(FontMenu::GetInstallCount(), 0);
    EXPECT_TRUE(FontMenu::IsFontMenu(1010));
    EXPECT_FALSE(FontMenu::IsFontMenu(132));
}

TEST_F(MenuBarTest, TheCheckMovesToTheItemOfTheFont) {
    SMenu* menu = FontMenu::GetFontMenu();
    ASSERT_GE(menu->GetCount(), 2);
    const int first = FontMenu::ChosenFont(1);
    const int second = FontMenu::ChosenFont(2);
    EXPECT_EQ(first, FontMenu::GetFNum(toolbox::FontCatalog::Get().FamilyNames()[0]));
    EXPECT_EQ(FontMenu::GetFNum("No Such Family"), toolbox::FontCatalog::kUnknownFamily);

    // MarkItem takes a font number, not an item number; the menu finds the item that stands for
    // that font.
    FontMenu::MarkItem(second);
    EXPECT_EQ(menu->GetMark(2), FontMenu::kCheckMark);
    FontMenu::MarkItem(first);
    EXPECT_EQ(menu->GetMark(2), 0);
    EXPECT_EQ(menu->GetMark(1), FontMenu::kCheckMark);
    EXPECT_EQ(FontMenu::GetCurrentItem(), 1);

    // The current font again: nothing happens, not even to a check taken off by hand.
    menu->SetMark(1, 0);
    FontMenu::MarkItem(first);
    EXPECT_EQ(menu->GetMark(1), 0);
    // Puts the check back, so that the next step has a check to take off.
    menu->SetMark(1, FontMenu::kCheckMark);

    // A font no item names: the old check goes and no item gets one.
    FontMenu::MarkItem(31999);
    for (int i = 1; i <= menu->GetCount(); ++i)
        EXPECT_EQ(menu->GetMark(i), 0) << i;
    EXPECT_EQ(FontMenu::GetCurrentItem(), 0);
    // The unknown font clears the current item but does not replace the current font.
    EXPECT_EQ(FontMenu::GetCurrentFont(), first);
}

TEST_F(MenuBarTest, ActiveWindowsShareTheViewMenuAndItsArrowKeys) {
    Prefs* prefs = Prefs::Get();
    // The preferences object is shared, so the old value is kept here and written back at the end.
    const unsigned char allowed = prefs->mAllowViews;
    prefs->mAllowViews = 1;
    TestWindow first, second;
    first.Activate();
    second.Activate();
    EXPECT_EQ(Installed(), (std::vector<ResIDT>{132, 133}));
    // The second window is still active and holds the menu in the bar.
    first.Deactivate();
    EXPECT_EQ(Installed(), (std::vector<ResIDT>{132, 133}));
    second.Deactivate();
    EXPECT_EQ(Installed(), (std::vector<ResIDT>{133}));
    EXPECT_EQ(ViewMenu::GetInstallCount(), 0);

    const LMenu* view = ViewMenu::GetMenu()->GetMac();
    // Keys 30, 29 and 28 are the character codes of the up, right and left arrows.
    const struct {
        CommandT command;
        UInt16 key;
        SInt16 glyph;
        UInt8 modifiers;
    } keys[] = {{1206, 30, 104, 2}, {1203, 29, 101, 0}, {1204, 28, 100, 0}};
    for (const auto& k : keys) {
        const LMenu::Item* item = view->GetItem(view->IndexFromCommand(k.command));
        ASSERT_NE(item, nullptr) << k.command;
        EXPECT_EQ(item->key, k.key) << k.command;
        EXPECT_EQ(item->glyph, k.glyph) << k.command;
        EXPECT_EQ(item->modifiers, k.modifiers) << k.command;
        EXPECT_EQ(item->style, 0) << k.command;
    }

    // Views not allowed: no View menu.
    prefs->mAllowViews = 0;
    // The preference is read on activation: with views off, the window becomes active without
    // installing the menu.
    first.Activate();
    EXPECT_EQ(Installed(), (std::vector<ResIDT>{133}));
    first.Deactivate();
    prefs->mAllowViews = allowed;
}

namespace {

constexpr UInt32 kStart = 800;

// A window at (100, 100), 500 wide and 200 high, with a sizer whose right edge is at 200.
struct Sizing : ::testing::Test {
    LWindow window{1, "w", Rect{100, 100, 300, 600}, nullptr};
    PaneSizer* sizer = nullptr;
    Heard heard;

    void SetUp() override {
        Clock::Freeze(kStart, 0);
        HeadlessDisplay::Get().Reset();
        auto made = std::make_unique<PaneSizer>(5, Rect{0, 190, 200, 200}, 3001);
        // The plain pointer is taken before the move, after which the window owns the sizer.
        sizer = made.get();
        window.AddSubPane(std::move(made));
        window.Show();
        sizer->AddListener(&heard);
    }
    void TearDown() override {
        HeadlessDisplay::Get().Reset();
        Clock::Thaw();
    }
    // Pressed at (195, 50) in the window, dragged to the window's h, released there.
    SInt32 Drag(SInt16 h) {
        // Points are given as (v, h) on the screen. The window starts at (100, 100), so screen
        // (150, 295) is (50, 195) inside it, the same place the event below names.
        HeadlessDisplay::Get().ScriptMouse({{kStart, Point{150, 295}, true},
                                            {kStart + 2, Point{150, SInt16(100 + h)}, true},
                                            {kStart + 4, Point{150, SInt16(100 + h)}, false}});
        SMouseDownEvent e;
        e.whereLocal = e.wherePort = Point{50, 195};
        e.macEvent.what = mouseDown;
        e.macEvent.where = Point{150, 295};
        sizer->Click(e);
        // The script of the next drag is timed from kStart again, so the clock has to go back
        // there.
        Clock::Freeze(kStart, 0);
        return sizer->GetValue();
    }
    std::vector<RGBA8> Pixels() {
        std::vector<RGBA8> out;
        const toolbox::Canvas* canvas = window.GetMacPort()->GetCanvas();
        for (int y = 0; y < canvas->Height(); ++y)
            for (int x = 0; x < canvas->Width(); ++x)
                out.push_back(canvas->PixelAt(x, y));
        return out;
    }
};

} // namespace

TEST_F(Sizing, TheLineStopsAtItsLimitsAndItsPlaceIsBroadcast) {
    EXPECT_EQ(sizer->GetValue(), PaneSizer::kInitial);
    const std::vector<RGBA8> before = Pixels();
    // The mouse was grabbed 5 pixels left of the edge.
    const struct {
        // The value is h plus the 5 pixels of the grab, held between 100 and 400: 0 gives 5 and
        // becomes 100, 480 gives 485 and becomes 400, and 245 gives 250.
        SInt16 h;
        SInt32 value;
    } cases[] = {{0, 100}, {480, 400}, {245, 250}, {195, 200}};
    for (const auto& c : cases)
        EXPECT_EQ(Drag(c.h), c.value) << c.h;
    EXPECT_EQ(heard.values.back(), 200);
    // The line leaves nothing behind.
    EXPECT_EQ(Pixels(), before);
}

TEST(PaneSizerAlone, OutsideAWindowItDoesNotTrack) {
    PaneSizer sizer(5, Rect{0, 190, 200, 200}, 3001);
    EXPECT_EQ(sizer.GetEnclosingWindow(), nullptr);
    // Without an enclosing window the click is refused and the value stays as it was made.
    EXPECT_FALSE(sizer.TrackHotSpot(1, Point{50, 195}, 0));
    EXPECT_EQ(sizer.GetValue(), 200);
    EXPECT_EQ(sizer.GetMinValue(), 100);
    EXPECT_EQ(sizer.GetMaxValue(), 400);
}

TEST(ListenerGuards, SilenceForTheScopeAndLeaveTheSilentSilent) {
    // Both starting states are tried, because a guard that simply switched listening back on at
    // the end would pass for true and fail for false.
    for (bool on : {true, false}) {
        Heard listener;
        LBroadcaster broadcaster;
        on ? listener.StartListening() : listener.StopListening();
        on ? broadcaster.StartBroadcasting() : broadcaster.StopBroadcasting();
        {
            StDontListen quiet(&listener);
            StDontBroadcast mute(&broadcaster);
            EXPECT_FALSE(listener.IsListening());
            EXPECT_FALSE(broadcaster.IsBroadcasting());
        }
        EXPECT_EQ(listener.IsListening(), on);
        EXPECT_EQ(broadcaster.IsBroadcasting(), on);
    }
}
