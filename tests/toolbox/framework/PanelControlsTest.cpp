/*
 * Drives the multi-panel view and the radio buttons without a real screen, and checks both their
 * state and what they broadcast. A switch message with a panel number goes from a plain
 * broadcaster to the multi-panel view, which makes or reshows that panel and tells its own
 * listener which one is up. The radio buttons report to the same kind of listener, which records
 * messages in order, so a test can compare the whole sequence and catch an extra report. The last
 * test builds both controls from resources through the pane registry instead of by constructor.
 */
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/LRadioButton.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Heard : LListener {
    std::vector<std::pair<MessageT, SInt32>> messages;
    void ListenToMessage(MessageT m, void* param) override {
        // The value is copied at once, because the sender may pass a pointer to a local. It is
        // read as an SInt32, so this listener suits senders that pass one; -1 marks a message that
        // came with no value.
        messages.emplace_back(m, param ? *static_cast<SInt32*>(param) : -1);
    }
};

using Messages = std::vector<std::pair<MessageT, SInt32>>;

constexpr MessageT kSwitch = 5100;

// Two panel resources: the first holds a check box 51, the second a check box 52.
void AddPanelResources() {
    auto& store = toolbox::ResourceStore::Get();
    for (ResIDT id : {ResIDT(5101), ResIDT(5102)}) {
        toolbox::WindowResource panel;
        panel.id = id;
        panel.classID = LView::class_ID;
        panel.bounds = Rect{0, 0, 100, 200};
        toolbox::PaneResource box;
        box.classID = LCheckBox::class_ID;
        // 5101 - 5050 gives pane 51 and 5102 - 5050 gives 52, so finding pane 51 in the window
        // proves that the first panel was built.
        box.paneID = PaneIDT(id - 5050);
        box.frame = Rect{4, 4, 24, 100};
        panel.panes.push_back(box);
        store.AddWindow(panel);
    }
}

struct MultiPanelTest : ::testing::Test {
    LWindow window{1, "w", Rect{100, 100, 300, 500}, nullptr};
    // Borrowed: the window owns the view once it is added.
    LMultiPanelView* panels = nullptr;
    LBroadcaster tabs;
    Heard heard;

    void SetUp() override {
        toolbox::HeadlessDisplay::Get().Reset();
        AddPanelResources();
        auto made = std::make_unique<LMultiPanelView>(50, Rect{10, 10, 110, 210}, kSwitch);
        // The pointer has to be taken before the move below, which leaves the unique_ptr empty.
        panels = made.get();
        window.AddSubPane(std::move(made));
        // Panels are numbered from 1 in the order they are added: 5101 becomes panel 1 and 5102
        // panel 2.
        panels->AddPanel(5101);
        panels->AddPanel(5102);
        tabs.AddListener(panels);
        panels->AddListener(&heard);
    }
    void Tab(SInt32 number) { tabs.BroadcastMessage(kSwitch, &number); }
};

TEST_F(MultiPanelTest, MakesAPanelOnItsFirstShowingAndKeepsIt) {
    // FindPanel looks without making anything, so it can show that a panel does not exist yet.
    EXPECT_EQ(panels->FindPanel(1), nullptr);
    EXPECT_EQ(window.FindPaneByID(51), nullptr);
    Tab(1);
    LView* first = panels->GetCurrentPanel();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsShown());
    EXPECT_NE(window.FindPaneByID(51), nullptr);
    EXPECT_EQ(panels->FindPanel(2), nullptr);

    Tab(2);
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
    // The first panel is hidden, not destroyed, so the pointer to it stays good for the comparison
    // below.
    EXPECT_FALSE(first->IsShown());
    Tab(1);
    // The same panel again, with what the user set on it.
    EXPECT_EQ(panels->GetCurrentPanel(), first);
    EXPECT_EQ(panels->GetSubPanes().size(), 2u);
    EXPECT_EQ(heard.messages, (Messages{{LMultiPanelView::msg_PanelShown, 1},
                                        {LMultiPanelView::msg_PanelShown, 2},
                                        {LMultiPanelView::msg_PanelShown, 1}}));
}

TEST_F(MultiPanelTest, IgnoresUnknownNumbersAndOtherMessages) {
    Tab(2);
    // With two panels the valid numbers are 1 and 2, so 0 and 3 test just outside both ends.
    for (SInt32 number : {0, 3, -1})
        Tab(number);
    SInt32 one = 1;
    // The number is valid but the message is not the switch message, so panel 2 must stay.
    tabs.BroadcastMessage(kSwitch + 1, &one);
    EXPECT_EQ(panels->GetCurrentIndex(), 2);
    // The one report comes from Tab(2); the ignored requests add none.
    EXPECT_EQ(heard.messages.size(), 1u);
}

TEST_F(MultiPanelTest, CreatesEveryPanelAtOnceHiddenAndAPanelWithoutResourceIsNone) {
    // The fixture stores no resource 5199, so panel 3 has a number but no view can be made for it.
    panels->AddPanel(5199);
    panels->CreateAllPanels();
    EXPECT_NE(window.FindPaneByID(51), nullptr);
    EXPECT_NE(window.FindPaneByID(52), nullptr);
    EXPECT_FALSE(panels->FindPanel(1)->IsShown());
    EXPECT_FALSE(panels->FindPanel(2)->IsShown());
    EXPECT_EQ(panels->GetPanel(3), nullptr);
    Tab(3);
    // Index 0 means that no panel is current: creating them all shows none, and the failed switch
    // to 3 changes nothing.
    EXPECT_EQ(panels->GetCurrentIndex(), 0);
}

// Three buttons of group 1 and one of group 2 in one view, and one of group 1 elsewhere.
struct RadioTest : ::testing::Test {
    LView view{1, Rect{0, 0, 200, 200}};
    LView other{2, Rect{0, 0, 200, 200}};
    std::vector<LRadioButton*> buttons;
    LRadioButton* elsewhere = nullptr;
    Heard heard;

    void SetUp() override {
        for (int i = 0; i < 4; ++i) {
            // Buttons 0 to 2 are in group 1 and button 3 is in group 2; buttons 0 and 3 start on,
            // so the values begin as 1, 0, 0, 1. Each message equals its button's pane ID, which
            // lets a recorded pair tell who sent it.
            auto button = std::make_unique<LRadioButton>(
                PaneIDT(10 + i), Rect{SInt16(i * 20), 0, SInt16(i * 20 + 20), 100},
                MessageT(10 + i), "r", i == 3 ? 2 : 1, i == 0 || i == 3 ? 1 : 0);
            button->AddListener(&heard);
            buttons.push_back(static_cast<LRadioButton*>(view.AddSubPane(std::move(button))));
        }
        elsewhere = static_cast<LRadioButton*>(
            other.AddSubPane(std::make_unique<LRadioButton>(20, Rect{}, 20, "r", 1, 1)));
        elsewhere->AddListener(&heard);
    }
    std::vector<SInt32> Values() const {
        std::vector<SInt32> values;
        for (auto* b : buttons)
            values.push_back(b->GetValue());
        return values;
    }
};

TEST_F(RadioTest, TurningOneOnTurnsTheOthersOfItsGroupOffAndReportsOnce) {
    buttons[1]->SimulateHotSpotClick();
    EXPECT_EQ(Values(), (std::vector<SInt32>{0, 1, 0, 1}));
    EXPECT_EQ(elsewhere->GetValue(), 1);
    // Button 10 went off as a result of this click but sends nothing; the newly chosen button
    // alone reports.
    EXPECT_EQ(heard.messages, (Messages{{11, 1}}));

    heard.messages.clear();
    // A button that is already on stays on when clicked or set again, and since nothing changed
    // nothing is sent.
    buttons[1]->SimulateHotSpotClick();
    buttons[1]->SetValue(1);
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_EQ(Values(), (std::vector<SInt32>{0, 1, 0, 1}));
}

TEST_F(RadioTest, TurnedOffAloneItReportsAndADisabledButtonIgnoresClicks) {
    // A group may be left with no button on: turning one off does not pick another.
    buttons[0]->SetValue(0);
    EXPECT_EQ(Values(), (std::vector<SInt32>{0, 0, 0, 1}));
    EXPECT_EQ(heard.messages, (Messages{{10, 0}}));
    buttons[2]->Disable();
    buttons[2]->SimulateHotSpotClick();
    EXPECT_EQ(buttons[2]->GetValue(), 0);
}

TEST(RadioResource, ABuiltButtonKeepsItsGroupAndValue) {
    toolbox::PaneResource r;
    r.classID = LRadioButton::class_ID;
    r.paneID = 7;
    r.message = 7;
    r.value = 1;
    // Extra fields hold text, so the group has to be parsed into the number 3.
    r.extra["group"] = "3";
    auto pane = toolbox::PaneRegistry::Get().MakePane(r, nullptr);
    auto* radio = dynamic_cast<LRadioButton*>(pane.get());
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->GetGroup(), 3);
    EXPECT_EQ(radio->GetValue(), 1);

    toolbox::PaneResource multi;
    multi.classID = LMultiPanelView::class_ID;
    // The list is split at the comma and the space after it does no harm; the second entry becomes
    // panel 2.
    multi.extra["panels"] = "5101, 5102";
    multi.extra["switch"] = "77";
    auto made = toolbox::PaneRegistry::Get().MakePane(multi, nullptr);
    auto* panels = dynamic_cast<LMultiPanelView*>(made.get());
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->GetPanelCount(), 2);
    EXPECT_EQ(panels->GetPanelResID(2), 5102);
    EXPECT_EQ(panels->GetSwitchMessage(), 77u);
}

} // namespace
