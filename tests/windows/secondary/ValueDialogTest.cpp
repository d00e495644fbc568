// The value dialog: what it refuses, what Cancel and OK post, the whole value it shows so that
// an unchanged one keeps every digit and its time, every character kept, and a file's path.

#include "windows/secondary/InPlaceValueFixture.h"

#include "foundation/SFile.h"
#include "model/Value.h"
#include "support/TempFolder.h"
#include "toolbox/framework/LAttachment.h"
#include "toolbox/framework/LUndoer.h"
#include "toolbox/gfx/MacRomanText.h"
#include "windows/secondary/ValueEditor.h"

#include <algorithm>

namespace {

using testsupport::TempFolder;
using testsupport::WriteFile;

// Queues an answer on the headless display, calls ValueEditor::Edit on a note, then checks the
// note, the display's record of shown dialogs and the number of actions posted. The queue has to
// be filled before Edit runs, since Edit returns only once the dialog or file chooser has been
// answered. The fixture makes the window behind the current command target, so a change posted by
// Edit passes both a counting attachment and an undoer there. Tests can therefore tell a value
// stored with an undoable action from one merely confirmed.
struct CountedActions : LAttachment {
    int* count;
    explicit CountedActions(int* c) : LAttachment(msg_PostAction), count(c) {}
    void ExecuteSelf(MessageT, void*) override { ++*count; }
};

struct ValueDialogTest : InPlaceValueTest {
    // Handed to the window behind in SetUp; this pointer stays only so that a test can call
    // ToggleAction on it.
    LUndoer* undoer = new LUndoer;
    int posted = 0;

    void SetUp() override {
        InPlaceValueTest::SetUp();
        larch.Attributes()->CreateBasicAttribute("When", "User", true, Attribute::kDateType);
        larch.Attributes()->CreateBasicAttribute("Source", "User", true, Attribute::kFileType);
        behind->AddAttachment(new CountedActions(&posted));
        behind->AddAttachment(undoer);
        LCommander::SwitchTarget(behind.get());
    }
    void TearDown() override {
        // The target is cleared before the base fixture tears down, so it does not go on pointing
        // at the window behind.
        LCommander::SwitchTarget(nullptr);
        InPlaceValueTest::TearDown();
    }
    static toolbox::HeadlessDisplay& Screen() { return toolbox::HeadlessDisplay::Get(); }
    static void Answer(const std::string& typed) {
        Screen().QueueAnswer(
            toolbox::DialogAnswer().Type(ValueEditor::kFieldID, typed).Press(msg_OK));
    }
};

TEST_F(ValueDialogTest, CategoriesAndValuesTheUserMayNotEditAreRefused) {
    EXPECT_FALSE(ValueEditor::Edit(note, "User"));
    EXPECT_FALSE(ValueEditor::Edit(note, "Locked"));
    EXPECT_FALSE(ValueEditor::Edit(note, ""));
    EXPECT_FALSE(ValueEditor::Edit(nullptr, "Motto"));
    EXPECT_TRUE(Screen().Shown().empty());
}

TEST_F(ValueDialogTest, CancelPostsNothingAndOKOneChangeThatUndoes) {
    note->SetDouble("Size", 2);
    // The 9 is typed before Cancel, so a Cancel that stored the field anyway would show as 9
    // instead of 2.
    Screen().QueueAnswer(
        toolbox::DialogAnswer().Type(ValueEditor::kFieldID, "9").Press(msg_Cancel));
    EXPECT_FALSE(ValueEditor::Edit(note, "Size"));
    EXPECT_EQ(posted, 0);
    EXPECT_EQ(note->GetString("Size"), "2");

    Answer("7");
    EXPECT_TRUE(ValueEditor::Edit(note, "Size"));
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(note->GetString("Size"), "7");
    undoer->ToggleAction();
    EXPECT_EQ(note->GetString("Size"), "2");
    ASSERT_EQ(Screen().Shown().size(), 2u);
    // Index 0 is the cancelled dialog and index 1 the confirmed one, as both are recorded.
    EXPECT_EQ(Screen().Shown()[1].id, ValueEditor::kDialogID);
    EXPECT_EQ(Screen().Shown()[1].title, "Size for card");
}

// The dialog holds the whole value, so OK on it as it stands keeps what the short form drops.
TEST_F(ValueDialogTest, AValueConfirmedAsItStandsKeepsItsDigitsItsTimeAndEveryCharacter) {
    note->SetDouble("Size", 3.14159265);
    // The sum is 3800049500 seconds, which leaves 4700 over after whole days of 86400, so a form
    // showing the date alone would lose something.
    note->Set("When", Value::ForDate(SInt64(3800000000LL + 13 * 3600 + 45 * 60)));
    // The d is written \x64 because a plain d is a hex digit and would be read as part of the
    // escape before it.
    note->Set("Motto", "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x99\x82");
    for (const char* name : {"Size", "When", "Motto"}) {
        SCOPED_TRACE(name);
        const std::string before = note->GetString(name);
        Screen().QueueAnswer(toolbox::DialogAnswer::PressOK());
        EXPECT_TRUE(ValueEditor::Edit(note, name));
        EXPECT_EQ(note->GetString(name), before);
        ASSERT_FALSE(Screen().Shown().empty());
        const std::vector<std::string>& texts = Screen().Shown().back().texts;
        EXPECT_NE(std::find(texts.begin(), texts.end(), before), texts.end());
    }
    // Edit returned true three times with no action posted: its result tells that OK was pressed,
    // not that the value changed.
    EXPECT_EQ(posted, 0);

    // A name Mac Roman lacks reaches the note as typed.
    const std::string typed =
        "\xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x99\x82 \xC5\x81\xC3\xB3\x64\xC5\xBA";
    Answer(typed);
    EXPECT_TRUE(ValueEditor::Edit(note, "Motto"));
    EXPECT_EQ(note->GetString("Motto"), typed);
}

TEST_F(ValueDialogTest, AFileValueHoldsTheChosenFilesFullPath) {
    const TempFolder folder;
    WriteFile(folder / "notes.txt", "words");
    Screen().QueueFileCancel();
    EXPECT_FALSE(ValueEditor::Edit(note, "Source"));
    EXPECT_EQ(posted, 0);

    Screen().QueueFileChoice(folder / "notes.txt");
    EXPECT_TRUE(ValueEditor::Edit(note, "Source"));
    EXPECT_EQ(posted, 1);
    // The colon form of the whole path: the folders down to the file, not its name alone.
    const std::string value = note->GetString("Source");
    // The last component of the folder's path: /tmp/abc gives abc, so the value must contain
    // :tmp:abc:notes.txt. What precedes :tmp: is left open.
    const std::string leaf = folder.Path().substr(folder.Path().rfind('/') + 1);
    EXPECT_NE(value.find(":tmp:" + leaf + ":notes.txt"), std::string::npos) << value;
    SFile held;
    ASSERT_TRUE(note->Get(A("Source"))->AsFile(held));
    EXPECT_EQ(held.UnixPath(), folder / "notes.txt");
}

} // namespace
