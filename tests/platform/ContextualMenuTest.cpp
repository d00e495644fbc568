/*
 * Tests how ContextualMenu tells a press from a drag and how it shows a pop-up menu and reports
 * the choice. The clock is frozen and the mouse follows a script of timed steps, so waits pass in
 * simulated ticks and the tests can demand exact durations. The user's choice is queued on the
 * headless display before Track runs, and the display records the menus shown. CheckMouseMoved
 * answers first, Track then shows the menu, and ChosenMenu and ChosenCommand interpret the
 * outcome.
 */
#include "platform/ContextualMenu.h"
#include "map/pane/SEvent.h"
#include "platform/SMenu.h"
#include "platform/mac/SMacMenu.h"
#include "support/Resources.h"
#include "support/TestPort.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

#include <vector>

using toolbox::Clock;
using toolbox::HeadlessDisplay;
using Step = HeadlessDisplay::MouseStep;

namespace {

constexpr UInt32 kStart = 1000;

// The test clock from tick 1000, a port whose local coordinates are the screen's, and the
// mouse as each test scripts it.
class PressOrDrag : public testing::Test {
protected:
    void SetUp() override {
        LoadApplicationResourcesForTests();
        Clock::Freeze(kStart, 0);
        HeadlessDisplay::Get().Reset();
    }
    // The clock and the display are shared by all tests, so a clock left frozen would stall or
    // mislead later ones.
    void TearDown() override {
        HeadlessDisplay::Get().Reset();
        Clock::Thaw();
    }

    // Local and global places are the same here because the port's origin is the screen's. The
    // event's time is the script's first tick, so waits count from the press.
    static SMouseDownEvent Press(Point at, UInt16 modifiers = 0) {
        SMouseDownEvent e;
        e.wherePort = e.whereLocal = at;
        e.macEvent.what = mouseDown;
        e.macEvent.where = at;
        e.macEvent.when = kStart;
        e.macEvent.modifiers = modifiers;
        return e;
    }

    TestPort port{200, 200};
};

const Point kAt{50, 50}; // v, h

} // namespace

TEST_F(PressOrDrag, TellsADragFromAPress) {
    struct Case {
        const char* name;
        std::vector<Step> mouse;
        int wait;
        bool drag;
        UInt32 ticks; // that passed before the answer
    };
    // A wait of 0 stands for the default, twice the double-click time. The answer comes on the
    // first tick past the wait, hence + 1 here and 11 ticks for a wait of 10.
    const int twiceDoubleClick = int(2 * HeadlessDisplay::Get().DoubleClickTicks());
    // The edge cases fix the tolerance as a half-open square: with the press at 50, a mouse at 46
    // is still inside and runs out the wait, while 54 is outside and counts as a drag after 1
    // tick.
    const std::vector<Case> cases = {
        {"released where pressed", {{kStart, kAt, true}, {kStart + 3, kAt, false}}, 0, false, 3},
        {"moved 10 pixels", {{kStart, kAt, true}, {kStart + 5, Point{50, 60}, true}}, 0, true, 5},
        {"moved 2 and held still",
         {{kStart, kAt, true}, {kStart + 2, Point{50, 52}, true}},
         0,
         false,
         UInt32(twiceDoubleClick + 1)},
        {"held still past a wait of its own", {{kStart, kAt, true}}, 10, false, 11},
        {"to the right edge of the square",
         {{kStart, kAt, true}, {kStart + 1, Point{50, 54}, true}},
         10,
         true,
         1},
        {"to the left edge of the square",
         {{kStart, kAt, true}, {kStart + 1, Point{50, 46}, true}},
         10,
         false,
         11},
        {"already released", {{kStart, kAt, false}}, 0, false, 0},
    };
    for (const Case& c : cases) {
        // Script times are absolute and the previous case moved the clock on, so each case starts
        // again from kStart.
        Clock::Freeze(kStart, 0);
        HeadlessDisplay::Get().ScriptMouse(c.mouse);
        const SEvent press(Press(kAt));
        EXPECT_EQ(ContextualMenu::CheckMouseMoved(press, c.wait), c.drag) << c.name;
        EXPECT_EQ(Clock::Ticks() - kStart, c.ticks) << c.name;
    }
}

TEST_F(PressOrDrag, AnswersAControlClickAtOnce) {
    // The scripted jump of 40 pixels one tick later would be a drag if it were ever seen; with the
    // control key down the answer comes before any tick passes.
    HeadlessDisplay::Get().ScriptMouse({{kStart, kAt, true}, {kStart + 1, Point{90, 90}, true}});
    const SEvent press(Press(kAt, controlKey));
    EXPECT_FALSE(ContextualMenu::CheckMouseMoved(press));
    EXPECT_EQ(Clock::Ticks(), kStart);
    // So the menu shows at once.
    std::unique_ptr<SMenu> menu = SMenu::Create(short(133));
    // Has to be queued before Track, which returns only when the menu is done.
    HeadlessDisplay::Get().QueuePopUpChoice(2);
    EXPECT_EQ(ContextualMenu(menu.get()).Track(kAt, 0, false), 2);
    EXPECT_EQ(HeadlessDisplay::Get().ShownPopUps().size(), 1u);
    EXPECT_EQ(Clock::Ticks(), kStart);
}

TEST_F(PressOrDrag, ShowsTheMenuOnceThePressIsHeldStill) {
    std::unique_ptr<SMenu> menu = SMenu::Create(short(133));
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.ScriptMouse({{kStart, kAt, true}});
    // Any cursor other than 0 will do, so that the change to the arrow can be seen.
    display.SetCursor(9000);
    const SEvent press(Press(kAt));
    // The wait has run out with the button still down in the script, which is the state in which
    // Track shows the menu without being forced.
    ASSERT_FALSE(ContextualMenu::CheckMouseMoved(press));

    ContextualMenu contextual(menu.get());
    display.QueuePopUpChoice(3);
    EXPECT_EQ(contextual.Track(kAt, 0, false), 3);
    ASSERT_EQ(display.ShownPopUps().size(), 1u);
    const HeadlessDisplay::ShownPopUp& shown = display.ShownPopUps()[0];
    EXPECT_EQ(shown.menuID, 133);
    EXPECT_EQ(shown.items.at(0), "Minimize");
    EXPECT_EQ(shown.popUpItem, 1);
    EXPECT_EQ(shown.where.h, 50);
    EXPECT_EQ(display.CurrentCursor(), 0); // the arrow while the menu is up
    EXPECT_EQ(contextual.ChosenMenu(), 133);
    // Turns an item number into its command: item 3 of menu 133 is 1084. Item 0, for no choice,
    // gives command 0.
    EXPECT_EQ(contextual.ChosenCommand(3), 1084);
    EXPECT_EQ(contextual.ChosenCommand(0), 0);

    // Dismissed: nothing chosen.
    ContextualMenu dismissed(menu.get());
    // The first Track used up the only queued choice, so this one gets none.
    EXPECT_EQ(dismissed.Track(kAt, 0, false), 0);
    EXPECT_EQ(dismissed.ChosenMenu(), 0);
}

TEST_F(PressOrDrag, ShowsNothingOnceReleasedUnlessAskedTo) {
    std::unique_ptr<SMenu> menu = SMenu::Create(short(133));
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.ScriptMouse({{kStart, kAt, false}});
    ContextualMenu contextual(menu.get());
    display.QueuePopUpChoice(1);
    // With the button up and the last argument false, Track returns before showing anything. The
    // queued choice is therefore still there for the next call, which forces the menu and returns
    // 1.
    EXPECT_EQ(contextual.Track(kAt, 0, false), 0);
    EXPECT_TRUE(display.ShownPopUps().empty());
    EXPECT_EQ(contextual.Track(kAt, 0, true), 1);

    // No menu at all is a legal state: Track gives 0 even when forced, and nothing more is shown.
    ContextualMenu none(nullptr);
    EXPECT_EQ(none.Track(kAt, 0, true), 0);
    EXPECT_EQ(none.ChosenCommand(1), 0);
    EXPECT_EQ(display.ShownPopUps().size(), 1u);

    // Unlike a null menu, a menu object with no framework menu behind it is an error and throws.
    SMacMenu noFrameworkMenu(nullptr, false);
    ContextualMenu broken(&noFrameworkMenu);
    try {
        broken.Track(kAt, 0, true);
        ADD_FAILURE() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
    }
}

TEST_F(PressOrDrag, DrawsTheMenuInTheTextTraitsFont) {
    TextTraitsRecord traits;
    traits.size = 10;
    traits.fontName = "DejaVu Sans";
    std::string stored;
    // Builds the resource by hand: eight 16-bit values, high byte first, with the size in front,
    // then the font name behind a length byte.
    for (SInt16 v : {traits.size, SInt16(0), SInt16(0), SInt16(1), SInt16(0), SInt16(0), SInt16(0),
                     SInt16(0)}) {
        stored += char(UInt16(v) >> 8);
        stored += char(v & 0xFF);
    }
    stored += char(traits.fontName.size());
    stored += traits.fontName;
    toolbox::ResourceStore::Get().AddResource(kTextTraitsType, 4001, stored);

    std::unique_ptr<SMenu> menu = SMenu::Create(short(133));
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.ScriptMouse({{kStart, kAt, true}});
    // Read before Track, which changes the system font while the menu is up, so the last two
    // checks can prove that both values return.
    const SInt16 family = LMGetSysFontFam(), size = LMGetSysFontSize();
    ContextualMenu(menu.get()).Track(kAt, 4001, false);
    ASSERT_EQ(display.ShownPopUps().size(), 1u);
    EXPECT_EQ(display.ShownPopUps()[0].fontFamily,
              toolbox::FontCatalog::Get().FamilyNumber("DejaVu Sans").value_or(-1));
    EXPECT_EQ(display.ShownPopUps()[0].fontSize, 10);
    EXPECT_EQ(LMGetSysFontFam(), family); // put back
    EXPECT_EQ(LMGetSysFontSize(), size);
}

TEST(ContextualMenu, TellsRealCommandsFromMadeUpOnes) {
    ContextualMenu menu(nullptr);
    EXPECT_TRUE(menu.IsStaticCommand(1005));
    EXPECT_TRUE(menu.IsStaticCommand(0));
    // Made-up commands are negative, with the menu ID in the high word and the item in the low
    // one: menu 133, item 2 gives -8716290. Zero still counts as real.
    EXPECT_FALSE(menu.IsStaticCommand(-((133L << 16) | 2)));
}
