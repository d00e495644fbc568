/*
 * Feeds keys and calls to an Editor in a window and checks its text, selection, frame and the
 * messages it sends. EditorFixture makes the editor, listens to it through HeardEdits and turns
 * characters into key presses. Most tests set a text, clear what was heard during the setup, act,
 * and then compare both the messages and the text, since a key may tell the owner something,
 * change the text, or do both.
 */
#include "windows/text/Editor.h"

#include "platform/PColor.h"
#include "platform/SPoint.h"
#include "support/Resources.h"
#include "support/SpellingPaneWindow.h"
#include "support/TypeKeys.h"
#include "text/CSpellCheck.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UInt16 kShift = 0x0200;
constexpr UInt16 kControl = 0x1000;

// What the editor told its owner, with the parameter of a split.
struct HeardEdits : LListener {
    std::vector<long> messages;
    // -1 stands for no split heard, since 0 is a proper caret offset.
    long splitAt = -1;
    void ListenToMessage(MessageT message, void* param) override {
        // Relies on the editor's messages having consecutive values from msg_EditDone to
        // msg_EditSplit. One numbered outside that range would be ignored here without a sign.
        if (message < msg_EditDone || message > msg_EditSplit)
            return;
        // The parameter is the offset itself carried in a pointer, so it is converted and never
        // followed.
        if (message == msg_EditSplit)
            splitAt = reinterpret_cast<long>(param);
        // Every edit says so; the tables look at the other messages.
        if (message != msg_EditChanged)
            messages.push_back(long(message));
        else
            ++changes;
    }
    int changes = 0;
};

// A window holding one editor, the editor the target and heard by a listener.
struct EditorFixture : testsupport::SpellingPaneWindow<Editor> {
    Editor* editor = pane;
    HeardEdits heard;

    EditorFixture() : SpellingPaneWindow(2200, Rect{20, 20, 40, 220}) {
        editor->AddListener(&heard);
    }
    // heard is destroyed before the base class lets the window go. Detaching it first keeps the
    // editor from telling a listener that is gone, for instance when it stops being the target and
    // sends msg_EditDone.
    ~EditorFixture() { editor->RemoveListener(&heard); }

    void Key(unsigned char character, UInt16 modifiers = 0) {
        testsupport::PressKey(*editor, character, modifiers);
    }
    void Type(const std::string& text) { testsupport::TypeKeys(*editor, text); }
};

using Messages = std::vector<long>;

} // namespace

TEST(Editor, KeysBecomeMessagesAndOnlyTheMessagesTheOwnerActsOnAreSwallowed) {
    // Each row gives the text, the key, the messages expected in order and the text afterwards.
    // Return tells its owner and adds no line break, while backspace both tells msg_EditDeleteKey
    // and deletes. On an empty text backspace ends the edit instead.
    const struct {
        const char* name;
        const char* text;
        unsigned char key;
        UInt16 modifiers;
        Messages told;
        const char* after;
    } cases[] = {
        {"enter", "ab", 3, 0, {msg_EditEnter}, "ab"},
        {"tab", "ab", 9, 0, {msg_EditTab}, "ab"},
        {"shift tab", "ab", 9, kShift, {msg_EditShiftTab}, "ab"},
        {"return", "ab", 13, 0, {msg_EditDone, msg_EditReturn}, "ab"},
        {"shift return", "ab", 13, kShift, {msg_EditShiftReturn}, "ab"},
        {"control return", "ab", 13, kControl, {msg_EditSplit}, "ab"},
        {"up", "ab", 30, 0, {msg_EditUp}, "ab"},
        {"down", "ab", 31, 0, {msg_EditDown}, "ab"},
        {"backspace", "ab", 8, 0, {msg_EditDeleteKey}, "a"},
        {"backspace on nothing", "", 8, 0, {msg_EditDone}, ""},
        {"a letter", "ab", 'c', 0, {}, "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditorFixture f;
        f.editor->SetText(c.text);
        // The caret goes to the end, so that backspace takes the "b" and a letter lands after it.
        f.editor->AtEnd();
        f.heard.messages.clear();
        f.Key(c.key, c.modifiers);
        EXPECT_EQ(f.heard.messages, c.told);
        EXPECT_EQ(f.editor->Get(), c.after);
    }
}

TEST(Editor, ControlReturnTellsTheCaretOffsetAndInsertsNoLineBreak) {
    EditorFixture f;
    f.editor->SetText("hello world");
    f.editor->Select(5, 5);
    f.Key(13, kControl);
    // The caret stands between "hello" and the space, so the owner learns 5 and can divide the
    // text itself; the editor leaves it whole.
    EXPECT_EQ(f.heard.splitAt, 5);
    EXPECT_EQ(f.editor->Get(), "hello world");
}

TEST(Editor, EscapeRevertsToTheGivenTextThenEndsTheEdit) {
    EditorFixture f;
    f.editor->SetText("Plan");
    f.editor->AtEnd();
    f.Type("ned");
    EXPECT_EQ(f.editor->Get(), "Planned");
    EXPECT_GT(f.heard.changes, 0);
    f.heard.messages.clear();
    // Escape goes back to the text last given with SetText, so all three typed letters go at once,
    // not just the last.
    f.Key(27);
    EXPECT_EQ(f.heard.messages, Messages{msg_EditDone});
    EXPECT_EQ(f.editor->Get(), "Plan");
}

TEST(Editor, TextRoundTripsAsUTF8) {
    EditorFixture f;
    // The escapes spell one character of three bytes. The z is not a hexadecimal digit, so the
    // last escape ends before it.
    f.editor->SetText("éa b\xE2\x80\x94z");
    EXPECT_EQ(f.editor->Get(), "éa b\xE2\x80\x94z");
    f.editor->Clear();
    EXPECT_EQ(f.editor->Get(), "");
    // Clear empties the text but not what Revert goes back to, which is still the text given by
    // SetText.
    f.editor->Revert();
    EXPECT_EQ(f.editor->Get(), "éa b\xE2\x80\x94z");
}

TEST(Editor, SelectionsCountFromTheEndAndStylesLeaveTheirSelection) {
    EditorFixture f;
    f.editor->SetText("0123456789");
    f.editor->Select(2, -1);
    EXPECT_EQ(f.editor->Selection().Start(), 2);
    EXPECT_EQ(f.editor->Selection().End(), 10);

    f.editor->Select(3, 4);
    f.editor->SetFont("DejaVu Sans", 14);
    EXPECT_EQ(f.editor->Selection().Start(), 3);
    EXPECT_EQ(f.editor->Selection().End(), 4);
    // The selection is set to 3 to 4 again for each step. These three calls leave the whole text
    // selected, 0 to 10, unlike SetFont above, which puts the selection back.
    for (int step = 0; step < 3; ++step) {
        f.editor->Select(3, 4);
        if (step == 0)
            f.editor->SetColor(PColor::Black());
        else if (step == 1)
            f.editor->SpaceBefore(2);
        else
            f.editor->LeftMargin(6);
        EXPECT_EQ(f.editor->Selection().Start(), 0) << step;
        EXPECT_EQ(f.editor->Selection().End(), 10) << step;
    }
}

TEST(Editor, ReframeKeepsAFrameTooSmallForALine) {
    EditorFixture f;
    f.editor->At(nullptr, SRect(10, 10, 110, 30), 2, "Price");
    EXPECT_EQ(f.editor->GetColumn(), 2);
    EXPECT_EQ(f.editor->GetAttribute(), "Price");
    EXPECT_EQ(f.editor->Bounds(), SRect(10, 10, 110, 30));
    const Rect before = f.editor->GetFrame();
    EXPECT_EQ(before.right - before.left, 100);
    // Either side too small refuses the whole frame: 49 is one short of the least width of 50, and
    // 9 one short of the least height of 10. The good side is not taken over either, so the frame
    // stays 100 by 20 until 50 by 10 is given.
    f.editor->Reframe(SRect(0, 0, 49, 40));
    f.editor->Reframe(SRect(0, 0, 80, 9));
    EXPECT_EQ(f.editor->GetFrame().right - f.editor->GetFrame().left, 100);
    EXPECT_EQ(f.editor->GetFrame().bottom - f.editor->GetFrame().top, 20);
    f.editor->Reframe(SRect(0, 0, 50, 10));
    EXPECT_EQ(f.editor->GetFrame().right - f.editor->GetFrame().left, 50);
    EXPECT_EQ(f.editor->GetFrame().bottom - f.editor->GetFrame().top, 10);
}

TEST(Editor, GrowsALineAtATimeOnlyWhenAllowed) {
    for (const bool grow : {false, true}) {
        SCOPED_TRACE(grow);
        EditorFixture f;
        // Only 60 wide and 16 high, so the long title has to wrap, and the second line needs more
        // height than the frame has.
        f.editor->At(nullptr, SRect(0, 0, 60, 16), 0, "Name");
        f.editor->SetFont("DejaVu Sans", 12);
        f.editor->CanGrow(grow);
        f.editor->SetText("");
        f.heard.messages.clear();
        f.Type("a long title that wraps onto several lines");
        const bool grew = std::find(f.heard.messages.begin(), f.heard.messages.end(),
                                    long(msg_EditGrew)) != f.heard.messages.end();
        EXPECT_EQ(grew, grow);
        const Rect frame = f.editor->GetFrame();
        if (grow)
            EXPECT_GT(frame.bottom - frame.top, 16);
        else
            EXPECT_EQ(frame.bottom - frame.top, 16);
    }
}

TEST(Editor, StoppingBeingTheTargetEndsTheEditAndCancelTellsNothing) {
    EditorFixture f;
    int note = 0;
    // Just the value of the pointer matters: the address of an int serves as a note that is not
    // null, and nothing may read a Node through it.
    f.editor->Current(reinterpret_cast<Node*>(&note));
    f.editor->SetText("x");
    f.heard.messages.clear();
    f.editor->Cancel();
    EXPECT_FALSE(f.editor->IsShown());
    EXPECT_EQ(f.editor->Current(), nullptr);
    EXPECT_EQ(f.editor->Get(), "x");
    EXPECT_TRUE(f.heard.messages.empty());
    // Cancel hid the editor without taking the keys from it, so this is the moment it stops being
    // the target, and msg_EditDone follows.
    LCommander::SwitchTarget(f.window.get());
    EXPECT_EQ(f.heard.messages, Messages{msg_EditDone});
}

TEST(Editor, ClearEmptiesTheTextAndForgetsAPendingOnAddAction) {
    EditorFixture f;
    f.editor->SetText("new note");
    f.editor->NeedsOnAddAction(true);
    f.editor->Clear();
    EXPECT_EQ(f.editor->Get(), "");
    // The flag goes with the text it was set for, so it cannot apply to the next text put into the
    // editor.
    EXPECT_FALSE(f.editor->NeedsOnAddAction());
}
