/*
 * Tests the one toolbar that the static functions of Toolbar create, find, show, move and replace.
 * Messages from its controls reach the toolbar, which translates, passes on or drops them
 * depending on the Shift state it last heard, and a listener records the result. The toolbar also
 * holds a parked link, the tunnel, which has to follow renames and let go of its source when the
 * note or its document goes. The rest covers screen positions and remaking the toolbar under its
 * commander.
 */
#include "views/Toolbar.h"

#include "support/LinkFixture.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using toolbox::Clock;
using toolbox::HeadlessDisplay;

namespace {

// What the active document window hears. A message's text lives only during the call, so
// the texts of the messages that carry one are copied as they are heard.
struct Heard : LListener {
    void ListenToMessage(MessageT message, void* param) override {
        messages.push_back(message);
        params.push_back(param);
        // Only these two messages are read as text; for others the parameter may point to
        // something else, such as a number. A null parameter is recorded as an empty string. All
        // three lists grow by one for each message, so one index serves them all.
        const bool carriesText = message == Toolbar::msg_FollowText || message == 1049;
        texts.push_back(carriesText && param ? static_cast<const char*>(param) : "");
    }
    std::string TextOf(std::size_t i) const { return texts.at(i); }
    std::vector<MessageT> messages;
    std::vector<void*> params;
    std::vector<std::string> texts;
};

struct TheToolbar : NotesToLink {
    void SetUp() override {
        NotesToLink::SetUp();
        LoadApplicationResourcesForTests();
        HeadlessDisplay::Get().Reset();
        // Sets the screens explicitly, so that positions do not depend on an earlier test.
        HeadlessDisplay::Get().SetScreens({HeadlessDisplay::kMainScreen});
        toolbar = Toolbar::Create(1, &app);
        ASSERT_TRUE(toolbar);
        toolbar->AddListener(&heard);
    }
    void TearDown() override {
        // Dropped before the fixture's listener and commander die and before the notes go. Asking
        // for the kind that already exists returns the same toolbar, so one left over could turn
        // up in the next test.
        Toolbar::Create(0, nullptr); // none
        HeadlessDisplay::Get().Reset();
        NotesToLink::TearDown();
    }
    LPane* PaneOf(PaneIDT id) { return toolbar->GetWindow()->FindPaneByID(id); }
    // A click on a Shift button, Shift down or not, as the attachment reports it first.
    void ClickShiftButton(PaneIDT id, bool shift) {
        SMouseDownEvent click;
        click.macEvent.what = mouseDown;
        click.macEvent.modifiers = shift ? shiftKey : 0;
        // The simulated hot spot click carries no modifiers, so the Shift state has to reach the
        // toolbar before it.
        PaneOf(id)->ExecuteAttachments(msg_Click, &click);
        static_cast<LControl*>(PaneOf(id))->SimulateHotSpotClick();
    }
    LBevelButton* Tunnel() { return static_cast<LBevelButton*>(PaneOf(Toolbar::kTunnelButton)); }

    LCommander app;
    Toolbar* toolbar = nullptr;
    Heard heard;
};

} // namespace

TEST_F(TheToolbar, PassesMessagesOnAsTheTableSays) {
    SInt32 param = 7;
    // Message 5 becomes 1049 with an empty text, or with Shift 1002 with its own parameter. 1300
    // and 1301 turn into the texts yes and no. An unknown number such as 4711 passes unchanged,
    // while 1020 and 1021 go no further.
    const struct {
        MessageT heard;
        bool shift;
        MessageT sent;    // 0: nothing
        const char* text; // the text sent, or null for the parameter heard
    } cases[] = {
        {5, false, 1049, ""},         {5, true, 1002, nullptr},     {1022, false, 1022, nullptr},
        {1022, true, 1027, nullptr},  {1024, false, 1041, nullptr}, {1024, true, 1040, nullptr},
        {1300, false, 1001, "yes"},   {1301, false, 1001, "no"},    {1025, false, 1025, nullptr},
        {4711, false, 4711, nullptr}, {1020, false, 0, nullptr},    {1021, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        heard.messages.clear();
        heard.params.clear();
        heard.texts.clear();
        bool shift = c.shift;
        // Sent for false as well, since the toolbar remembers the state: without it the Shift of
        // the row {5, true} would still hold for {1022, false}.
        toolbar->ListenToMessage(Toolbar::msg_ShiftClick, &shift);
        toolbar->ListenToMessage(c.heard, &param);
        if (c.sent == 0) {
            EXPECT_TRUE(heard.messages.empty()) << c.heard;
            continue;
        }
        ASSERT_EQ(heard.messages.size(), 1u) << c.heard;
        EXPECT_EQ(heard.messages[0], c.sent) << c.heard;
        // A null text means that the very pointer that came in must go out, so addresses are
        // compared and not values.
        if (c.text)
            EXPECT_EQ(heard.TextOf(0), c.text) << c.heard;
        else
            EXPECT_EQ(heard.params[0], &param) << c.heard;
    }
}

TEST_F(TheToolbar, ModesSwitchTheTwoControls) {
    auto* create = static_cast<LControl*>(PaneOf(Toolbar::kCreateModePane));
    auto* select = static_cast<LControl*>(PaneOf(Toolbar::kSelectModePane));
    EXPECT_FALSE(Toolbar::IsCreating());
    EXPECT_EQ(select->GetValue(), 1);
    create->SimulateHotSpotClick();
    EXPECT_TRUE(Toolbar::IsCreating());
    EXPECT_EQ(create->GetValue(), 1);
    EXPECT_EQ(select->GetValue(), 0);
    create->SimulateHotSpotClick(); // clicking the mode that is on keeps it on
    EXPECT_TRUE(Toolbar::IsCreating());
    EXPECT_EQ(create->GetValue(), 1);
    select->SimulateHotSpotClick();
    EXPECT_FALSE(Toolbar::IsCreating());
    EXPECT_FALSE(Toolbar::IsMarquee());
    // The mode buttons are the toolbar's own business; their clicks are not passed on to
    // listeners.
    EXPECT_TRUE(heard.messages.empty());
}

TEST_F(TheToolbar, TheSameKindGivesTheSameToolbarAndAnotherReplacesIt) {
    // Parks a link first, so that an empty tunnel further down proves a new toolbar and not an
    // untouched one.
    toolbar->AddToTunnel(LinkRecord(a, -1, 0, Rect{}));
    EXPECT_EQ(Toolbar::Create(1, &app), toolbar);
    EXPECT_EQ(Toolbar::Get(), toolbar);
    // Asking for another kind replaces the toolbar. From here on the fixture's pointer is out of
    // date, and the test goes through other or the static functions.
    Toolbar* other = Toolbar::Get(2);
    ASSERT_TRUE(other);
    EXPECT_EQ(Toolbar::Get(), other);
    EXPECT_EQ(other->GetWindow()->GetWindowID(), 211);
    EXPECT_EQ(other->TunnelRecord().mSource, nullptr);
    EXPECT_EQ(Toolbar::Create(3)->GetWindow()->GetWindowID(), 205);
    // Kind 4 gives no toolbar, and the one of kind 3 is gone as well, as the next line shows.
    EXPECT_EQ(Toolbar::Create(4), nullptr);
    EXPECT_EQ(Toolbar::Get(), nullptr);
    EXPECT_FALSE(Toolbar::ToolbarIsVisible());
    Toolbar::MoveTo(100, 100); // nothing there to move
    EXPECT_EQ(Toolbar::Location().h, 0);
}

TEST_F(TheToolbar, TheTextFieldSendsTheLineBeforeTheFirstReturn) {
    auto* field = static_cast<LEditText*>(PaneOf(11));
    field->TypeText("go to");
    EXPECT_TRUE(heard.messages.empty());
    // The first Return completes "go to Home". The words after it and the second Return are
    // dropped: one message is heard and the field ends up empty.
    field->TypeText(" Home\rand more\r");
    ASSERT_EQ(heard.messages.size(), 1u);
    EXPECT_EQ(heard.messages[0], Toolbar::msg_FollowText);
    EXPECT_EQ(heard.TextOf(0), "go to Home");
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(TheToolbar, ShiftClickChoosesTheCommandAndShiftAloneTheIcons) {
    // Button 24 gives the same pair as message 1024 in the table above: 1040 with Shift and 1041
    // without.
    ClickShiftButton(24, true);
    ClickShiftButton(24, false);
    EXPECT_EQ(heard.messages, (std::vector<MessageT>{1040, 1041}));
    auto* first = static_cast<LBevelButton*>(PaneOf(23));
    auto* second = static_cast<LBevelButton*>(PaneOf(24));
    EventRecord idle;
    idle.modifiers = shiftKey;
    // Icons follow the modifiers of the idle event, with no click needed: 128 and 161 while Shift
    // is down, 136 and 162 once it is up.
    toolbar->SpendTime(idle);
    EXPECT_EQ(first->GetContentInfo().resID, 128);
    EXPECT_EQ(second->GetContentInfo().resID, 161);
    idle.modifiers = 0;
    toolbar->SpendTime(idle);
    EXPECT_EQ(first->GetContentInfo().resID, 136);
    EXPECT_EQ(second->GetContentInfo().resID, 162);
    EXPECT_EQ(heard.messages.size(), 2u); // the keys alone send nothing
}

TEST_F(TheToolbar, ClosingHidesAndShowingBringsItBackWithItsTunnel) {
    Toolbar::Show();
    toolbar->AddToTunnel(LinkRecord(a, -1, 0, Rect{}));
    // Closing hides the window and keeps the toolbar, so the same object and its parked link are
    // there when it is shown again.
    toolbar->GetWindow()->AttemptClose();
    EXPECT_FALSE(Toolbar::ToolbarIsVisible());
    EXPECT_EQ(heard.messages.back(), Toolbar::msg_ToolbarHidden);
    Toolbar::Show();
    EXPECT_TRUE(Toolbar::ToolbarIsVisible());
    EXPECT_EQ(heard.messages.back(), Toolbar::msg_ToolbarShown);
    EXPECT_EQ(Tunnel()->GetDescriptor(), "a");
}

TEST_F(TheToolbar, TheTunnelParksFollowsAndForgetsItsSource) {
    EXPECT_FALSE(Tunnel()->IsEnabled());
    LinkRecord record(a, -1, 0, Rect{});
    // A link made onto the toolbar is parked there, just as AddToTunnel would do it.
    toolbar->MakeLink(Point{}, record);
    EXPECT_EQ(Tunnel()->GetDescriptor(), "a");
    EXPECT_TRUE(Tunnel()->IsEnabled());
    a->SetName("renamed");
    Toolbar::Update(b); // another note changed: the title waits
    EXPECT_EQ(Tunnel()->GetDescriptor(), "a");
    Toolbar::Update(a);
    EXPECT_EQ(Tunnel()->GetDescriptor(), "renamed");
    a->Hide(true);
    // Null names no particular note, yet the toolbar still looks at its source again, finds it
    // hidden and lets go.
    Toolbar::Update(nullptr);
    EXPECT_EQ(toolbar->TunnelRecord().mSource, nullptr);
    EXPECT_EQ(Tunnel()->GetDescriptor(), "");
    EXPECT_FALSE(Tunnel()->IsEnabled());
    delete a; // a hidden note belongs to whoever hid it
    a = nullptr;
    // A click with an empty tunnel starts no tracking.
    toolbar->ListenToMessage(1026, nullptr);
    // Dragging a link draws a line on the screen, so no lines means that no drag began.
    EXPECT_TRUE(HeadlessDisplay::Get().ScreenLines().empty());
}

TEST_F(TheToolbar, ALinkWhoseNoteOrDocumentHasGoneIsNeverDraggedOut) {
    // The parked note destroyed without a change reaching the toolbar.
    toolbar->AddToTunnel(LinkRecord(b, -1, 0, Rect{}));
    // The fixture's pointer is cleared before the note is destroyed, so nothing can reach the note
    // through it later.
    Node* gone = b;
    b = nullptr;
    gone->Unhook();
    delete gone;
    // The record shows the loss at once, with no Update in between. The button's title is checked
    // after the Update further down.
    EXPECT_EQ(toolbar->TunnelRecord().mSource, nullptr);
    toolbar->ListenToMessage(1026, nullptr);
    EXPECT_TRUE(HeadlessDisplay::Get().ScreenLines().empty());
    Toolbar::Update(nullptr);
    EXPECT_EQ(Tunnel()->GetDescriptor(), "");

    // The parked note's document closed.
    auto* other = new TestDoc;
    Node* elsewhere = Node::Create("elsewhere", other->GetHypertext()->Root(), nullptr, 0, 0);
    toolbar->AddToTunnel(LinkRecord(elsewhere, -1, 0, Rect{}));
    EXPECT_EQ(Tunnel()->GetDescriptor(), "elsewhere");
    // Closing the document clears the record, the title and the enabled state, this time without
    // any call to Update.
    delete other;
    EXPECT_EQ(toolbar->TunnelRecord().mSource, nullptr);
    EXPECT_EQ(Tunnel()->GetDescriptor(), "");
    EXPECT_FALSE(Tunnel()->IsEnabled());
    toolbar->ListenToMessage(1026, nullptr);
    EXPECT_TRUE(HeadlessDisplay::Get().ScreenLines().empty());
}

TEST_F(TheToolbar, ALinkReleasedAnywhereOnTheToolbarIsParked) {
    Toolbar::Show();
    Clock::Freeze(1000, 0);
    const Rect bounds = toolbar->GetWindow()->GetGlobalBounds();
    // Five pixels above the top of the window's bounds, so over the title bar and well away from
    // the tunnel button. Releasing there must still park the link.
    const Point overTitle{SInt16(bounds.top - 5), SInt16(bounds.left + 3)};
    // The times match the clock frozen at 1000: pressed there, moved at 1005 and 1010, released at
    // 1015.
    HeadlessDisplay::Get().ScriptMouse({{1000, Point{400, 400}, true},
                                        {1005, Point{300, 300}, true},
                                        {1010, overTitle, true},
                                        {1015, overTitle, false}});
    LinkRecord record(a, -1, 0, Rect{});
    EXPECT_TRUE(Linkable::Track(Point{400, 400}, record));
    Clock::Thaw();
    EXPECT_EQ(toolbar->TunnelRecord().mSource, a);
    EXPECT_FALSE(toolbar->IsTunnelHighlighted());
}

TEST_F(TheToolbar, TheTunnelHighlightsWhileALinkPassesOverIt) {
    Toolbar::Show();
    Rect frame;
    Tunnel()->CalcPortFrameRect(frame);
    const Rect bounds = toolbar->GetWindow()->GetGlobalBounds();
    // The button's frame is relative to the window, so the window's corner is added to get a
    // screen point, and 5 more to fall inside the frame.
    const Point over{SInt16(bounds.top + frame.top + 5), SInt16(bounds.left + frame.left + 5)};
    LinkRecord record(a, -1, 0, Rect{});
    // False even over the tunnel; the highlight is the effect to look for, not the answer.
    EXPECT_FALSE(toolbar->TrackingLink(over, record));
    EXPECT_TRUE(toolbar->IsTunnelHighlighted());
    EXPECT_FALSE(toolbar->TrackingLink(Point{800, 800}, record));
    EXPECT_FALSE(toolbar->IsTunnelHighlighted());
    toolbar->TrackingLink(over, record);
    // Ends while the pointer is still over the tunnel, so the highlight must go without the link
    // moving away first.
    toolbar->EndLinkTracking();
    EXPECT_FALSE(toolbar->IsTunnelHighlighted());
}

TEST_F(TheToolbar, PositionsKeepClearOfTheScreenEdges) {
    auto& display = HeadlessDisplay::Get();
    // Top 22, left 0, bottom 860, right 1440.
    display.SetAvailableBounds({Rect{22, 0, 860, 1440}}); // a Dock along the bottom
    const Rect bounds = toolbar->GetWindow()->GetGlobalBounds();
    const SInt16 width = SInt16(bounds.right - bounds.left);
    const SInt16 height = SInt16(bounds.bottom - bounds.top);
    // The left edge keeps 20 pixels free, while the right and bottom edges let the window touch: h
    // 1420 becomes 1440 less the width, and v 850 becomes 860 less the height.
    const struct {
        SInt16 h, v;
        SInt16 wantH, wantV;
    } cases[] = {
        {5, 100, 20, 100},                      // 20 pixels inside the left edge
        {300, 200, 300, 200},                   // left alone
        {1420, 200, SInt16(1440 - width), 200}, // inside the right edge
        {300, 850, 300, SInt16(860 - height)},  // above the Dock
        {300, 0, 300, 200},                     // no vertical position: ignored
        {300, 2000, 300, 200},                  // off every screen: ignored
    };
    Toolbar::MoveTo(300, 200);
    for (const auto& c : cases) {
        Toolbar::MoveTo(c.h, c.v);
        if (c.v > 0 && c.v < 900) {
            EXPECT_EQ(Toolbar::Location().h, c.wantH) << c.h << "," << c.v;
            EXPECT_EQ(Toolbar::Location().v, c.wantV) << c.h << "," << c.v;
        } else {
            EXPECT_EQ(Toolbar::Location().h, 300) << c.v;
        }
        // Each row starts from (300, 200), so an ignored move cannot inherit the place of the row
        // before.
        Toolbar::MoveTo(300, 200);
    }
    SInt16 h = 300, v = 200;
    // Takes both numbers by reference and tells whether it changed them: (300, 200) stays and
    // gives false, while h 2 becomes 20 and gives true.
    EXPECT_FALSE(toolbar->AllowForDock(h, v));
    h = 2;
    EXPECT_TRUE(toolbar->AllowForDock(h, v));
    EXPECT_EQ(h, 20);
}

TEST_F(TheToolbar, IsMadeAgainOnlyUnderACommanderThatIsStillThere) {
    // A toolbar without a window of its own takes the made one's place, then goes.
    struct Windowless : Toolbar {};
    // On the heap, so that the commander can be destroyed while the test goes on.
    auto owner = std::make_unique<LCommander>();
    ASSERT_TRUE(Toolbar::Create(2, owner.get()));
    { Windowless elsewhere; }
    // Get makes the toolbar again with the kind and commander last used: kind 2, hence window 211,
    // under the same owner.
    Toolbar* again = Toolbar::Get();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetSuperCommander(), owner.get());
    EXPECT_EQ(again->GetWindow()->GetWindowID(), 211);

    { Windowless elsewhere; }
    owner.reset();
    // With its commander gone, the toolbar is not made again and Get answers null.
    EXPECT_EQ(Toolbar::Get(), nullptr);
}
