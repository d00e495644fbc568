// The export-source pane: filled in its window's font, read-only, with tab stops at the widths
// it is given, and a plain press that scrolls where an Option-press selects.

#include "ExportWindowFixture.h"
#include "platform/PColor.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/sys/Clock.h"

namespace {

using toolbox::HeadlessDisplay;

// Drives a bare export-source pane in a test window and reads back its text, colours, sizes, tab
// stops, scroll position and selection. SetUp stores the font preferences and hands them to the
// window before the pane is made and given that window as its viewer. MakePane builds the pane
// from a stream, as a resource would, and can stop before FinishCreate to leave it without an
// engine. The mouse test also depends on the frozen clock and a scripted mouse.
struct HTMLPaneTest : ExportWindowTest {
    std::unique_ptr<TestWindow> window;
    HTMLPane* pane = nullptr;

    void SetUp() override {
        ExportWindowTest::SetUp();
        prefs->mHTMLViewFont = "DejaVu Sans";
        prefs->mHTMLViewFontSize = 4; // 14 points
        window = std::make_unique<TestWindow>();
        window->SetPreferences(prefs);
        pane = MakePane(*window);
        pane->SetViewer(window.get());
    }
    void TearDown() override {
        // The target may be the pane, which goes away with its window, so it is cleared first.
        LCommander::SwitchTarget(nullptr);
        window.reset();
        ExportWindowTest::TearDown();
    }
    // A pane as the window resources make it: selectable and wrapping.
    static HTMLPane* MakePane(TestWindow& into, bool finish = true) {
        HTMLPane::RegisterClass();
        LHandleStream data;
        data << UInt16(0x2000 | 0x1000) << SInt16(0) << SInt16(0) << UInt32(0) << UInt16(0xFFFF)
             << UInt16(0xFFFF) << UInt16(0xFFFF);
        // Writing leaves the marker at the end; without going back to the start, the constructor
        // would find nothing to read.
        data.SetMarker(0);
        // The window owns the pane from here on, and the pointer is good only while the window
        // lives.
        auto* made = static_cast<HTMLPane*>(
            into.AddSubPane(std::make_unique<HTMLPane>(2003, Rect{0, 0, 200, 300}, &into, data)));
        if (finish)
            made->FinishCreate();
        return made;
    }
    std::vector<long> Stops() {
        // Room for a count of 4 bytes and 20 stops of 12 bytes each: 4 + 20 * 12 = 244.
        std::string record(244, '\0');
        pane->GetOneAttribute(0, FourCC("tabs"), record.data(), record.size());
        std::vector<long> stops;
        const UInt32 count = toolbox::GetUInt32BE(record.data());
        for (UInt32 i = 0; i < count && i < 20; ++i)
            stops.push_back(long(toolbox::GetUInt32BE(record.data() + 4 + i * 12) >> 16));
        return stops;
    }
};

TEST_F(HTMLPaneTest, AppendsInTheWindowsFontAndSizeAfterAnEmptySet) {
    pane->Set("old text");
    // Set writes at 9 points, so the 14 found after Append shows that the window's size was taken
    // and not the old text's.
    EXPECT_EQ(SizeAt(*pane, 0), 9);
    pane->Set("");
    EXPECT_EQ(Text(*pane), "");
    pane->Append("x", PColor(0, 0, 0xCCCC));
    pane->Cleanup();
    EXPECT_EQ(Text(*pane), "x");
    EXPECT_EQ(Runs(*pane), (std::vector<ColourRun>{{"x", 0, 0, 0xCCCC}}));
    EXPECT_EQ(SizeAt(*pane, 0), 14);
    EXPECT_EQ(FontAt(*pane, 0), toolbox::FontCatalog::Get().NumberFor("DejaVu Sans"));
}

TEST_F(HTMLPaneTest, AnEmptyAppendChangesNothingNotEvenTheInsertionPoint) {
    pane->Set("abc");
    // A selection that is neither empty nor at the end would show any move Append made.
    pane->SetTextSelection(1, 2);
    pane->Append("", PColor(0xFFFF, 0, 0));
    SInt32 start = 0, end = 0;
    pane->GetTextSelection(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 2);
    EXPECT_EQ(Text(*pane), "abc");
    EXPECT_EQ(Runs(*pane), (std::vector<ColourRun>{{"abc", 0, 0, 0}}));
}

TEST_F(HTMLPaneTest, PutsTabStopsAtTheWidthsGiven) {
    // Widths are in inches of 72 points, each measured from the stop before, and the last one
    // repeats: "0.5;2" gives 36, then 36 + 144 = 180, then 324. Truncating at each stop is why a
    // tenth of an inch reaches 42 at the sixth stop, not 43.
    const struct {
        const char* spec;
        std::vector<long> stops;
    } cases[] = {
        {"", {72, 144, 216, 288, 360, 432, 504, 576}},
        {"0.5;2", {36, 180, 324, 468, 612, 756, 900, 1044}},
        // Not above 0: a tenth of an inch, truncated at each stop.
        {"0;-1", {7, 14, 21, 28, 35, 42, 49, 56}},
        // No number: the width before it goes on.
        {"x;0.5", {72, 108, 144, 180, 216, 252, 288, 324}},
    };
    pane->Set("a\tb");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec);
        pane->SetTabStops(c.spec);
        EXPECT_EQ(Stops(), c.stops);
    }
    std::string many = "1";
    for (int i = 1; i < 25; ++i)
        many += ";1";
    // Of the 25 widths only 20 stops are kept, the last at 20 * 72 = 1440.
    pane->SetTabStops(many);
    const std::vector<long> cut = Stops();
    ASSERT_EQ(cut.size(), 20u);
    EXPECT_EQ(cut.back(), 1440);
}

TEST_F(HTMLPaneTest, TypingChangesNothing) {
    pane->Set("fixed");
    // Makes the pane the target, as it would be when a user types into it.
    LCommander::SwitchTarget(pane);
    EventRecord key{};
    key.what = keyDown;
    key.message = 'z';
    pane->HandleKeyPress(key);
    EXPECT_EQ(Text(*pane), "fixed");
}

TEST_F(HTMLPaneTest, WithoutAnEnginePositionsAreTwentyTwenty) {
    HTMLPane* bare = MakePane(*window, false);
    const Point p = bare->GetPosition(3);
    EXPECT_EQ(p.h, 20);
    EXPECT_EQ(p.v, 20);
}

TEST_F(HTMLPaneTest, APlainPressScrollsWithTheHandAndAnOptionPressSelects) {
    // The clock starts at the time of the first scripted mouse event.
    toolbox::Clock::Freeze(1000, 0);
    // Far taller than the pane's 200 points, so there is something to scroll.
    std::string lines;
    for (int i = 0; i < 80; ++i)
        lines += "line " + std::to_string(i) + "\r";
    window->Show();
    pane->Set(lines);
    // Events carry the place both within the window and on the screen; the window's corner turns
    // one into the other. A Point holds v before h.
    const Point origin{SInt16(window->GetFrame().top), SInt16(window->GetFrame().left)};
    auto press = [&](SInt16 modifiers) {
        SMouseDownEvent e;
        e.whereLocal = e.wherePort = Point{150, 50};
        e.macEvent.what = mouseDown;
        e.macEvent.modifiers = UInt16(modifiers);
        e.macEvent.where = Point{SInt16(origin.v + 150), SInt16(origin.h + 50)};
        // Pressed at 150 and dragged up to 60, a move of -90, which is the scroll expected below.
        HeadlessDisplay::Get().ScriptMouse(
            {{1000, e.macEvent.where, true},
             {1002, Point{SInt16(origin.v + 60), SInt16(origin.h + 50)}, true},
             {1004, Point{SInt16(origin.v + 60), SInt16(origin.h + 50)}, false}});
        // The qualified name calls LPane's own Click, not an override.
        pane->LPane::Click(e);
    };
    press(0);
    EXPECT_EQ(HeadlessDisplay::Get().CurrentCursor(), HTMLPane::kClosedHandCursor);
    EXPECT_EQ(pane->GetImageLocation().v, -90); // the text went up with the mouse
    EXPECT_EQ(pane->GetSelectionSpan().Length(), 0u);

    toolbox::Clock::Freeze(1000, 0);
    // Goes back to the top, so the second press starts from the same view as the first.
    pane->ScrollPinnedImageBy(0, -1000, false);
    press(optionKey);
    EXPECT_GT(pane->GetSelectionSpan().Length(), 0u);
    // The clock is shared, so later tests would otherwise run with it stopped.
    toolbox::Clock::Thaw();
}

} // namespace
