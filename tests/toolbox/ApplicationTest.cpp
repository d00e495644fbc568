/*
 * Puts hand-made events on the display's queue and checks where one turn of the application's loop
 * sends them: to a pane, a window, the command target or a menu item. The fixture builds two
 * windows, nested panes, a menu bar and a target, and counts start from zero once it has drawn
 * everything. A table of cases runs against a fresh fixture per case, so no case sees the
 * selection, target or scroll left by another. Further tests cover idle time, the end of the loop
 * on a quit command and the selective flushing of the queue, which the tests share and so empty
 * first.
 */
#include "support/RecordingPanes.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using testsupport::RecordingPane;
using testsupport::RecordingTarget;

namespace {

constexpr CommandT kKnock = 500, kKnockShifted = 501;

// Point holds v before h, so Point{120, 230} is 120 down and 230 across; mouse cases give it in
// screen coordinates.
EventRecord Event(UInt16 what, Point where = {}, UInt32 message = 0, UInt16 modifiers = 0) {
    EventRecord e;
    e.what = what;
    e.where = where;
    e.message = message;
    e.modifiers = modifiers;
    return e;
}

EventRecord Key(char c, UInt16 modifiers = 0) {
    // The char goes through UInt8 first: where char is signed, a code above 127 would otherwise be
    // sign-extended and fill the upper bits of the message. Those bits stay zero here, so the
    // event carries a character and no key code.
    return Event(keyDown, {}, UInt32(UInt8(c)), modifiers);
}

// A view whose image is scrolled, keeping the presses it takes.
struct ScrolledView : LView {
    using LView::LView;
    void ClickSelf(const SMouseDownEvent& e) override { clicks.push_back(e); }
    std::vector<SMouseDownEvent> clicks;
};

// A window at (200, 100) on the screen with panes side by side, one inside a view and a
// scrolled view, a second window behind it, a target below the first, and a menu of two
// keyed items.
struct World {
    // Members are built in this order and destroyed in reverse. The windows take the address of
    // app, and the panes are added to front, so app must come first and front must come before its
    // panes.
    LApplication app;
    LMenuBar bar;
    LMenu menu{200, "Test"};
    LWindow* front = new LWindow(128, "Front", Rect{100, 200, 400, 600}, &app);
    LWindow* back = new LWindow(129, "Back", Rect{500, 200, 700, 600}, &app);
    // Pane pointers here are borrowed: AddSubPane receives the unique_ptr, so they must not be
    // deleted by the fixture and are not to be used once front is gone.
    RecordingPane* a = Add<RecordingPane>(*front, 1, Rect{10, 10, 60, 110});
    RecordingPane* disabled = Add<RecordingPane>(*front, 2, Rect{10, 150, 60, 250});
    LView* view = Add<LView>(*front, 3, Rect{100, 10, 200, 210});
    RecordingPane* inner = Add<RecordingPane>(*view, 4, Rect{10, 20, 40, 80});
    RecordingPane* b = Add<RecordingPane>(*front, 5, Rect{250, 300, 290, 390});
    ScrolledView* scrolled = Add<ScrolledView>(*front, 6, Rect{150, 250, 240, 390});
    RecordingTarget target{front};

    // Creates the pane, hands it over to the enclosing view and returns the pointer with its own
    // type again. The frame is relative to that view: inner, at 10 down and 20 across in a view at
    // (100, 10), begins at (110, 30) in the window.
    template <typename P> static P* Add(LView& into, PaneIDT id, Rect frame) {
        return static_cast<P*>(into.AddSubPane(std::make_unique<P>(id, frame)));
    }

    World() {
        // The display and its queue outlive a test, so events left by an earlier one would be
        // taken ahead of the event under test.
        toolbox::HeadlessDisplay::Get().FlushEvents(everyEvent);
        disabled->Disable();
        // The image is made larger than the 90 by 140 frame before it is scrolled, so that the
        // position asked for lies within it. ScrollImageTo takes the horizontal value first: 1000
        // across, 2000 down.
        scrolled->ResizeImageTo(5000, 5000, false);
        scrolled->ScrollImageTo(1000, 2000, false);
        menu.AppendItems("Knock/K");
        menu.GetItem(1)->command = kKnock;
        // Both items share the key K, and only the shift modifier set on the second tells them
        // apart.
        menu.AppendItems("Knock harder/K");
        menu.GetItem(2)->command = kKnockShifted;
        menu.GetItem(2)->modifiers = LMenuBar::kShiftModifier;
        bar.InstallMenu(&menu);
        LMenuBar::SetCurrentMenuBar(&bar);
        back->Show();
        // The window behind is selected first, so that selecting front afterwards leaves front
        // ahead and active.
        back->Select();
        front->Show();
        front->Select();
        LCommander::SwitchTarget(&target);
        // Drawing now leaves no pane waiting for an update; with the counts then cleared, a later
        // draw can come only from the event a case posts.
        front->UpdatePort(); // all drawn once
        for (RecordingPane* p : {a, disabled, inner, b})
            p->draws = 0;
    }
    ~World() {
        // Runs before the members are destroyed: target is a member and would otherwise still be
        // the current target while it goes away. The same holds for the menu bar, which is unset
        // below before bar ends.
        LCommander::SwitchTarget(nullptr);
        delete front;
        delete back;
        LMenuBar::SetCurrentMenuBar(nullptr);
    }

    // Leaves out the scrolled view, which keeps its own list; its case therefore expects 0 here.
    int Clicks() const {
        return int(a->clicks.size() + disabled->clicks.size() + inner->clicks.size() +
                   b->clicks.size());
    }
};

// What the loop does with each kind of event, the same on every display, as they post the
// user's work to the same queue.
TEST(ApplicationTest, DispatchesEachKindOfEvent) {
    // The four parts run in order: before changes the world, event builds the record from that
    // world, since it may need a window's reference, and check looks at the result after one turn
    // of the loop.
    struct Case {
        const char* name;
        std::function<void(World&)> before;
        std::function<EventRecord(World&)> event;
        std::function<void(World&)> check;
    };
    const auto none = [](World&) {};
    const Case cases[] = {
        {"a press reaches the pane under it at its own point", none,
         [](World&) {
             // The window's top left is at (100, 200), so this press is at (20, 30) in the window,
             // inside pane a. The local point expected is that window point, not one measured from
             // the pane's own corner.
             return Event(mouseDown, Point{120, 230});
         },
         [](World& w) {
             ASSERT_EQ(w.a->clicks.size(), 1u);
             EXPECT_EQ(w.a->clicks[0].whereLocal.v, 20);
             EXPECT_EQ(w.a->clicks[0].whereLocal.h, 30);
             EXPECT_EQ(w.Clicks(), 1);
         }},
        {"a press in a pane inside a view reaches the inner pane", none,
         [](World&) {
             // In the window this is (115, 40), inside inner, which covers 110 to 140 down and 30
             // to 90 across. The unscrolled view around it does not shift the local point.
             return Event(mouseDown, Point{215, 240});
         },
         [](World& w) {
             ASSERT_EQ(w.inner->clicks.size(), 1u);
             EXPECT_EQ(w.inner->clicks[0].whereLocal.v, 115);
             EXPECT_EQ(w.inner->clicks[0].whereLocal.h, 40);
             EXPECT_EQ(w.Clicks(), 1);
         }},
        {"a press in a scrolled view reaches it at the point of its image", none,
         [](World&) {
             // In the window this is (170, 300), which is 20 down and 50 across from the view's
             // corner at (150, 250). Adding the scroll position gives 2020 down and 1050 across,
             // while wherePort keeps 170.
             return Event(mouseDown, Point{270, 500});
         },
         [](World& w) {
             ASSERT_EQ(w.scrolled->clicks.size(), 1u);
             EXPECT_EQ(w.scrolled->clicks[0].whereLocal.v, 2020);
             EXPECT_EQ(w.scrolled->clicks[0].whereLocal.h, 1050);
             EXPECT_EQ(w.scrolled->clicks[0].wherePort.v, 170);
             EXPECT_EQ(w.Clicks(), 0);
         }},
        {"a press on a disabled pane goes nowhere", none,
         [](World&) {
             // At (20, 160) in the window, this lies within the disabled pane's frame, so the pane
             // is hit but must not take the press.
             return Event(mouseDown, Point{120, 360});
         },
         [](World& w) { EXPECT_EQ(w.Clicks(), 0); }},
        {"a press on the desktop goes nowhere", none,
         [](World&) {
             return Event(mouseDown, Point{10, 10});
         },
         [](World& w) { EXPECT_EQ(w.Clicks(), 0); }},
        {"a press in the window behind brings it to the front", none,
         [](World&) {
             return Event(mouseDown, Point{510, 210});
         },
         [](World& w) {
             EXPECT_EQ(LWindow::GetActiveWindow(), w.back);
             EXPECT_EQ(LWindow::GetWindowList().front(), w.back);
         }},
        {"a key goes to the target with its modifiers", none,
         [](World&) { return Key('a', shiftKey); },
         [](World& w) {
             ASSERT_EQ(w.target.keys.size(), 1u);
             EXPECT_EQ(w.target.keys[0].message & charCodeMask, UInt32('a'));
             EXPECT_EQ(w.target.keys[0].modifiers, shiftKey);
             EXPECT_TRUE(w.target.commands.empty());
         }},
        {"a command key sends its item's command, not the key", none,
         [](World&) { return Key('k', cmdKey); },
         [](World& w) {
             EXPECT_EQ(w.target.commands, std::vector<CommandT>{kKnock});
             EXPECT_TRUE(w.target.keys.empty());
         }},
        {"a command key with shift picks the item that asks for shift", none,
         [](World&) { return Key('K', cmdKey | shiftKey); },
         [](World& w) { EXPECT_EQ(w.target.commands, std::vector<CommandT>{kKnockShifted}); }},
        {"a command key of a disabled item does nothing",
         [](World& w) { w.target.enabled = false; }, [](World&) { return Key('k', cmdKey); },
         [](World& w) {
             EXPECT_TRUE(w.target.commands.empty());
             EXPECT_TRUE(w.target.keys.empty());
         }},
        {"a command key of no item goes to the target", none,
         [](World&) { return Key('j', cmdKey); },
         [](World& w) {
             EXPECT_TRUE(w.target.commands.empty());
             EXPECT_EQ(w.target.keys.size(), 1u);
         }},
        {"an update draws the panes marked for it, and only those",
         [](World& w) { w.b->Refresh(); },
         [](World& w) { return Event(updateEvt, {}, w.front->GetEventRef()); },
         [](World& w) {
             EXPECT_EQ(w.b->draws, 1);
             EXPECT_EQ(w.a->draws, 0);
             EXPECT_EQ(w.inner->draws, 0);
             // PixelAt takes x before y. The pane covers 250 to 290 down and 300 to 390 across, so
             // its centre is at x 345, y 270.
             const toolbox::RGBA8 centre = w.front->GetMacPort()->GetCanvas()->PixelAt(345, 270);
             EXPECT_EQ(centre, (toolbox::RGBA8{255, 0, 0, 255}));
             // An empty rectangle shows that the update used up the marked area; otherwise the
             // same area would be drawn again.
             const Rect invalid = w.front->GetInvalidRect();
             EXPECT_TRUE(EmptyRect(&invalid));
         }},
        {"an update of a window that is gone does nothing", [](World& w) { w.b->Refresh(); },
         [](World&) { return Event(updateEvt, {}, 0xFFFFFFF0); },
         [](World& w) { EXPECT_EQ(w.b->draws, 0); }},
        {"an activate makes the window active", none,
         [](World& w) { return Event(activateEvt, {}, w.back->GetEventRef(), activeFlag); },
         [](World& w) { EXPECT_EQ(LWindow::GetActiveWindow(), w.back); }},
        {"a deactivate deactivates the window", none,
         [](World& w) { return Event(activateEvt, {}, w.front->GetEventRef(), 0); },
         [](World& w) { EXPECT_FALSE(static_cast<LPane*>(w.front)->IsActive()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        c.before(world);
        toolbox::Display::Get().PostEvent(c.event(world));
        world.app.ProcessNextEvent();
        c.check(world);
        // One turn has to take the posted event and leave nothing behind, such as a second event
        // made while handling the first.
        EXPECT_FALSE(toolbox::Display::Get().HasQueuedEvent());
    }
}

struct Counter : LPeriodical {
    int runs = 0;
    void SpendTime(const EventRecord&) override { ++runs; }
};

TEST(ApplicationTest, IdleTimeGoesToIdlersAndRepeatersOnlyWhenNoEventWaits) {
    World world;
    Counter idler, repeater;
    idler.StartIdling();
    repeater.StartRepeating();
    // The fixture emptied the queue, so this turn finds no event and gives time to both counters.
    world.app.ProcessNextEvent();
    EXPECT_EQ(idler.runs, 1);
    EXPECT_EQ(repeater.runs, 1);

    toolbox::Display::Get().PostEvent(Key('x'));
    world.app.ProcessNextEvent();
    // Still 1 from the turn before: the waiting key took this turn.
    EXPECT_EQ(idler.runs, 1);
    EXPECT_EQ(world.target.keys.size(), 1u);
}

TEST(ApplicationTest, RunEndsWhenTheQuitCommandComesThroughItsKey) {
    World world;
    world.menu.AppendItems("Quit/Q");
    // The item is third because the fixture added two. The menu is already installed by now, so
    // the key lookup must see items added later.
    world.menu.GetItem(3)->command = cmd_Quit;
    LCommander::SwitchTarget(nullptr); // the application is the default commander
    toolbox::Display::Get().PostEvent(Key('q', cmdKey));
    struct Watchdog : LPeriodical {
        LApplication* app;
        int passes = 0;
        void SpendTime(const EventRecord&) override {
            // Keeps a failure from hanging the tests: if the key never leads to a quit, the loop
            // is ended after 100 passes, and the check on passes then fails.
            if (++passes > 100)
                app->SendQuit();
        }
    } watchdog;
    watchdog.app = &world.app;
    watchdog.StartRepeating();
    world.app.Run();
    EXPECT_EQ(world.app.GetState(), LApplication::State::Quitting);
    // Zero passes show that the key ended the loop before any idle turn, without help from the
    // watchdog.
    EXPECT_EQ(watchdog.passes, 0);
}

TEST(ApplicationTest, FlushEventsDropsOnlyTheKindsAsked) {
    toolbox::Display& display = toolbox::HeadlessDisplay::Get();
    display.FlushEvents(everyEvent);
    display.PostEvent(Event(mouseDown));
    display.PostEvent(Key('a'), "a");
    display.PostEvent(Event(mouseUp));
    // The key lies between the two mouse events, so the flush must remove from both sides of it
    // and keep it together with its text.
    display.FlushEvents(mDownMask | mUpMask);
    EventRecord e;
    ASSERT_TRUE(display.WaitNextEvent(e, 0));
    EXPECT_EQ(e.what, keyDown);
    EXPECT_EQ(display.KeyText(), "a");
    EXPECT_FALSE(display.WaitNextEvent(e, 0));
    // A failed wait still writes the record, so e no longer holds the key from the call before.
    EXPECT_EQ(e.what, nullEvent);
}

} // namespace
