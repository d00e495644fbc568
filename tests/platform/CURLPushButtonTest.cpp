/*
 * Checks a push button that carries a URL: how it is read from resource data, dragged, clicked,
 * highlighted, dimmed and given a cursor. The fixture writes settings to a stream, builds the
 * button from it and puts it in a window, then reads results from the window's canvas, the
 * headless display's records and a listener. Mouse input is scripted against a frozen clock, so
 * SetUp and TearDown must reset both.
 */
#include "platform/CURLPushButton.h"
#include "platform/EPane.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using toolbox::Clock;
using toolbox::HeadlessDisplay;
using toolbox::RGBA8;

namespace {

constexpr MessageT kOpenURL = 4242;
// The frozen clock starts here, and scripted mouse events are timed as offsets from it.
constexpr UInt32 kStart = 500;

struct Settings {
    std::string title, url;
    // A highlight traits ID of -1 means none, which leaves the highlight to the colour or to
    // inversion.
    SInt16 traits = 0, hiliteTraits = -1;
    bool useHiliteColor = false;
    RGBColor hilite;
    SInt16 cursor = 0;
};

// The resource data of a button, in its stored order.
void Store(LStream& data, const Settings& s) {
    for (const std::string* text : {&s.title, &s.url}) {
        // Each text is stored as a length byte followed by its characters, so it can hold at most
        // 255.
        data << UInt8(text->size());
        data.WriteBlock(text->data(), SInt32(text->size()));
    }
    data << s.traits << s.hiliteTraits << UInt8(s.useHiliteColor) << s.hilite.red << s.hilite.green
         << s.hilite.blue << s.cursor;
    const char reserved[16] = {};
    // The button reads these bytes too; without them the stream would not hold the full record
    // that Make expects to be consumed.
    data.WriteBlock(reserved, 16);
}

// Text traits of the colour, stored as the resource holds them.
void AddTraits(ResIDT id, RGBColor colour) {
    std::string stored;
    for (UInt16 v : {UInt16(14), UInt16(0), UInt16(0), UInt16(1), colour.red, colour.green,
                     colour.blue, UInt16(0)}) {
        // High byte first, the byte order of resource data, whatever the machine's own order is.
        stored += char(v >> 8);
        stored += char(v & 0xFF);
    }
    stored += char(0);
    toolbox::ResourceStore::Get().AddResource(kTextTraitsType, id, stored);
}

// A button that lets the test work its hot spot.
struct TestButton : CURLPushButton {
    using CURLPushButton::CURLPushButton;
    using CURLPushButton::HotSpotAction;
};

struct Heard : LListener {
    void ListenToMessage(MessageT message, void*) override {
        if (message == kOpenURL)
            messages.push_back(message);
    }
    std::vector<MessageT> messages;
};

// A window at (100, 100) with a button in (10, 10, 150, 30).
class URLButtons : public testing::Test {
protected:
    // Registers two sets of traits that the tests tell apart by channel: 5001 is red and 5002 is
    // blue.
    void SetUp() override {
        Clock::Freeze(kStart, 0);
        HeadlessDisplay::Get().Reset();
        AddTraits(5001, RGBColor{0xFFFF, 0, 0});
        AddTraits(5002, RGBColor{0, 0, 0xFFFF});
        window.Show();
    }
    void TearDown() override {
        HeadlessDisplay::Get().Reset();
        Clock::Thaw();
    }

    // Builds the button with pane ID 7 from the settings. The window takes ownership, so the
    // returned pointer is only for use and ends with RemoveSubPane or with the window.
    TestButton* Make(const Settings& s) {
        LHandleStream data;
        Store(data, s);
        // Writing left the marker at the end, so it goes back to the start before the button
        // reads.
        data.SetMarker(0);
        auto button = std::make_unique<TestButton>(7, Rect{10, 10, 30, 150}, kOpenURL, data);
        EXPECT_TRUE(data.AtEnd());
        TestButton* made = button.get();
        window.AddSubPane(std::move(button));
        made->AddListener(&heard);
        return made;
    }

    RGBA8 At(int x, int y) { return window.GetMacPort()->GetCanvas()->PixelAt(x, y); }
    // The darkest value of a channel within the button.
    int Darkest(UInt8 RGBA8::*channel) {
        // Starts at 255, the value of a white ground, so ink shows up as a lower number in the
        // channels it lacks.
        int darkest = 255;
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 150; ++x)
                darkest = std::min(darkest, int(At(x, y).*channel));
        return darkest;
    }
    int Count(bool (*pred)(RGBA8)) {
        int n = 0;
        for (const RGBA8& p : Pixels())
            n += pred(p) ? 1 : 0;
        return n;
    }
    std::vector<RGBA8> Pixels() {
        std::vector<RGBA8> out;
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 150; ++x)
                out.push_back(At(x, y));
        return out;
    }

    static SMouseDownEvent Press(UInt16 modifiers = 0) {
        SMouseDownEvent e;
        // Points are given as vertical, horizontal. The window sits at (100, 100), so the local
        // (20, 40) and the screen point (120, 140) are the same spot, and the two must be changed
        // together.
        e.whereLocal = e.wherePort = Point{20, 40};
        e.macEvent.what = mouseDown;
        e.macEvent.where = Point{120, 140};
        e.macEvent.modifiers = modifiers;
        return e;
    }

    LWindow window{1, "w", Rect{100, 100, 200, 300}, nullptr};
    Heard heard;
};

} // namespace

TEST_F(URLButtons, ReadsItsSettingsInTheStoredOrder) {
    TestButton* b = Make({"Quillfern", "<http://example.com/>", 130, 131, true, {1, 2, 3}, 9009});
    EXPECT_EQ(b->GetDescriptor(), "Quillfern");
    EXPECT_EQ(b->GetURL(), "<http://example.com/>");
    EXPECT_EQ(b->GetTextTraitsID(), 130);
    EXPECT_EQ(b->GetHiliteTextTraitsID(), 131);
    EXPECT_TRUE(b->GetUseHiliteColor());
    RGBColor c;
    b->GetHiliteColor(c);
    EXPECT_EQ(c.red, 1);
    EXPECT_EQ(c.blue, 3);
    EXPECT_EQ(b->GetCursorID(), 9009);
    EXPECT_TRUE(b->GetDoDragAndDrop());
    b->SetHiliteColor(0xFF, 0x80, 0);
    b->GetHiliteColor(c);
    EXPECT_EQ(c.red, 0xFFFF);
    // An 8-bit channel is widened by repeating its byte: 0x80 becomes 0x8080.
    EXPECT_EQ(c.green, 0x8080);

    // The second way to make a button: the registry finds the class by its ID and the settings
    // come by name instead of by position.
    CURLPushButton::RegisterClass();
    toolbox::PaneResource r;
    r.classID = CURLPushButton::class_ID;
    r.paneID = 8;
    r.text = "Home";
    r.extra = {{"url", "http://home/"}, {"hilite-traits", "5002"}, {"cursor", "9009"}};
    std::unique_ptr<LPane> pane = toolbox::PaneRegistry::Get().MakePane(r, nullptr);
    auto* made = dynamic_cast<CURLPushButton*>(pane.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetURL(), "http://home/");
    EXPECT_EQ(made->GetHiliteTextTraitsID(), 5002);
    EXPECT_EQ(made->GetCursorID(), 9009);
}

TEST_F(URLButtons, TakesTheTitleForAnEmptyURLAndHasNoValue) {
    TestButton* b = Make({"http://title/", "", 0, -1, false, {}, 0});
    EXPECT_EQ(b->GetURL(), "http://title/");
    unsigned char buffer[256];
    b->GetURL(buffer);
    EXPECT_EQ(buffer[0], 13);
    b->SetValue(5);
    EXPECT_EQ(b->GetValue(), 0);

    EPane panes(&window);
    // The pane is found by its ID, the 7 that Make gives every button.
    panes.SetCURLPane(7, "Title", "http://set/");
    EXPECT_EQ(b->GetDescriptor(), "Title");
    EXPECT_EQ(b->GetURL(), "http://set/");
}

TEST_F(URLButtons, DragsTheURLWithoutItsAngleBrackets) {
    struct Case {
        std::string title, url, dragged;
    };
    // Brackets are removed only when there is something between them, so "<>" is dragged as it
    // stands. An empty URL drags the title.
    const std::vector<Case> cases = {
        {"t", "<http://a/>", "http://a/"},
        {"t", "<>", "<>"},
        {"t", "http://b/", "http://b/"},
        {"http://title/", "", "http://title/"},
    };
    for (const Case& c : cases) {
        // Clears the drags recorded by the previous case, so that exactly one is expected each
        // time.
        HeadlessDisplay::Get().Reset();
        TestButton* b = Make({c.title, c.url, 0, -1, false, {}, 0});
        b->Click(Press(shiftKey));
        ASSERT_EQ(HeadlessDisplay::Get().Drags().size(), 1u) << c.url;
        const auto& drag = HeadlessDisplay::Get().Drags()[0];
        ASSERT_EQ(drag.items.size(), 1u);
        EXPECT_EQ(drag.items[0].flavor, FourCC("TEXT"));
        EXPECT_EQ(drag.items[0].data, c.dragged);
        // The button's left edge 10 plus the window's 100 gives 110, and its bottom 30 gives 130.
        EXPECT_EQ(drag.outline.left, 110); // the frame, on the screen
        EXPECT_EQ(drag.outline.bottom, 130);
        // Every button has the same ID and frame, so this one must go before the next is added.
        window.RemoveSubPane(b);
    }
    // Without Shift, or with dragging off, a press is a press.
    HeadlessDisplay::Get().Reset();
    HeadlessDisplay::Get().ScriptMouse({{kStart, Point{120, 140}, false}}); // released inside
    TestButton* b = Make({"t", "u", 0, -1, false, {}, 0});
    b->Click(Press());
    b->SetDoDragAndDrop(false);
    b->Click(Press(shiftKey));
    EXPECT_TRUE(HeadlessDisplay::Get().Drags().empty());
    // One message for the plain press and one for the Shift press with dragging off.
    EXPECT_EQ(heard.messages.size(), 2u);
}

TEST_F(URLButtons, TellsItsListenersOnlyWhenReleasedOverIt) {
    TestButton* b = Make({"Quillfern", "", 5001, -1, false, {}, 0});
    b->Draw();
    const std::vector<RGBA8> normal = Pixels();

    HeadlessDisplay::Get().ScriptMouse(
        {{kStart, Point{120, 140}, true}, {kStart + 2, Point{121, 141}, false}});
    b->Click(Press());
    EXPECT_EQ(heard.messages, std::vector<MessageT>{kOpenURL});
    EXPECT_EQ(Pixels(), normal); // drawn as before once released

    heard.messages.clear();
    // Sets the clock back to the start, because the second script's times count from kStart again.
    Clock::Freeze(kStart, 0);
    // The screen point (180, 200) is (80, 100) in the window, well below the button's bottom edge
    // at 30, so the release happens outside.
    HeadlessDisplay::Get().ScriptMouse({{kStart, Point{120, 140}, true},
                                        {kStart + 2, Point{180, 200}, true},
                                        {kStart + 4, Point{180, 200}, false}});
    b->Click(Press());
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_EQ(Pixels(), normal);
}

// Three ways to highlight, in rising priority: inversion, the highlight colour, the highlight
// traits. HotSpotAction is called directly, with (true, false) to highlight and (false, true) to
// restore, and each highlight is undone before the next so that they do not mix.
TEST_F(URLButtons, HighlightsByTraitsColourOrInversion) {
    TestButton* b = Make({"Quillfern", "", 0, -1, false, {}, 0});
    b->Draw();
    EXPECT_LT(Darkest(&RGBA8::r), 60);
    b->FocusDraw();
    b->HotSpotAction(1, true, false);  // no hilite traits nor colour: inverted
    EXPECT_GT(Darkest(&RGBA8::r), 60); // the ink turned light
    b->HotSpotAction(1, false, true);
    EXPECT_LT(Darkest(&RGBA8::r), 60);

    b->SetUseHiliteColor(true);
    b->SetHiliteColor(RGBColor{0xFFFF, 0, 0});
    b->HotSpotAction(1, true, false);
    EXPECT_GT(Count([](RGBA8 p) { return p.r > 200 && p.g < 60; }), 20); // red ink over it

    b->HotSpotAction(1, false, true);
    b->SetHiliteTextTraitsID(5002); // blue traits win over the colour
    b->HotSpotAction(1, true, false);
    // Blue ink and white ground both have a high blue value, so even one leftover pixel of the
    // black title would be found here.
    EXPECT_EQ(Count([](RGBA8 p) { return p.b < 200; }), 0); // blue ink on a fresh ground
    EXPECT_GT(Count([](RGBA8 p) { return p.r < 60; }), 20);
}

TEST_F(URLButtons, DrawsHalfWayToWhiteWhenInactive) {
    TestButton* b = Make({"Quillfern", "", 5001, -1, false, {}, 0});
    b->Draw();
    EXPECT_EQ(Darkest(&RGBA8::g), 0); // red ink
    const UInt32 refreshes = b->GetRefreshCount();
    b->Deactivate();
    EXPECT_GT(b->GetRefreshCount(), refreshes);
    // Wipes the active drawing first; its full red ink has green 0 and would hide the lighter
    // result.
    window.GetMacPort()->GetCanvas()->Clear({255, 255, 255, 255});
    b->Draw();
    // Half of 65535 is 32767, or 0x7FFF, whose high byte is 127. Red stays at 255 because ink and
    // white both have it in full.
    EXPECT_EQ(Darkest(&RGBA8::g), 127); // (0 + 65535) / 2
    EXPECT_EQ(Darkest(&RGBA8::r), 255);
    b->Activate();
    EXPECT_GT(b->GetRefreshCount(), refreshes + 1);
}

TEST_F(URLButtons, ShowsItsCursorOrTheArrowForADrag) {
    TestButton* b = Make({"t", "u", 0, -1, false, {}, 9009});
    EventRecord moving;
    b->AdjustMouseSelf(Point{}, moving, nullptr);
    EXPECT_EQ(HeadlessDisplay::Get().CurrentCursor(), 9009);
    moving.modifiers = shiftKey;
    b->AdjustMouseSelf(Point{}, moving, nullptr);
    // Cursor 0 is the arrow. Shift brings it up only while dragging is enabled; with dragging off
    // the button's own cursor returns even with Shift held.
    EXPECT_EQ(HeadlessDisplay::Get().CurrentCursor(), 0);
    b->SetDoDragAndDrop(false);
    b->AdjustMouseSelf(Point{}, moving, nullptr);
    EXPECT_EQ(HeadlessDisplay::Get().CurrentCursor(), 9009);
}
