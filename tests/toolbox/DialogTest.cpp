/*
 * Runs dialogs without a user: window resources are registered in the store, answers are queued on
 * the headless display, and each DoDialog call plays one turn and returns its message. The display
 * also records what a dialog showed, which the tests compare with the resource. The fixture
 * registers the dialog and resets the display before each test, so answers and records do not
 * carry over. The last two tests leave dialogs aside and check the values, messages and marks of
 * two menu buttons.
 */
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/LTableView.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/StDialogHandler.h"

#include <gtest/gtest.h>

namespace {

constexpr ResIDT kTestDialog = 30001;

class HeadlessDialog : public testing::Test {
protected:
    void SetUp() override {
        toolbox::WindowResource w;
        w.id = kTestDialog;
        w.title = "Rename";
        // Rect is top, left, bottom, right, so the window is 100 high and 300 wide.
        w.bounds = Rect{100, 100, 200, 400};
        w.modal = true;
        toolbox::PaneResource text;
        text.classID = LStaticText::class_ID;
        text.paneID = 100;
        text.text = "New name:";
        toolbox::PaneResource field;
        field.classID = LEditText::class_ID;
        field.paneID = 101;
        field.text = "old";
        toolbox::PaneResource ok;
        ok.classID = LPushButton::class_ID;
        ok.paneID = 1;
        ok.text = "OK";
        ok.message = msg_OK;
        ok.isDefault = true;
        // A copy of ok, so its class is already right, but every field that tells the buttons
        // apart must be set again; with isDefault left true there would be two default buttons.
        toolbox::PaneResource cancel = ok;
        cancel.paneID = 2;
        cancel.text = "Cancel";
        cancel.message = msg_Cancel;
        cancel.isDefault = false;
        w.panes = {text, field, ok, cancel};
        toolbox::ResourceStore::Get().AddWindow(w);
        toolbox::HeadlessDisplay::Get().Reset();
    }
    // Runs the dialog until a button closes it; answers the closing message.
    static MessageT Run(StDialogHandler& handler) {
        // Other messages, msg_Nothing among them, start another turn. The loop does not depend on
        // enough answers being queued, since without one the display presses a button itself.
        MessageT message;
        do
            message = handler.DoDialog();
        while (message != msg_OK && message != msg_Cancel);
        return message;
    }
};

} // namespace

TEST_F(HeadlessDialog, QueuedAnswerClosesTheDialogAndTheShownTextIsRecorded) {
    auto& display = toolbox::HeadlessDisplay::Get();
    // Typing and pressing are chained in one answer, so both happen in a single turn.
    display.QueueAnswer(toolbox::DialogAnswer().Type(101, "new name").Press(msg_Cancel));

    StDialogHandler handler(kTestDialog, nullptr);
    EXPECT_EQ(Run(handler), msg_Cancel);
    auto* field = dynamic_cast<LEditText*>(handler.GetDialog()->FindPaneByID(101));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetText(), "new name");

    ASSERT_EQ(display.Shown().size(), 1u);
    const toolbox::ShownDialog& shown = display.Shown()[0];
    EXPECT_EQ(shown.id, kTestDialog);
    EXPECT_EQ(shown.title, "Rename");
    // The record holds "old", the text the dialog opened with, although the answer has typed over
    // it by now.
    EXPECT_EQ(shown.texts, (std::vector<std::string>{"New name:", "old"}));
    EXPECT_EQ(shown.buttons, (std::vector<std::string>{"OK", "Cancel"}));
    EXPECT_FALSE(shown.defaulted);
    EXPECT_EQ(display.PendingAnswers(), 0u);
}

TEST_F(HeadlessDialog, TurnsThatPressNoButtonKeepTheDialogRunning) {
    auto& display = toolbox::HeadlessDisplay::Get();
    // Has no press, so its turn ends with msg_Nothing and the dialog goes on to the next answer.
    display.QueueAnswer(toolbox::DialogAnswer().Type(101, "x"));
    display.QueueAnswer(toolbox::DialogAnswer::PressOK());
    StDialogHandler handler(kTestDialog, nullptr);
    EXPECT_EQ(handler.DoDialog(), msg_Nothing);
    EXPECT_EQ(handler.DoDialog(), msg_OK);
    // Two turns of one dialog make one record, with a message in it for each turn.
    ASSERT_EQ(display.Shown().size(), 1u);
    EXPECT_EQ(display.Shown()[0].answers, (std::vector<MessageT>{msg_Nothing, msg_OK}));
}

TEST_F(HeadlessDialog, WithNoAnswerTheDefaultButtonIsPressed) {
    StDialogHandler first(kTestDialog, nullptr);
    EXPECT_EQ(first.DoDialog(), msg_OK);
    StDialogHandler second(kTestDialog, nullptr);
    // The default button can no longer be pressed, so the choice falls to Cancel.
    second.GetDialog()->FindPaneByID(1)->Disable();
    EXPECT_EQ(second.DoDialog(), msg_Cancel); // the first button that can be pressed
    const auto& shown = toolbox::HeadlessDisplay::Get().Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[0].defaulted);
}

TEST_F(HeadlessDialog, ADisabledButtonCannotBePressed) {
    toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer::PressOK());
    StDialogHandler handler(kTestDialog, nullptr);
    handler.GetDialog()->FindPaneByID(1)->Disable();
    // The answer is used up although its press had no effect, so the next one queued belongs to
    // the next turn.
    EXPECT_EQ(handler.DoDialog(), msg_Nothing);
    // A message that no button carries still reaches the dialog.
    toolbox::HeadlessDisplay::Get().QueueAnswer(toolbox::DialogAnswer().Press(5));
    EXPECT_EQ(handler.DoDialog(), 5);
}

// No window is registered under 29999, so the constructor itself throws.
TEST_F(HeadlessDialog, MissingResourceThrows) { EXPECT_ANY_THROW(StDialogHandler(29999, nullptr)); }

TEST_F(HeadlessDialog, TableRowsAreSelectedAndDoubleClickedByTheAnswers) {
    constexpr ResIDT kChooser = 30002;
    constexpr MessageT kDoubleClick = 20;
    toolbox::WindowResource w;
    w.id = kChooser;
    w.modal = true;
    toolbox::PaneResource table;
    table.classID = LTableView::class_ID;
    table.paneID = 2000;
    // The message the table sends on a double click; 20 differs from those of the buttons, so the
    // returned value shows where it came from.
    table.message = kDoubleClick;
    toolbox::PaneResource ok;
    ok.classID = LPushButton::class_ID;
    ok.paneID = 1;
    ok.message = msg_OK;
    w.panes = {table, ok};
    toolbox::ResourceStore::Get().AddWindow(w);

    auto& display = toolbox::HeadlessDisplay::Get();
    display.QueueAnswer(toolbox::DialogAnswer().SelectRow(2000, 2));
    display.QueueAnswer(toolbox::DialogAnswer().DoubleClickRow(2000, 1));
    display.QueueAnswer(toolbox::DialogAnswer().DoubleClickRow(2000, 7)); // no such row
    // Selects a row that does not exist and presses OK in the same turn: the first clears the
    // selection, and the second still closes the dialog.
    display.QueueAnswer(toolbox::DialogAnswer().SelectRow(2000, 9).Press(msg_OK));

    StDialogHandler handler(kChooser, nullptr);
    auto* rows = dynamic_cast<LTableView*>(handler.GetDialog()->FindPaneByID(2000));
    ASSERT_NE(rows, nullptr);
    // The table's double click message reaches DoDialog through this link.
    rows->AddListener(&handler);
    for (const char* text : {"first", "second", "third"})
        rows->AddRow(text);
    // Rows count from 0. Starting on the first makes the move to row 2, the third, visible.
    rows->SelectRow(0);

    EXPECT_EQ(handler.DoDialog(), msg_Nothing);
    EXPECT_EQ(rows->GetSelectedRow(), 2);
    EXPECT_EQ(handler.DoDialog(), kDoubleClick);
    EXPECT_EQ(rows->GetSelectedRow(), 1);
    EXPECT_EQ(handler.DoDialog(), msg_Nothing);
    // The double click on row 7 sent nothing and left row 1 selected, unlike SelectRow(9) in the
    // next turn.
    EXPECT_EQ(rows->GetSelectedRow(), 1);
    EXPECT_EQ(handler.DoDialog(), msg_OK);
    EXPECT_EQ(rows->GetSelectedRow(), LTableView::kNoRow);
    EXPECT_EQ(rows->GetRowText(1), "second");
    EXPECT_EQ(rows->GetRowText(3), "");

    ASSERT_EQ(display.Shown().size(), 1u);
    // The rows were added after the dialog was built, so the record cannot have been fixed at that
    // time.
    EXPECT_EQ(display.Shown()[0].rows, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(PopupButton, CurrentItemStaysWithinItsMenuAndBroadcastsChanges) {
    toolbox::MenuResource menu;
    menu.id = 30002;
    menu.items = {{"One"}, {"Two"}, {"-"}};
    toolbox::ResourceStore::Get().AddMenu(menu);
    LPopupButton popup(5, Rect{}, 777, 30002);
    struct Hears : LListener {
        int heard = 0;
        SInt32 value = 0;
        void ListenToMessage(MessageT m, void* param) override {
            // A bool adds 1 for the expected message and 0 for others.
            heard += m == 777;
            // The parameter is read as a pointer to the value during the call, so what the control
            // sends must point to an SInt32.
            value = *static_cast<SInt32*>(param);
        }
    } listener;
    popup.AddListener(&listener);
    EXPECT_EQ(popup.GetValue(), 1);
    popup.SetValue(2);
    // Items count from 1 and the menu has three, so 0 and 4 are outside it: the value stays 2 and
    // nothing is sent. Of the three calls, one is heard.
    popup.SetValue(0);
    popup.SetValue(4);
    EXPECT_EQ(popup.GetValue(), 2);
    EXPECT_EQ(listener.heard, 1);
    // The message carries the item chosen.
    EXPECT_EQ(listener.value, 2);
    popup.AppendMenu("-"); // literal text, not a separator line
    EXPECT_TRUE(popup.GetMenu()->GetItem(4)->enabled);
    EXPECT_FALSE(popup.GetMenu()->GetItem(3)->enabled);
}

TEST(BevelButton, EveryChoiceIsHeardAndTheItemChosenLastIsChecked) {
    toolbox::MenuResource menu;
    menu.id = 30003;
    menu.items = {{"One"}, {"Two"}, {"Three"}};
    toolbox::ResourceStore::Get().AddMenu(menu);
    LBevelButton button(6, Rect{}, 778, 30003);
    // Set before any choice, to show at the end that moving the check mark leaves the marks of
    // other items alone.
    button.GetMenu()->GetItem(3)->mark = 0x2022; // a mark of the menu's own
    struct Hears : LListener {
        int heard = 0;
        SInt32 value = 0;
        void ListenToMessage(MessageT m, void* param) override {
            heard += m == 778;
            value = *static_cast<SInt32*>(param);
        }
    } listener;
    button.AddListener(&listener);
    button.SetValue(2);
    // Choosing the same item again is heard again, while 9 is past the three items and is ignored,
    // which makes two messages.
    button.SetValue(2);
    button.SetValue(9);
    EXPECT_EQ(listener.heard, 2);
    EXPECT_EQ(listener.value, 2);
    EXPECT_EQ(button.GetMenu()->GetItem(2)->mark, LBevelButton::kCheckMark);
    button.SetValue(1);
    // The check mark moves from the former item to the new one, so at most one item carries it.
    EXPECT_EQ(button.GetMenu()->GetItem(2)->mark, 0);
    EXPECT_EQ(button.GetMenu()->GetItem(1)->mark, LBevelButton::kCheckMark);
    EXPECT_EQ(button.GetMenu()->GetItem(3)->mark, 0x2022);
}
