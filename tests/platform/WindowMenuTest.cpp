/*
 * Checks the menu that lists open document windows: which windows it takes, how items are numbered
 * and renumbered, and what its commands do to the window order. WindowMenu objects share one list
 * and one menu, so a temporary WindowMenu sees what another added. That is why the fixture clears
 * the list before and after every test. Window items have commands counting up from 2000 in menu
 * order.
 */
#include "platform/WindowMenu.h"
#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "platform/SMenu.h"
#include "platform/Window.h"
#include "support/ChangeDoubles.h"
#include "support/Resources.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A document window, shown.
struct DocWindow : HypertextView {
    explicit DocWindow(const std::string& title)
        : HypertextView(1, title, Rect{100, 100, 300, 400}) {
        Show();
    }
    bool IgnoringChanges() override { return false; }
    void RefreshLayout(const Node*) override {}
    void Update(const Node*) override {}
    // The menu lists these wrappers rather than the views. Bound once the base class is built, and
    // valid as long as the view.
    Window& window = *GetWindow();
};

// The menu bar with the Window menu; it lives as long as the test program, as the menu the
// Window menu keeps does.
LMenuBar& TheMenuBar() {
    // Built on the first call, which has to come after the application resources are loaded, since
    // the menu is installed from one.
    static LMenuBar* bar = [] {
        auto* b = new LMenuBar;
        b->InstallMenuFromResource(WindowMenu::kMenuID);
        return b;
    }();
    return *bar;
}

using ItemList = std::vector<std::pair<std::string, long>>;

struct Status {
    bool enabled = false;
    bool showsCheck = false;
    // Neither of the marks the tests expect, 0 and 18, so a mark left unwritten shows.
    UInt16 mark = 99;
    std::string name;
};

// The status the Window menu gives the command, starting from `status`.
Status StatusOf(long command, Status status = {}) {
    WindowMenu().FindCommandStatus(command, status.enabled, status.showsCheck, status.mark,
                                   status.name);
    return status;
}

class WindowMenus : public testing::Test {
protected:
    void SetUp() override {
        LoadApplicationResourcesForTests();
        LMenuBar::SetCurrentMenuBar(&TheMenuBar());
        WindowMenu().Clear();
    }
    void TearDown() override {
        // Runs while the fixture's windows still exist, as members are destroyed only after
        // TearDown.
        WindowMenu().Clear();
        LMenuBar::SetCurrentMenuBar(nullptr);
    }

    // The window items: text and command.
    ItemList Items() const {
        ItemList items;
        SMenu* menu = WindowMenu().GetMenu();
        // Menu items count from 1. With first_window_item at 14, the first window is item 15.
        for (int i = WindowMenu::first_window_item + 1; i <= menu->GetCount(); ++i)
            items.emplace_back(menu->GetString(i), menu->GetCommand(i));
        return items;
    }
    // The slash is a special character to the Menu Manager, which makes this title show whether an
    // item was added with its text taken literally.
    DocWindow w1{"One"}, w2{"Two"}, w3{"Three/3"};
};

} // namespace

TEST_F(WindowMenus, FollowsWindowsAsTheyOpenCloseAndAreRenamed) {
    WindowMenu menu;
    ASSERT_NE(menu.GetMenu(), nullptr);
    EXPECT_EQ(WindowMenu::first_window_item, 14);
    for (DocWindow* w : {&w1, &w2, &w3})
        menu.Add(&w->window);
    menu.Add(&w1.window); // once only
    EXPECT_EQ(Items(), (ItemList{{"One", 2000}, {"Two", 2001}, {"Three/3", 2002}}));

    // The items below close the gap: the third window moves from 2002 to 2001.
    menu.Remove(&w2.window);
    // Items after a removed one come back without the menu's special characters.
    EXPECT_EQ(Items(), (ItemList{{"One", 2000}, {"Three 3", 2001}}));
    EXPECT_EQ(menu.GetCommandFor(&w3.window), 2001);
    EXPECT_EQ(menu.GetCommandFor(&w2.window), 0);

    w1.SetDescriptor("Renamed");
    // An update takes the item out and adds it again at the end, so the renamed window goes from
    // 2000 to 2001 and the other moves up.
    menu.Update(&w1.window);
    EXPECT_EQ(Items(), (ItemList{{"Three 3", 2000}, {"Renamed", 2001}}));
    menu.Update(&w2.window); // not listed: nothing
    EXPECT_EQ(menu.GetCount(), 2);

    // The windows come out in the reverse of the order given, with their titles whole again.
    menu.Rebuild({&w1.window, &w2.window, &w3.window});
    EXPECT_EQ(Items(), (ItemList{{"Three/3", 2000}, {"Two", 2001}, {"Renamed", 2002}}));
    menu.Clear();
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(menu.GetCount(), 0);
}

TEST_F(WindowMenus, ListsDocumentWindowsOnly) {
    LWindow palette(2, "Palette", Rect{0, 0, 50, 50}, nullptr);
    palette.SetFloating(true);
    LWindow dialog(3, "Dialog", Rect{0, 0, 50, 50}, nullptr);
    dialog.SetModal(true);
    Window p(&palette), d(&dialog);
    WindowMenu menu;
    menu.Add(&p);
    menu.Add(&d);
    menu.Add(nullptr);
    EXPECT_EQ(menu.GetCount(), 0);
    EXPECT_FALSE(menu.Has(&p));
}

TEST_F(WindowMenus, KnowsItsCommands) {
    WindowMenu menu;
    menu.Add(&w1.window);
    menu.Add(&w2.window);
    // Two windows are listed, so 2000 and 2001 are known while 1999 and 2002 lie just outside.
    // 1005 is not counted here, although ObeyCommand carries it out.
    for (long c : {1069, 1084, 1227, 1230, 2000, 2001})
        EXPECT_TRUE(menu.IsWindowMenuCommand(c)) << c;
    for (long c : {1005, 1999, 2002})
        EXPECT_FALSE(menu.IsWindowMenuCommand(c)) << c;
    EXPECT_EQ(menu.GetWindowFor(2001), &w2.window);
    EXPECT_EQ(menu.GetWindowFor(2002), nullptr);
    EXPECT_FALSE(menu.ObeyCommand(1230, nullptr)); // passed on
    EXPECT_FALSE(menu.ObeyCommand(2002, nullptr));
}

TEST_F(WindowMenus, BringsWindowsForwardAndChecksTheFrontOne) {
    WindowMenu menu;
    for (DocWindow* w : {&w1, &w2, &w3})
        menu.Add(&w->window);
    // Collapsed first, to show that choosing a window's item expands it as well as bringing it
    // forward.
    w1.Collapse(true);
    EXPECT_TRUE(menu.ObeyCommand(2000, nullptr));
    EXPECT_FALSE(w1.IsCollapsed());
    EXPECT_EQ(LWindow::FetchTopRegular(), &w1);

    const Status front = StatusOf(2000);
    EXPECT_TRUE(front.enabled);
    EXPECT_TRUE(front.showsCheck);
    EXPECT_EQ(front.mark, 18);
    EXPECT_EQ(StatusOf(2001).mark, 0);

    w3.Select();
    // The list holds the first, second and third window and the third is in front, so the result
    // is third, first, second.
    EXPECT_TRUE(menu.ObeyCommand(1084, nullptr));
    // The first listed in front of the others, the front window kept in front.
    const std::vector<LWindow*>& order = LWindow::GetWindowList();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], &w3);
    EXPECT_EQ(order[1], &w1);
    EXPECT_EQ(order[2], &w2);

    // A window put in front without taking the keys (a tip) is not the one checked: the
    // active window is.
    {
        DocWindow tip("Tip");
        menu.Add(&tip.window);
        // Showing the tip may have made it active, so the keys are handed back before the order is
        // set up.
        if (LWindow::GetActiveWindow() == &tip)
            w3.Activate();
        ASSERT_EQ(LWindow::GetActiveWindow(), &w3);
        tip.Select();
        w3.Activate();
        ASSERT_EQ(LWindow::FetchTopRegular(), &tip);
        EXPECT_EQ(StatusOf(menu.GetCommandFor(&tip.window)).mark, 0);
        EXPECT_EQ(StatusOf(menu.GetCommandFor(&w3.window)).mark, 18);
        // Taken off the list before the end of the block destroys the window.
        menu.Remove(&tip.window);
    }

    EXPECT_TRUE(StatusOf(1084).enabled);
    menu.Clear();
    // Starts out enabled, so the result proves that an empty list turns the command off, even with
    // the windows still open.
    EXPECT_FALSE(StatusOf(1084, Status{true, false, 99, ""}).enabled);

    // Commands that are not the Window menu's are left alone.
    const Status other = StatusOf(cmd_Copy, Status{true, true, 7, "Copy"});
    EXPECT_TRUE(other.enabled);
    EXPECT_TRUE(other.showsCheck);
    EXPECT_EQ(other.mark, 7);
}

TEST_F(WindowMenus, SendsBehindAndMinimisesTheFrontWindow) {
    WindowMenu menu;
    w1.Select();
    // Both flags start as the opposite of what is expected, so each must really be written.
    const Status behind = StatusOf(1069, Status{false, true, 99, ""});
    EXPECT_TRUE(behind.enabled);
    EXPECT_FALSE(behind.showsCheck);
    EXPECT_TRUE(menu.ObeyCommand(1069, nullptr));
    EXPECT_NE(LWindow::FetchTopRegular(), &w1);
    EXPECT_EQ(LWindow::GetWindowList().back(), &w1);

    // Kept in a variable because the top window may be another one after the collapse.
    LWindow* front = LWindow::FetchTopRegular();
    EXPECT_TRUE(menu.CanMinimize());
    EXPECT_TRUE(menu.ObeyCommand(1227, nullptr));
    EXPECT_TRUE(front->IsCollapsed());
    front->SetCollapsable(false);
    EXPECT_FALSE(menu.CanMinimize());
    menu.Minimize(front, false); // cannot be expanded either
    EXPECT_TRUE(front->IsCollapsed());

    w2.Hide();
    w3.Hide();
    EXPECT_FALSE(StatusOf(1069).enabled); // one visible document window
}

TEST_F(WindowMenus, ShowsOrHidesTheToolbar) {
    WindowMenu menu;
    EXPECT_EQ(StatusOf(1005).name, "Show Toolbar"); // no toolbar at all
    EXPECT_EQ(StatusOf(1005).mark, 0);
    // Constructing the toolbar is enough for command 1005 to find it; nothing hands it to the
    // menu.
    RecordingToolbar toolbar;
    EXPECT_TRUE(menu.ObeyCommand(1005, nullptr));
    EXPECT_TRUE(toolbar.visible);
    const Status shown = StatusOf(1005);
    EXPECT_TRUE(shown.enabled);
    EXPECT_TRUE(shown.showsCheck);
    EXPECT_EQ(shown.mark, 18);
    // The name tells what the command will do next, so a visible toolbar reads "Hide".
    EXPECT_EQ(shown.name, "Hide Toolbar");
    menu.ObeyCommand(1005, nullptr);
    EXPECT_FALSE(toolbar.visible);
}

TEST_F(WindowMenus, CountsTheWindowsOfADocument) {
    HypertextDoc doc(nullptr);
    doc.Views()->Add(&w1);
    doc.Views()->Add(&w3);
    LWindow plain(4, "plain", Rect{0, 0, 50, 50}, nullptr);
    Window other(&plain);
    WindowMenu menu;
    for (Window* w : {&w1.window, &w2.window, &w3.window, &other})
        menu.Add(w);
    EXPECT_EQ(menu.CountWindowsFor(&doc), 2);
    // With no document given, every listed view counts, including the second, which was put in no
    // document. The plain window is not a view and is left out.
    EXPECT_EQ(menu.CountWindowsFor(nullptr), 3);
}

TEST_F(WindowMenus, FollowsTheViewsOfADocument) {
    HypertextDoc doc(nullptr);
    // Adding a view to the document lists its window too; this test never calls Add on the menu.
    doc.AddView(&w1);
    doc.AddView(&w2);
    EXPECT_EQ(Items(), (ItemList{{"One", 2000}, {"Two", 2001}}));
    EXPECT_FALSE(doc.Views()->IsLastWindow(&doc, &w1));

    // Coming to the front refreshes the view's item.
    doc.Activating(&w2);
    w1.SetDescriptor("Renamed");
    doc.Activating(&w1);
    EXPECT_EQ(Items(), (ItemList{{"Two", 2000}, {"Renamed", 2001}}));

    doc.Views()->Remove(&w2);
    EXPECT_EQ(Items(), (ItemList{{"Renamed", 2000}}));
    EXPECT_TRUE(doc.Views()->IsLastWindow(&doc, &w1));
    // One window remains, but the question is about a view no longer among the document's, so the
    // answer is no.
    EXPECT_FALSE(doc.Views()->IsLastWindow(&doc, &w2));
    // Takes the view out before the local document is destroyed, since the view outlives it.
    doc.Views()->Remove(&w1);
}
