/*
 * Pastes notes through NodePasteAction, from a note record and from text, and checks the tree
 * after posting, undoing and redoing. A record is read while the action is built, so its notes
 * exist before Post; a text paste is posted first and its note fetched afterwards. Undo hides
 * pasted notes instead of deleting them, which lets Redo bring the same ones back. The action that
 * can no longer be redone is the one that has to delete them.
 */
#include "actions/ActionFixture.h"
#include "actions/NodePasteAction.h"
#include "actions/RenameAction.h"
#include "platform/ClipboardWriter.h"
#include "toolbox/sys/Memory.h"

#include <memory>
#include <string>

namespace {

struct PasteActionTest : ActionTest {
    // Pastes the text as a note after C, posting the action, and answers the note.
    Node* PasteText(const std::string& text) {
        // The block ends with this call, yet callers read the note's text afterwards, so the note
        // may not depend on the handle.
        StHandleBlock bytes(NewHandleFrom(text));
        auto* paste = new NodePasteAction(bytes.Get(), nullptr, root, c);
        Post(paste);
        // Empty text pastes no note, which callers see as null.
        return paste->Pasted().empty() ? nullptr : paste->Pasted()[0];
    }
};

} // namespace

TEST_F(PasteActionTest, ARecordPastesACopyOfTheNoteAndItsChildrenAfterTheSibling) {
    StHandleBlock record(ClipboardWriter(a).Get());
    auto* paste = new NodePasteAction(record.Get(), root, b);
    ASSERT_TRUE(paste->IsDone()); // read at once
    ASSERT_EQ(paste->Pasted().size(), 1);
    // Taken before Post, because the undoer owns the action from then on.
    Node* copy = paste->Pasted()[0];
    Post(paste);
    EXPECT_EQ(copy->ElderBrother(), b);
    EXPECT_EQ(copy->Son()->Name(), "A1");
    EXPECT_TRUE(copy->IsSelected());
    double x = 0, y = 0;
    copy->GetPosition(x, y);
    Undo();
    // The hidden copy is still a live object, so the pointer stays good for the Redo below.
    EXPECT_TRUE(copy->IsHidden());
    EXPECT_TRUE(b->IsSelected());
    Redo();
    double redoneX = 0, redoneY = 0;
    copy->GetPosition(redoneX, redoneY);
    EXPECT_EQ(copy->ElderBrother(), b);
    EXPECT_EQ(std::make_pair(redoneX, redoneY), std::make_pair(x, y));
}

TEST_F(PasteActionTest, ARecordWithoutNotesPastesNothing) {
    for (const std::string& bytes : {std::string(), std::string("\x05Link ", 6)}) {
        StHandleBlock record(NewHandleFrom(bytes));
        const std::string before = Tree();
        auto* paste = new NodePasteAction(record.Get(), root, b);
        // An action that read nothing may still be posted, undone and redone; none of these may
        // touch the tree.
        EXPECT_FALSE(paste->IsDone());
        Post(paste);
        Undo();
        Redo();
        EXPECT_EQ(Tree(), before);
    }
}

TEST_F(PasteActionTest, PastedTextIsNamedByItsFirstSentence) {
    // With no sentence end, the 300 letters are kept whole.
    const std::string words(300, 'w');
    // The first sentence runs past 256 bytes, and the name expected is the 260 letters up to the
    // first space.
    std::string longSentence = std::string(260, 'x') + " tail and more. end";
    struct Case {
        std::string text;
        std::string name;
    } cases[] = {
        {"  First line ends here. Then more?", "First line ends here."},
        {"Why? Because!", "Why?"},
        {words, words},
        {longSentence, std::string(260, 'x')},
        {std::string(270, 'y') + ".", std::string(256, 'y')},
        // A cut never splits a character.
        {std::string(255, 'z') + "\xC3\xA9\xC3\xA9.", std::string(255, 'z')},
    };
    // The last case has 255 one-byte letters and then a two-byte one: a cut at 256 would fall
    // inside it, so the name stops at 255.
    for (const Case& k : cases) {
        Node* note = PasteText(k.text);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->Name(), k.name) << k.text.substr(0, 20);
        EXPECT_EQ(note->GetText(), k.text);
        // Holds on each pass, since a new paste goes directly after its sibling and pushes the
        // earlier ones along.
        EXPECT_EQ(note->ElderBrother(), c);
    }
}

TEST_F(PasteActionTest, StructuredTextFillsThePastedNote) {
    // The first row names the columns; each later row becomes a child named by its first cell,
    // with the other cell stored under the column's name.
    Node* note = PasteText("Name\tSize\nfirst\t12\nsecond\t3\n");
    ASSERT_NE(note, nullptr);
    ASSERT_NE(note->Son(), nullptr);
    EXPECT_EQ(note->Son()->Name(), "first");
    EXPECT_EQ(note->Son()->GetString("Size"), "12");
    EXPECT_EQ(note->Son()->Brother()->Name(), "second");
}

TEST_F(PasteActionTest, APastedCardIsNamedFromTheCard) {
    // Lines end in a bare return. The name comes from FN, not from the N line, which has the
    // family name first.
    const std::string card =
        "BEGIN:VCARD\rVERSION:3.0\rN:Lee;Ann;;;\rFN:Ann Lee\r"
        "TEL;type=WORK;type=pref:555 0100\rEMAIL;type=INTERNET:ann@lee.example\r"
        "END:VCARD\r";
    Node* note = PasteText(card);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Name(), "Ann Lee");
    EXPECT_EQ(note->GetText(), card);

    // Without N or FN the first-sentence rule applies again, and a return does not end a sentence:
    // the name runs on to "Sons."
    Node* nameless = PasteText("BEGIN:VCARD\rORG:Lee & Sons. Est. 1900\rEND:VCARD\r");
    ASSERT_NE(nameless, nullptr);
    EXPECT_EQ(nameless->Name(), "BEGIN:VCARD\rORG:Lee & Sons.") << "no name of its own";
}

// A text paste that is never posted, or one undone and then discarded, takes its note with it
// (the leak checker sees any that stay).
TEST_F(PasteActionTest, PastedNotesGoWithAnActionThatCannotBringThemBack) {
    StHandleBlock text(NewHandleFrom(std::string("Never placed")));
    // The temporary is destroyed at the end of this statement, so the action dies without having
    // been posted.
    std::unique_ptr<NodePasteAction>(new NodePasteAction(text.Get(), nullptr, root, c));
    EXPECT_EQ(PasteText(""), nullptr);
    Node* note = PasteText("Undone");
    Undo();
    EXPECT_TRUE(note->IsHidden());
    // A new action discards the undone paste and its note, so note must not be used after this;
    // the check goes by name instead.
    Post(new RenameAction(a, "Other"));
    EXPECT_EQ(model->FindNodeNamed("Undone"), nullptr);
}
