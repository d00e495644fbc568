// The in-place host: a press opens its field, and the editing ends on Return, on a press
// elsewhere, when another commander takes the keys, or when told, each time once, with the
// field's text the pane's and the value message sent; texts count characters.

#include "toolbox/framework/LInPlaceHostView.h"
#include "support/RecordingPanes.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LInPlaceEditField.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/sys/UTF8Characters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testsupport::RecordingPane;
using testsupport::RecordingTarget;

namespace {

constexpr MessageT kValueMessage = 4711;

struct HeardValues : LListener {
    std::vector<std::string> texts; // the host's text at each message
    void ListenToMessage(MessageT message, void* param) override {
        if (message == kValueMessage)
            texts.push_back(static_cast<LInPlaceHostView*>(param)->GetUTF8Descriptor());
    }
};

EventRecord Event(UInt16 what, Point where = {}, UInt32 message = 0) {
    EventRecord e;
    e.what = what;
    e.where = where;
    e.message = message;
    return e;
}

// A window at (200, 100) with a host and another pane beside it, and a commander of its own
// that the field's keys go back to.
struct HostTest : ::testing::Test {
    LApplication app;
    LWindow* window = new LWindow(128, "Host", Rect{100, 200, 300, 600}, &app);
    RecordingTarget keys{window};
    LInPlaceHostView* host = static_cast<LInPlaceHostView*>(window->AddSubPane(
        std::make_unique<LInPlaceHostView>(1, Rect{10, 10, 28, 210}, &keys, kValueMessage)));
    RecordingPane* other = static_cast<RecordingPane*>(
        window->AddSubPane(std::make_unique<RecordingPane>(2, Rect{50, 10, 80, 210})));
    HeardValues heard;

    void SetUp() override {
        toolbox::HeadlessDisplay::Get().Reset();
        toolbox::HeadlessDisplay::Get().FlushEvents(everyEvent);
        host->AddListener(&heard);
        window->Show();
        window->Select();
        LCommander::SwitchTarget(&keys);
    }
    void TearDown() override {
        LCommander::SwitchTarget(nullptr);
        delete window;
    }
    // A press at a point of the window's port, through the loop.
    void PressAt(Point port) {
        app.DispatchEvent(Event(mouseDown, Point{SInt16(100 + port.v), SInt16(200 + port.h)}));
    }
    void Key(UInt8 c) { app.DispatchEvent(Event(keyDown, {}, c)); }
    void Type(const std::string& text) {
        for (const char c : text)
            Key(UInt8(c));
    }
};

TEST_F(HostTest, APressOpensTheFieldOverThePaneWithItsTextAsTheTarget) {
    host->SetUTF8Descriptor("draft");
    PressAt(Point{15, 40});
    LInPlaceEditField* field = host->GetEditField();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->IsTarget());
    EXPECT_EQ(field->GetUTF8Text(), "draft");
    EXPECT_EQ(field->GetSelectionStart(), 0);
    EXPECT_EQ(field->GetSelectionEnd(), 5);
    Rect port;
    field->CalcPortFrameRect(port);
    EXPECT_EQ(port.left, 10);
    EXPECT_EQ(port.top, 10);
    EXPECT_EQ(port.right, 210);
    EXPECT_EQ(port.bottom, 28);
    EXPECT_TRUE(heard.texts.empty());
}

// Every way the editing ends gives the typed text to the pane and tells it once.
TEST_F(HostTest, EachEndOfTheEditingTellsTheTypedTextOnce) {
    const std::vector<std::pair<const char*, std::function<void(HostTest&)>>> ends = {
        {"Return", [](HostTest& t) { t.Key(kReturnCharCode); }},
        {"Enter", [](HostTest& t) { t.Key(kEnterCharCode); }},
        {"a press elsewhere",
         [](HostTest& t) {
             t.PressAt(Point{60, 40});
         }},
        {"another target", [](HostTest& t) { LCommander::SwitchTarget(&t.keys); }},
        {"told to", [](HostTest& t) { t.host->EndEditing(); }},
    };
    for (const auto& [how, end] : ends) {
        SCOPED_TRACE(how);
        heard.texts.clear();
        host->SetUTF8Descriptor("");
        PressAt(Point{15, 40});
        Type("new");
        Key(kBackspaceCharCode);
        Type("w value");
        end(*this);
        EXPECT_EQ(heard.texts, std::vector<std::string>{"new value"});
        EXPECT_FALSE(host->IsEditing());
        EXPECT_EQ(LInPlaceEditField::GetOpenField(), nullptr);
        EXPECT_TRUE(keys.IsTarget()); // the keys go back where they came from
        host->EndEditing();
        EXPECT_EQ(heard.texts.size(), 1u);
    }
    // The press that ended one editing went on to the pane under it.
    EXPECT_EQ(other->clicks.size(), 1u);
}

TEST_F(HostTest, KeysTheFieldDoesNotUseGoUpTheChain) {
    PressAt(Point{15, 40});
    Key('\t');
    Key(0x1C); // left arrow
    ASSERT_EQ(keys.keys.size(), 2u);
    EXPECT_TRUE(host->IsEditing());
}

// The descriptor holds 255 characters, the field its own limit; both count characters and
// never cut one.
TEST_F(HostTest, TheDescriptorAndTheFieldCutAtCharactersNotBytes) {
    std::string long300;
    for (int i = 0; i < 300; ++i)
        long300 += "\xC5\x81"; // Ł
    host->SetUTF8Descriptor(long300);
    EXPECT_EQ(toolbox::CountUTF8Characters(host->GetUTF8Descriptor()), 255u);
    EXPECT_EQ(host->GetUTF8Descriptor().size(), 510u);

    host->SetEditLimit(4);
    host->SetUTF8Descriptor("");
    PressAt(Point{15, 40});
    host->GetEditField()->TypeUTF8Text(std::string("\xE6\x9D\xB1\xE4\xBA\xAC\xF0\x9F\x99\x82") +
                                       "ab");
    host->EndEditing();
    EXPECT_EQ(heard.texts, std::vector<std::string>{
                               std::string("\xE6\x9D\xB1\xE4\xBA\xAC\xF0\x9F\x99\x82") + "a"});
}

} // namespace
