/*
 * Drives PDialog on dialogs built from resources, addressing panes by number and checking both
 * what the wrapper returns and what the underlying pane then holds. Nothing waits for a user: the
 * headless display records the alerts shown and feeds them queued answers. That display is shared,
 * so the fixture resets it before each test. The last tests run whole alerts through warn and
 * Ask::Do, which return once a button has closed them.
 */
#include "platform/PDialog.h"
#include "foundation/UnicodeString.h"
#include "support/Resources.h"
#include "support/TestPort.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LPopupButton.h"

#include <gtest/gtest.h>

namespace {

constexpr short kChoices = 30100;

class Dialogs : public testing::Test {
protected:
    // The application's resources are loaded before the fixture file. The static makes that file
    // load once for the whole run, and if it failed, each test here stops at the assertion.
    void SetUp() override {
        LoadApplicationResourcesForTests();
        static const bool loaded = LoadResourceFile(QF_FIXTURES "/test-dialogs.xml");
        ASSERT_TRUE(loaded);
        display().Reset();
    }
    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }
};

// Counts the messages a broadcaster sends.
struct Hears : LListener {
    int heard = 0;
    // Adds one for a positive message and ignores zero and negative ones.
    void ListenToMessage(MessageT message, void*) override { heard += message > 0; }
};

} // namespace

TEST_F(Dialogs, AbsentPanesAndPanesOfAnotherKindAnswerNothing) {
    PDialog dialog(kChoices, nullptr);
    // 1L << 40 does not fit in 32 bits. Cut down to that size it would become 0, so an id has to
    // be checked before it is narrowed.
    for (long id : {999L, 10L, 1L << 40}) { // absent, a static text, beyond any pane id
        EXPECT_FALSE(dialog.GetCheckbox(id)) << id;
        EXPECT_EQ(dialog.GetCtlValue(id), 0) << id;
        EXPECT_EQ(dialog.GetEditText(id), "") << id;
        EXPECT_EQ(dialog.GetCurrentMenuItem(id), 0) << id;
        EXPECT_EQ(dialog.GetPopupButtonChoice(id), "") << id;
        EXPECT_FALSE(dialog.ListenToControl(id)) << id;
        // The setters must ignore such ids as well. Pane 10 is in the loop, and its text is still
        // "Label" afterwards.
        dialog.SetEditText(id, "x");
        dialog.SetCheckbox(id, true);
        dialog.SelectPopupButtonChoice(id, "One");
    }
    EXPECT_EQ(dialog.GetStaticText(10), "Label");
    EXPECT_EQ(dialog.GetStaticText(11), "");
    // Pane 12 exists but is a checkbox, so asking for it as a push button gives null just as an
    // absent pane does.
    EXPECT_EQ(dialog.Get<LPushButton>(12), nullptr);
    EXPECT_NE(dialog.Get<LPushButton>(21), nullptr); // inside a view
}

TEST_F(Dialogs, ReadsAndSetsControlsAndTexts) {
    PDialog dialog(kChoices, nullptr);
    dialog.SetCheckbox(12, true);
    EXPECT_TRUE(dialog.GetCheckbox(12));
    EXPECT_EQ(dialog.GetCtlValue(12), 1);
    dialog.SetEditText(11, 42);
    EXPECT_EQ(dialog.GetEditText(11), "42");
    // A static text holds at most 255 bytes, and the rest is cut off.
    dialog.SetStaticText(10, std::string(300, 'a'));
    EXPECT_EQ(dialog.GetStaticText(10).size(), 255u);
    dialog.SetTitle(3, "Discard");
    EXPECT_EQ(dialog.Get<LPushButton>(3)->GetDescriptor(), "Discard");
    dialog.Enable(3, false);
    EXPECT_FALSE(dialog.GetControl(3)->IsEnabled());
    // Pane 21 sits inside view 20, so hiding the view makes it invisible too.
    dialog.ShowPane(20, false);
    EXPECT_FALSE(dialog.GetPane(21)->IsVisible());
    // A Pascal string: the first byte is the length, 5, and no terminating zero counts.
    dialog.SetPaneDescriptor(10, reinterpret_cast<const unsigned char*>("\x05Pasc!"));
    EXPECT_EQ(dialog.GetStaticText(10), "Pasc!");
}

TEST_F(Dialogs, TransparentControlDrawsInThePortsColours) {
    TestPort port;
    // These have to be set before BeTransparent, which copies the port's current colours into the
    // control's font style.
    const RGBColor fore{0x1111, 0x2222, 0x3333}, back{0xAAAA, 0xBBBB, 0xCCCC};
    RGBForeColor(&fore);
    RGBBackColor(&back);
    PDialog dialog(kChoices, nullptr);
    dialog.BeTransparent(12);
    dialog.BeTransparent(10); // not a control: nothing
    const ControlFontStyleRec& style = dialog.Get<LControl>(12)->GetFontStyle();
    EXPECT_EQ(style.flags, kControlUseForeColorMask | kControlUseBackColorMask);
    EXPECT_EQ(style.foreColor.green, 0x2222);
    EXPECT_EQ(style.backColor.blue, 0xCCCC);
}

TEST_F(Dialogs, SettingAnEditFieldToItsOwnTextLeavesItAlone) {
    PDialog dialog(kChoices, nullptr);
    auto* field = dialog.Get<LEditText>(11);
    // A selection and the refresh count are noted first, since replacing the text even with an
    // equal one would show up as an extra refresh.
    field->SelectAll();
    const UInt32 refreshes = field->GetRefreshCount();
    dialog.SetEditText(11, std::string("field"));
    EXPECT_EQ(field->GetRefreshCount(), refreshes);
    EXPECT_EQ(field->GetSelectionStart(), 0); // the selection stays
    // The field holds Mac Roman, so the two UTF-8 bytes of the accented letter become the single
    // byte 0x8E.
    dialog.SetEditText(11, UnicodeString("caf\xC3\xA9", true));
    EXPECT_EQ(dialog.GetEditText(11), "caf\x8E");
}

TEST_F(Dialogs, SelectsPopupChoicesByTextAndIndex) {
    PDialog dialog(kChoices, nullptr);
    // Each start differs from the expected choice, so a call that did nothing would fail. Text
    // that matches no item selects item 1, even from item 3. Empty text gives item 2 in popup 13
    // and item 1 in popup 14.
    struct Case {
        long id;
        int start;
        std::string text;
        int chosen;
    } cases[] = {
        {13, 1, "Three", 3},           {13, 1, "", 2},      {14, 2, "", 1},
        {13, 3, "Nothing like it", 1}, {14, 1, "Green", 2},
    };
    for (const Case& c : cases) {
        dialog.SelectPopupButtonChoice(c.id, c.start);
        dialog.SelectPopupButtonChoice(c.id, c.text);
        EXPECT_EQ(dialog.GetCurrentMenuItem(c.id), c.chosen) << c.id << " '" << c.text << "'";
    }
    EXPECT_EQ(dialog.GetPopupButtonChoice(14), "Green");
    dialog.SelectPopupButtonChoice(13, 3);
    // Popup 13 has the choices 1 to 3. Indexes 0 and 4 are ignored and do not move the choice to
    // the nearest end.
    dialog.SelectPopupButtonChoice(13, 0);
    dialog.SelectPopupButtonChoice(13, 4);
    EXPECT_EQ(dialog.GetCurrentMenuItem(13), 3);
}

TEST_F(Dialogs, ListensAndTargets) {
    PDialog dialog(kChoices, nullptr);
    auto* check = dialog.Get<LControl>(12);
    // The dialog is taken off first, so that finding it among the listeners afterwards proves that
    // ListenTo added it. The same is done again for ListenToControl.
    check->RemoveListener(&dialog);
    dialog.ListenTo(12);
    EXPECT_TRUE(check->HasListener(&dialog));
    check->RemoveListener(&dialog);
    EXPECT_TRUE(dialog.ListenToControl(12));
    EXPECT_TRUE(check->HasListener(&dialog));
    dialog.ListenTo(99);

    Hears hears;
    dialog.Get<LControl>(13)->AddListener(&hears);
    dialog.SelectPopupButtonChoice(13, "Three");
    // Choosing by text broadcasts like a user's choice, and just once.
    EXPECT_EQ(hears.heard, 1);

    dialog.SwitchTargetTo(11);
    EXPECT_TRUE(dialog.Get<LEditText>(11)->IsTarget());
    dialog.LatentSub(11);
    EXPECT_EQ(dialog.GetDialog()->GetLatentSub(), dialog.Get<LEditText>(11));
    // Clears the target while the dialog still exists, so that the edit field is not left as
    // target once it is destroyed.
    LCommander::SwitchTarget(nullptr);
}

TEST_F(Dialogs, WindowPositionOnlyMovesOntoAScreen) {
    PDialog dialog(kChoices, nullptr);
    short h = 0, v = 0;
    dialog.RecordWindowPosition(h, v);
    EXPECT_EQ(h, 100);
    EXPECT_EQ(v, 100);
    // This call and the two after it must be refused, leaving the window at 100.
    dialog.SetWindowPosition(-1, -1);
    dialog.SetWindowPosition(5000, 50);
    dialog.SetWindowPosition(1430, 50); // within 16 pixels of the right edge
    dialog.RecordWindowPosition(h, v);
    EXPECT_EQ(h, 100);
    dialog.SetWindowPosition(300, 250);
    dialog.RecordWindowPosition(h, v);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(v, 250);
    dialog.SetWindowSize(200, 120);
    // Resizing keeps the top-left corner: 300 + 200 = 500.
    EXPECT_EQ(dialog.GetDialog()->GetGlobalBounds().right, 500);
}

TEST_F(Dialogs, WarnShowsItsTextUntilAButtonCloses) {
    warn("");
    warn(static_cast<const char*>(nullptr));
    // Empty and null texts show no alert at all.
    EXPECT_TRUE(display().Shown().empty());

    warn("The disk is full.");
    ASSERT_EQ(display().Shown().size(), 1u);
    EXPECT_EQ(display().Shown()[0].id, 1001);
    EXPECT_EQ(display().Shown()[0].texts, std::vector<std::string>{"The disk is full."});
    // No answer was queued, and the alert still closes with OK.
    EXPECT_EQ(display().Shown()[0].answers, std::vector<MessageT>{msg_OK});
}

// A long file name and the reason after it both show: the text is not cut, and the alert
// grows to hold it, its button below it.
TEST_F(Dialogs, AWarningIsNeverCutAndItsAlertGrowsToHoldIt) {
    // Over 300 bytes, so longer than a 255-byte string can hold, with a three-byte character that
    // has to survive whole.
    const std::string name = "\"" + std::string(300, 'n') + "\xE2\x82\xAC.wisp\"";
    const std::string message = name + " could not be opened: it is empty.";
    warn(message);
    ASSERT_EQ(display().Shown().size(), 1u);
    EXPECT_EQ(display().Shown()[0].texts, std::vector<std::string>{message});
    EXPECT_EQ(display().Shown()[0].title, "Wisp");

    PDialog alert(1001, nullptr);
    const Rect before = alert.GetDialog()->GetFrame();
    // Pane 100 takes the text and pane 1 is the button kept below it. A text that already fits
    // leaves the alert's height as it was; the long one must push the button and the bottom edge
    // down.
    alert.SetWholeText(100, "short", 1);
    EXPECT_EQ(alert.GetDialog()->GetFrame().bottom, before.bottom);
    alert.SetWholeText(100, message, 1);
    const Rect text = alert.GetDialog()->FindPaneByID(100)->GetFrame();
    const Rect button = alert.GetDialog()->FindPaneByID(1)->GetFrame();
    EXPECT_GT(text.bottom - text.top, 84);
    EXPECT_GE(button.top, text.bottom);
    EXPECT_GT(alert.GetDialog()->GetFrame().bottom, before.bottom);
    EXPECT_LE(button.bottom, alert.GetDialog()->GetFrame().bottom);
}

TEST_F(Dialogs, AskAnswersOneZeroOrTwo) {
    struct Case {
        MessageT press;
        int answer;
    } cases[] = {{msg_OK, 1}, {msg_Cancel, 0}, {Ask::kThirdButton, 2}};
    for (const Case& c : cases) {
        // Each run uses up two answers: a click on the checkbox, which does not end the dialog,
        // then the button that does.
        display().QueueAnswer(toolbox::DialogAnswer().Click(12)); // keeps it running
        display().QueueAnswer(toolbox::DialogAnswer().Press(c.press));
        EXPECT_EQ(Ask::Do(kChoices), c.answer) << c.press;
    }
    ASSERT_EQ(display().Shown().size(), 3u);
    // Both answers are recorded under the one dialog shown, so three runs make three entries, not
    // six.
    EXPECT_EQ(display().Shown()[2].answers.size(), 2u);
}
