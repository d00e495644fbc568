// The note text window made from its resource: opening from the make action, the
// write-back and the remembered place, aliases, the window's place on the screen, scripts,
// keys, messages, commands and the font size dialog.

#include "TextSpaceFixture.h"

#include "actions/MakeNoteAction.h"
#include "actions/NodeSpec.h"
#include "document/DocumentTrust.h"
#include "hypertext/FablegroveViews.h"
#include "model/AliasNode.h"
#include "model/ScriptingPolicy.h"
#include "model/TextSpan.h"
#include "platform/CAppleScript.h"
#include "text/FontPanelData.h"
#include "text/FontWindow.h"
#include "text/TextHelper.h"
#include "text/TitlePane.h"
#include "toolbox/framework/Events.h"
#include "toolbox/sys/Memory.h"
#include "views/CommandPolicy.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testsupport::TextSpaceTest;

// Expected value in the shape Selection returns, so the two compare directly; the second number is
// a length.
std::pair<long, long> Span(long start, long length) { return {start, length}; }

// Fills in just the event kind and the character; the character code sits in the low bits of the
// message, as in a classic key-down event.
EventRecord Key(short character) {
    EventRecord key;
    key.what = keyDown;
    key.message = UInt32(character);
    return key;
}

// Follows the whole path from a posted action to a focused window: the action makes the note, the
// view policy supplies its window, and the command target shows which pane would receive the next
// key.
TEST_F(TextSpaceTest, ANoteMadeWithTheMakeActionOpensHereWithItsTextPaneSelected) {
    prefs->mOpenTextImmediately = 1;
    prefs->mInPlaceEditing = 0;
    // The full application's windows, not the lite edition's single one.
    document.SetViewPolicy(new FablegroveViews(&document));
    document.PostAction(new MakeNoteAction(NodeSpec(&document), document.Root(), nullptr, 1, 1));
    // The action hands nothing back, so the new note is picked up as the root's youngest son.
    Node* made = document.Root()->YoungestSon();
    ASSERT_NE(made, nullptr);
    auto* views = dynamic_cast<FablegroveViews*>(document.ViewMaker());
    ASSERT_NE(views, nullptr);
    auto* window = dynamic_cast<TextSpace*>(views->ViewFor(TextSpace::kViewKind, made));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Viewing(), made);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(LCommander::GetTarget(), window->GetFgvWTextView());
    EXPECT_EQ(window->GetType(), 5);
}

// Keeps the window's text and the note's text different on purpose, so that what is shown tells
// whether a reload took place. The steps depend on each other: edit, write back, plain GoTo,
// restore, forced GoTo.
TEST_F(TextSpaceTest, AWriteBackIsRememberedAndOnlyAForcedGoToReloads) {
    Node* note = Note("Cycle", "first words here");
    TextSpace* window = Open(note);
    ASSERT_EQ(Shown(window), "first words here");
    EXPECT_FALSE(window->HasRemembered());
    // Typing only marks the window edited and the document modified; the note is untouched.
    window->SelectText(0, 5);
    window->GetDisplay()->Insert("last");
    EXPECT_TRUE(window->IsEdited());
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(note->GetText(), "first words here");

    // Offset 5 length 6 is "words " in the edited text, a place that neither a reload nor a caret
    // at 0 could produce by chance.
    window->SelectText(5, 6);
    window->Inscribe();
    EXPECT_EQ(note->GetText(), "last words here");
    EXPECT_TRUE(window->HasRemembered());
    EXPECT_FALSE(window->IsEdited());

    // Going to the note just written back neither reloads it nor moves the caret.
    note->GetContent()->SetText("changed elsewhere");
    // Asks for caret 0, yet the selection stays at 5, 6: the request is ignored as long as the
    // written-back state is remembered.
    window->GoTo(note, 0, false);
    EXPECT_EQ(Shown(window), "last words here");
    EXPECT_EQ(Selection(window), Span(5, 6));
    // The restore keeps the place.
    window->UpdateAfterInscribe();
    EXPECT_EQ(Selection(window), Span(5, 6));
    // Forced, it reloads, with the caret where asked.
    window->ForceGoTo(true);
    // The forced reload drops the remembered state too, which is why the restore after it has no
    // old place to return to and takes the span it is given.
    window->GoTo(note, 3, false);
    EXPECT_EQ(Shown(window), "changed elsewhere");
    EXPECT_EQ(Selection(window), Span(3, 0));
    EXPECT_FALSE(window->HasRemembered());
    // Fresh: a restore only reselects.
    window->UpdateAfterInscribe(TextSpan(1, 2));
    EXPECT_EQ(Selection(window), Span(1, 2));
}

// The window holds its own copy of the text while the user types, so a text change must not count
// as a reason to reload; changes to links or to the hidden state of the shown note do.
TEST_F(TextSpaceTest, ATextChangeAloneDoesNotReloadTheShownNote) {
    Node* note = Note("Shown", "abc");
    TextSpace* window = Open(note);
    EXPECT_FALSE(window->IsUpdateNeeded(note, Node::kChangeText));
    EXPECT_TRUE(window->IsUpdateNeeded(note, Node::kChangeLinks));
    EXPECT_TRUE(window->IsUpdateNeeded(note, Node::kChangeHidden));
    // The same kind of change on a note that is not shown here is ignored.
    EXPECT_FALSE(window->IsUpdateNeeded(Note("Other"), Node::kChangeLinks));
    // With no note named, an update is needed even though the change flags are 0.
    EXPECT_TRUE(window->IsUpdateNeeded(nullptr, 0));
}

// The window resolves the alias when it opens, so Viewing gives the original. The write-back is
// then called with the alias itself, to check that this route also ends in the original's text.
TEST_F(TextSpaceTest, AnAliasShowsAndWritesBackTheTextOfItsOriginal) {
    Node* original = Note("Original", "the original text");
    Node* alias = AliasNode::CreateFor(original);
    ASSERT_NE(alias, nullptr);
    TextSpace* window = Open(alias);
    EXPECT_EQ(window->Viewing(), original);
    EXPECT_EQ(Shown(window), "the original text");
    // A start of -1 is the end of the text, so the insertion appends.
    window->SelectText(-1, 0);
    window->GetDisplay()->Insert(", edited");
    window->DoInscribe(alias);
    EXPECT_EQ(original->GetText(), "the original text, edited");
}

TEST_F(TextSpaceTest, TheWriteBackStoresSpacesForNulAndEndOfTextAndNoControlsInTheRTF) {
    Node* note = Note("Controls", "x");
    TextSpace* window = Open(note);
    window->SelectText(0, 1);
    // The explicit length of 7 keeps the embedded NUL; without it the string would end after "a".
    // The literal is split before "d" because \x01d would be read as one hex escape.
    window->GetDisplay()->Insert(std::string("a\0b\3c\x01"
                                             "d",
                                             7));
    window->Inscribe();
    // The NUL and the 3 have each become one space, so the offsets of the characters around them
    // do not shift.
    EXPECT_EQ(note->GetText().substr(0, 5), "a b c");
    const std::string rtf = note->GetRTF();
    ASSERT_FALSE(rtf.empty());
    // Read as unsigned, bytes from 128 up count as 32 or more; as signed char they could be
    // negative and fail the check.
    for (unsigned char c : rtf)
        EXPECT_TRUE(c >= 32 || c == '\t' || c == '\n' || c == '\r') << int(c);
}

TEST(TextSpacePlace, AWindowOffTheScreenIsPulledBackOntoIt) {
    // Leaves 22 pixels above the usable area, so a top of 0 is already off the screen.
    const Rect screen{22, 0, 900, 1440}; // top, left, bottom, right
    // The numbers follow from the screen. Too low: 900 - 100 gives top 800, and the height of 300
    // is kept even though the bottom then lies at 1100. Off to the right: the left edge becomes
    // 1440 - 200 = 1240 and the right edge 1440. Tiny: left 0 and top 100 grow to right 200 and
    // bottom 200.
    const struct {
        Rect given, placed;
    } cases[] = {
        // On the screen: unchanged.
        {{100, 100, 400, 600}, {100, 100, 400, 600}},
        // Above the top: moved down to it.
        {{0, 100, 300, 600}, {22, 100, 322, 600}},
        // Its top too low: up so that 100 pixels show.
        {{880, 100, 1180, 600}, {800, 100, 1100, 600}},
        // Off to the right, not meeting the screen: moved in and cut to it.
        {{100, 1500, 400, 1700}, {100, 1240, 400, 1440}},
        // Off to the left and tiny: moved in and made 200 by 100.
        {{100, -300, 150, -250}, {100, 0, 200, 200}},
    };
    for (const auto& c : cases) {
        // The failure text names the case by its given top and left, a pair that differs in each
        // row.
        const Rect r = TextSpace::ClampToScreen(c.given, screen);
        EXPECT_EQ(r.top, c.placed.top) << c.given.top << "," << c.given.left;
        EXPECT_EQ(r.left, c.placed.left) << c.given.top << "," << c.given.left;
        EXPECT_EQ(r.bottom, c.placed.bottom) << c.given.top << "," << c.given.left;
        EXPECT_EQ(r.right, c.placed.right) << c.given.top << "," << c.given.left;
    }
}

// Two directions are covered: a stored place far outside the screen is corrected when the window
// opens, and the window's actual place is stored in the note on write-back and on restore.
TEST_F(TextSpaceTest, TheRememberedPlaceIsUsedAndKeptOnTheScreen) {
    prefs->mRememberWindowPositions = 1;
    toolbox::HeadlessDisplay::Get().SetAvailableBounds({Rect{22, 0, 900, 1440}});
    Node* note = Note("Placed", "text");
    // Both edges lie beyond 900 and 1440, so the stored place does not meet the screen at all.
    note->SetWindowPosition(Rect{3000, 3000, 3200, 3300});
    TextSpace* window = Open(note);
    const Rect b = window->GetGlobalBounds();
    // The limits checked are 2 pixels inside the available bounds: 22 + 2 at the top and 1440 - 2
    // at the right. The top may go no lower than 800, which leaves 100 pixels showing.
    EXPECT_GE(b.top, 24);
    EXPECT_LE(b.top, 900 - 100);
    EXPECT_LE(b.right, 1438);
    EXPECT_GE(b.right - b.left, 200);
    EXPECT_GE(b.bottom - b.top, 100);
    // Written back, the window's place is the note's; neither the place nor the unedited text
    // is a change of the document.
    document.SetModified(false);
    window->Inscribe();
    const Rect kept = note->GetWindowPosition();
    EXPECT_EQ(kept.top, b.top);
    EXPECT_EQ(kept.left, b.left);
    EXPECT_FALSE(document.IsModified());
    // Moved by 30 across and 20 down, so that the place kept earlier cannot satisfy the next
    // check.
    window->MoveWindowTo(SInt16(b.left + 30), SInt16(b.top + 20));
    // No Inscribe comes in between: the restore itself stores the new place.
    window->UpdateAfterInscribe();
    EXPECT_EQ(note->GetWindowPosition().left, b.left + 30);
    EXPECT_FALSE(document.IsModified());
}

// Counts the runs instead of executing anything, so the compiled handle can hold arbitrary bytes.
// The counter belongs to the test and must exist whenever Execute is called.
struct CountingScript : CAppleScript {
    int* runs;
    CountingScript(int* into, Handle compiled) : CAppleScript(compiled, 16), runs(into) {}
    void Execute() override { ++*runs; }
};

// The preference and the document both allow scripts throughout; the refusal guard is the one
// thing that differs between the two openings, so the count isolates its effect.
TEST_F(TextSpaceTest, AScriptRunsAutomaticallyOnlyWhereTheDocumentMayRunCommands) {
    prefs->mRunScriptsAutomatically = 1;
    document.SetAllowScripts(1);
    int runs = 0;
    Node* note = Note("Scripted", "text");
    StHandleBlock compiled(NewHandleFrom(std::string("scpt")));
    note->GetScriptingPolicy()->SetScript(new CountingScript(&runs, compiled.Get()));
    {
        // In force until the end of this block, so the window has to be opened inside it.
        DocumentTrust::StCommandsRefused untrusted;
        TextSpace* window = Open(note);
        EXPECT_EQ(window->Viewing(), note);
        EXPECT_EQ(runs, 0);
        // Removed before the second opening, so that one starts from a new window and the count of
        // 1 comes from it alone.
        delete window;
    }
    Open(note);
    EXPECT_EQ(runs, 1);
}

// Keys go straight to HandleKeyPress, and the scroll position shows their effect. The order
// matters: the space at the bottom and the Page Up check each rely on where the key before left
// the view.
TEST_F(TextSpaceTest, KeysScrollPageRenameAndGoBack) {
    std::string text;
    // Two hundred lines, each ended by a carriage return, make the note taller than the window;
    // the check on AtBottom confirms it before any key is sent.
    for (int i = 0; i < 200; ++i)
        text += "line " + std::to_string(i) + "\r";
    Node* note = Note("Long", text);
    TextSpace* window = Open(note);
    TextDisplay* display = window->GetDisplay();
    ASSERT_FALSE(window->AtBottom());
    // Space pages down until the bottom, then returns to the top.
    EXPECT_TRUE(window->HandleKeyPress(Key(32)));
    EXPECT_GT(display->GetScrollPosition().y, 0);
    EXPECT_TRUE(window->HandleKeyPress(Key(kEndCharCode)));
    EXPECT_TRUE(window->AtBottom());
    EXPECT_TRUE(window->HandleKeyPress(Key(32)));
    EXPECT_EQ(display->GetScrollPosition().y, 0);
    const long top = display->GetScrollPosition().y;
    EXPECT_TRUE(window->HandleKeyPress(Key(kPageDownCharCode)));
    const long paged = display->GetScrollPosition().y;
    EXPECT_GT(paged, top);
    // Page Up has to undo Page Down exactly, landing on the position saved before and not just
    // somewhere above.
    EXPECT_TRUE(window->HandleKeyPress(Key(kPageUpCharCode)));
    EXPECT_EQ(display->GetScrollPosition().y, top);
    EXPECT_TRUE(window->HandleKeyPress(Key(kEndCharCode)));
    EXPECT_TRUE(window->HandleKeyPress(Key(kHomeCharCode)));
    EXPECT_EQ(display->GetScrollPosition().y, 0);
    // Backspace goes back to the note read before.
    Node* other = Note("Other", "other text");
    // Visiting a second note in the same window creates the history that Backspace steps back
    // through.
    window->GoTo(other, 0, false);
    ASSERT_EQ(window->Viewing(), other);
    EXPECT_TRUE(window->HandleKeyPress(Key(kBackspaceCharCode)));
    EXPECT_EQ(window->Viewing(), note);
}

// A negative start n means length + 1 + n. With six characters, -1 gives 6, the caret after the
// last one, and -3 gives 4, so a length of 2 selects "ef".
TEST_F(TextSpaceTest, SelectTextCountsANegativeStartFromTheEnd) {
    TextSpace* window = Open(Note("Sel", "abcdef"));
    window->SelectText(-1, 0);
    EXPECT_EQ(Selection(window), Span(6, 0));
    window->SelectText(-3, 2);
    EXPECT_EQ(Selection(window), Span(4, 2));
    window->SelectText(std::string("cd"));
    EXPECT_EQ(Selection(window), Span(2, 2));
    // Text that does not occur leaves the selection as it was, here still on "cd".
    window->SelectText(std::string("zz"));
    EXPECT_EQ(Selection(window), Span(2, 2));
    window->SelectText(0, 3);
    EXPECT_EQ(window->GetSelectedText(), "abc");
}

// Checks both ends of the range and the values just outside them. The sizes carry over from row to
// row, so a refused entry must leave the size set by the last accepted one.
TEST_F(TextSpaceTest, TheFontSizeDialogTakesSixToOneHundredFortyFour) {
    TextSpace* window = Open(Note("Sizes", "sized text"));
    auto& display = toolbox::HeadlessDisplay::Get();
    window->SelectText(0, 5);
    // A known starting size, so the first row's refusal has something definite to preserve.
    window->SetFontSize(14);
    const struct {
        const char* typed;
        int points; // 0: unchanged
        bool beep;
    } cases[] = {{"5", 0, true},
                 {"6", 6, false},
                 {"144", 144, false},
                 {"145", 0, true},
                 {"twelve", 0, true}};
    int expected = 14;
    for (const auto& c : cases) {
        // The display collects beeps over the whole test, so each row compares with the count
        // taken just before its command.
        const std::size_t beeps = display.Beeps().size();
        // The answer must be queued first, because the dialog is answered while ObeyCommand is
        // still running.
        display.QueueAnswer(
            toolbox::DialogAnswer().Type(TextSpace::kFontSizeField, c.typed).Press(msg_OK));
        window->ObeyCommand(1059, nullptr);
        if (c.points)
            expected = c.points;
        EXPECT_EQ(window->FontSize(), expected) << c.typed;
        EXPECT_EQ(display.Beeps().size(), beeps + (c.beep ? 1 : 0)) << c.typed;
    }
    // The dialog opens preset with the selection's size; cancelled, nothing changes.
    display.QueueAnswer(toolbox::DialogAnswer::PressCancel());
    window->ObeyCommand(1059, nullptr);
    ASSERT_FALSE(display.Shown().empty());
    // The last dialog shown is the cancelled one; its texts include "144", the size left by the
    // rows above.
    const auto& shown = display.Shown().back();
    EXPECT_NE(std::find(shown.texts.begin(), shown.texts.end(), "144"), shown.texts.end());
    EXPECT_EQ(window->FontSize(), 144);
    // A selection of two sizes has none.
    window->SelectText(0, 8);
    EXPECT_EQ(window->FontSize(), 0);
}

// Command 402 turns the selected word bold, and its status then comes back enabled and with a
// check mark, so doing a command and reporting on it are tested against the same selection.
TEST_F(TextSpaceTest, CommandsGoToTheHelperThenTheWindow) {
    Node* note = Note("Commands", "some words");
    TextSpace* window = Open(note);
    window->SelectText(0, 4);
    EXPECT_TRUE(window->ObeyCommand(402, nullptr));
    EXPECT_TRUE(window->HasStyle(bold));
    bool enabled = false, usesMark = false;
    UInt16 mark = 0;
    std::string name;
    window->FindCommandStatus(402, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled && usesMark && mark == TextHelper::kCheckMark);
    // Open Text Windows is off here; Import Movie follows editing; Find Again the find string.
    const struct {
        CommandT command;
        bool enabled;
    } rows[] = {{1008, false}, {1063, true}, {1070, false}, {405, false}, {1040, true}};
    for (const auto& row : rows) {
        // Set to the opposite of what is expected, so a call that leaves the flag untouched fails
        // the row.
        enabled = !row.enabled;
        window->FindCommandStatus(row.command, enabled, usesMark, mark, name);
        EXPECT_EQ(enabled, row.enabled) << row.command;
    }
}

// The choice travels as the command's parameter. Offset 0 lies in the selected "some" and offset 6
// in "words", so the two reads show that the change stops at the selection.
TEST_F(TextSpaceTest, AFontPanelChoiceReachesTheSelectedText) {
    Node* note = Note("Fonts", "some words");
    TextSpace* window = Open(note);
    window->SelectText(0, 4);
    FontPanelData choice;
    choice.size = 24;
    choice.complete = true;
    EXPECT_TRUE(window->ObeyCommand(FontWindow::cmd_FontPanel, &choice));
    // Sizes in 16.16 fixed point.
    EXPECT_EQ(window->GetFgvWTextView()->GetFontSize(0) >> 16, 24);
    EXPECT_NE(window->GetFgvWTextView()->GetFontSize(6) >> 16, 24);
}

// Sends the messages directly, without a button or a keystroke, and expects the same results as
// going back and typing.
TEST_F(TextSpaceTest, MessagesMarkEditsAndNavigate) {
    Node* first = Note("First", "one");
    Node* second = Note("Second", "two");
    TextSpace* window = Open(first);
    window->GoTo(second, 0, false);
    window->ListenToMessage(TextSpace::msg_Backup, nullptr);
    EXPECT_EQ(window->Viewing(), first);
    // Cleared so that the modified flag checked below can come only from the edit message.
    document.SetModified(false);
    window->ListenToMessage(msg_NoteTextEdited, nullptr);
    EXPECT_TRUE(window->IsEdited());
    EXPECT_TRUE(document.IsModified());
}

// Opens with the title preference on, then follows the title pane through display, rename on
// write-back and hiding.
TEST_F(TextSpaceTest, TheTitleShowsTheNotesNameAndARenameIsOneAction) {
    prefs->mShowTitle = 1;
    prefs->mTitleSize = 2;
    Node* note = Note("Titled", "body");
    TextSpace* window = Open(note);
    ASSERT_NE(window->GetTitlePane(), nullptr);
    EXPECT_EQ(window->GetTitlePane()->GetText(), "Titled");
    // The title band is 12 × size + 12 high, the text below it.
    const Rect title = window->GetTitlePane()->View()->GetFrame();
    // For size 2 that is 12 × 2 + 12 = 36.
    EXPECT_EQ(title.bottom - title.top, 36);
    EXPECT_TRUE(window->GetTitlePane()->View()->IsShown());
    // A changed title renames the note when the window writes back; an unchanged one does not.
    window->GetTitlePane()->SetText("Retitled");
    window->Inscribe();
    EXPECT_EQ(note->Name(), "Retitled");
    EXPECT_EQ(window->WindowTitle(), "Retitled");
    // Without the title the band is hidden.
    prefs->mShowTitle = 0;
    // Changing the preference does not touch an open window by itself; this call applies it to the
    // title band.
    window->SetWindowTitle();
    EXPECT_FALSE(window->GetTitlePane()->View()->IsShown());
}

} // namespace

namespace {

// The edit exists only in the window when printing starts, so finding "Row 0" in the note
// afterwards proves that Print wrote it back.
TEST_F(TextSpaceTest, PrintingWritesTheTextBackAndPrintsItPageByPage) {
    std::string text;
    // Enough lines to need more than one page, which the page count below relies on.
    for (int i = 0; i < 120; ++i)
        text += "Line " + std::to_string(i) + " of the printed note.\r";
    Node* note = Note("Printed", text);
    TextSpace* window = Open(note);
    window->SelectText(0, 4);
    window->GetDisplay()->Insert("Row");
    // A place other than the start or the end of the text, so that a selection reset by the print
    // job would be noticed.
    window->SelectText(2, 1);
    auto& display = toolbox::HeadlessDisplay::Get();
    // Queued before Print, which takes its answer from the display while it runs.
    display.QueuePrintAnswer(true);
    window->Print();
    ASSERT_EQ(display.Printed().size(), 1u);
    const std::string& pdf = display.Printed()[0].pdf;
    // Searching for "/Type /Page" also finds the page tree's "/Type /Pages". Comparing 12
    // characters is nonzero for a single page and 0 for the tree, so the tree adds nothing to the
    // count.
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_GT(pages, 1u);
    EXPECT_EQ(note->GetText().substr(0, 5), "Row 0");
    // The user's place is back after the job.
    EXPECT_EQ(Selection(window), Span(2, 1));
    EXPECT_TRUE(window->CanPrint());
}

} // namespace

namespace {

// With windows kept open, GoTo on another note leaves this window where it is and the target
// appears in a window of its own, found through the view policy by kind and note.
TEST_F(TextSpaceTest, KeepingWindowsOpenFollowsALinkIntoASecondWindow) {
    prefs->mKeepWindowsOpen = 1;
    document.SetViewPolicy(new FablegroveViews(&document));
    Node* first = Note("First", "from here");
    Node* second = Note("Second", "to a place further on");
    TextSpace* window = Open(first);
    window->GoTo(second, 5, false);
    EXPECT_EQ(window->Viewing(), first);
    auto* views = dynamic_cast<FablegroveViews*>(document.ViewMaker());
    auto* other = dynamic_cast<TextSpace*>(views->FindView(TextSpace::kViewKind, second));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, window);
    EXPECT_EQ(Shown(other), "to a place further on");
}

// The text is loaded although the window is not shown, so code can work on a note unseen. The
// active window is noted first and must be the same one afterwards.
TEST_F(TextSpaceTest, AHiddenWindowTakesItsNoteWithoutComingToTheFront) {
    TextSpace* front = Open(Note("Front", "shown"));
    LWindow* active = LWindow::GetActiveWindow();
    TextSpace* hidden =
        TextSpace::CreateTextSpace(&document, Note("Unseen", "worked on"), nullptr, false, 0);
    EXPECT_EQ(Shown(hidden), "worked on");
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_EQ(LWindow::GetActiveWindow(), active);
    EXPECT_TRUE(front->IsVisible());
}

} // namespace
