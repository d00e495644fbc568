#include "toolbox/framework/LTabsControl.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using toolbox::Clock;
using toolbox::HeadlessDisplay;

namespace {

// Keeps each message with the value its parameter pointed to while it was heard.
struct Heard : LListener {
    std::vector<std::pair<MessageT, SInt32>> messages;
    void ListenToMessage(MessageT m, void* param) override {
        messages.emplace_back(m, param ? *static_cast<SInt32*>(param) : -1);
    }
};

using Messages = std::vector<std::pair<MessageT, SInt32>>;

constexpr UInt32 kStart = 900;

// Four tabs across 400 pixels at the top of a window at (100, 100).
struct TabsTest : ::testing::Test {
    LWindow window{1, "w", Rect{100, 100, 300, 500}, nullptr};
    LTabsControl* tabs = nullptr;
    Heard heard;

    void SetUp() override {
        Clock::Freeze(kStart, 0);
        HeadlessDisplay::Get().Reset();
        auto made = std::make_unique<LTabsControl>(
            2299, Rect{0, 0, 24, 400}, 5000,
            std::vector<std::string>{"Note", "Outline", "Chart", "Map"}, 4);
        tabs = made.get();
        window.AddSubPane(std::move(made));
        window.Show();
        tabs->AddListener(&heard);
    }
    void TearDown() override {
        HeadlessDisplay::Get().Reset();
        Clock::Thaw();
    }
    // Pressed at local h, released at local h2.
    void Press(SInt16 h, SInt16 h2) {
        HeadlessDisplay::Get().ScriptMouse({{kStart, Point{110, SInt16(100 + h)}, true},
                                            {kStart + 2, Point{110, SInt16(100 + h2)}, false}});
        SMouseDownEvent e;
        e.whereLocal = e.wherePort = Point{10, h};
        e.macEvent.what = mouseDown;
        e.macEvent.where = Point{110, SInt16(100 + h)};
        tabs->Click(e);
        Clock::Freeze(kStart, 0);
    }
};

} // namespace

TEST_F(TabsTest, AClickOnAnotherTabBroadcastsOnceWithTheNewValue) {
    EXPECT_EQ(tabs->GetValue(), 4);
    tabs->SimulateHotSpotClick(2);
    EXPECT_EQ(tabs->GetValue(), 2);
    EXPECT_EQ(heard.messages, (Messages{{5000, 2}}));

    // The chosen tab again, a tab that does not exist, or a disabled control: nothing.
    heard.messages.clear();
    tabs->SimulateHotSpotClick(2);
    tabs->SimulateHotSpotClick(5);
    tabs->SimulateHotSpotClick(0);
    tabs->Disable();
    tabs->SimulateHotSpotClick(1);
    EXPECT_EQ(tabs->GetValue(), 2);
    EXPECT_TRUE(heard.messages.empty());
}

TEST_F(TabsTest, APressChoosesTheTabWhereTheButtonComesUp) {
    // Each tab is a quarter of the frame.
    EXPECT_EQ(tabs->TabAt(Point{10, 0}), 1);
    EXPECT_EQ(tabs->TabAt(Point{10, 199}), 2);
    EXPECT_EQ(tabs->TabAt(Point{10, 399}), 4);
    EXPECT_EQ(tabs->TabAt(Point{30, 10}), 0);

    Press(250, 260);
    EXPECT_EQ(tabs->GetValue(), 3);
    EXPECT_EQ(heard.messages, (Messages{{5000, 3}}));

    // Let go over another tab: the press is abandoned.
    heard.messages.clear();
    Press(20, 330);
    EXPECT_EQ(tabs->GetValue(), 3);
    EXPECT_TRUE(heard.messages.empty());
}

TEST_F(TabsTest, AValueSetWhileTheListenerIsSuspendedReachesNoOne) {
    heard.StopListening();
    tabs->SetValue(1);
    heard.StartListening();
    EXPECT_EQ(tabs->GetValue(), 1);
    EXPECT_TRUE(heard.messages.empty());

    // Out of range is held to the tabs there are.
    tabs->SetValue(9);
    EXPECT_EQ(tabs->GetValue(), 4);
    EXPECT_EQ(heard.messages, (Messages{{5000, 4}}));
}

TEST(LTabsControl, IsMadeFromAResourceWithItsTitlesFromAStringList) {
    toolbox::ResourceStore::Get().AddStringList(29901, {"One", "Tw\x8E"});
    toolbox::PaneResource r;
    r.classID = LTabsControl::class_ID;
    r.paneID = 7;
    r.frame = Rect{0, 0, 20, 200};
    r.message = 100;
    r.value = 2;
    r.extra["titles"] = "29901";
    auto pane = toolbox::PaneRegistry::Get().MakePane(r, nullptr);
    auto* tabs = dynamic_cast<LTabsControl*>(pane.get());
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->CountTabs(), 2);
    EXPECT_EQ(tabs->GetTabTitle(2), "Tw\x8E");
    EXPECT_EQ(tabs->GetTabTitle(3), "");
    EXPECT_EQ(tabs->GetValue(), 2);
    EXPECT_EQ(tabs->GetValueMessage(), MessageT(100));

    // A tab added later can be chosen.
    tabs->AppendTab("Three");
    tabs->SetValue(3);
    EXPECT_EQ(tabs->GetValue(), 3);
}
