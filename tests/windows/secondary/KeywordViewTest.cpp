// The keywords window: a note's keywords beside the document's, given by a click, a typed
// name or a dropped key-attribute row, taken away by the keys, made by typing a new name;
// values that are not numbers left as they were; a document that may only be read.

#include "windows/secondary/SecondaryFixture.h"

#include "actions/DeleteAttributeAction.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "support/TypeKeys.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "views/DragFlavors.h"
#include "windows/secondary/AttributeList.h"
#include "windows/secondary/KeywordView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Listing = std::vector<std::string>;

// Sets up two keywords and a note, task, that has one of them through its prototype, then drives
// the window by messages, typed keys and drops. Results are read in two places: the note's values,
// where 1 means the keyword is held and 0 that it is not, and the rows of the window's two lists.
// Open keeps the latest window in the fixture, while further windows go into others so that
// CloseWindows reaches them too. Attributes belong to the document, so what one window makes or
// deletes has to show in the others.
struct KeywordsTest : SecondaryTest {
    KeywordView* window = nullptr;
    std::vector<KeywordView*> others;
    Attribute* urgent = nullptr;
    Attribute* later = nullptr;
    CNode* proto = nullptr;
    CNode* task = nullptr;

    void SetUp() override {
        SecondaryTest::SetUp();
        KeywordView::RegisterClass();
        urgent = MakeKeyword("urgent");
        later = MakeKeyword("later");
        proto = Note("proto");
        proto->SetLong("urgent", 1);
        task = Note("task", "some words");
        // task gets no value of its own for urgent; the 1 it answers comes from proto. The first
        // test depends on that difference.
        task->SetPrototype(proto, false);
        task->Set("Colour", std::string("red"));
    }
    void CloseWindows() override {
        // The extra windows are closed first, and both holders are emptied so that a second call
        // finds nothing left to close.
        for (KeywordView* w : others)
            w->DoClose();
        others.clear();
        if (window)
            window->DoClose();
        window = nullptr;
    }
    Attribute* Category() const { return larch.Attributes()->GetAttribute("Fablegrove"); }
    Attribute* MakeKeyword(const char* name) {
        return larch.Attributes()->CreateBasicAttribute(name, Category(), false,
                                                        Attribute::kStringType);
    }
    // An unknown name is answered with the document's null attribute, not with a null pointer, so
    // it is turned into nullptr here for the tests to compare.
    Attribute* Find(const std::string& name) const {
        Attribute* a = larch.Attributes()->GetAttribute(name);
        return a == larch.Attributes()->NullAttribute() ? nullptr : a;
    }
    // Overwrites the stored pointer without closing the window before it, so a test that opens
    // several in turn has to close each one itself.
    KeywordView* Open(Node* note) {
        window = KeywordView::CreateKeywordView(&larch, note, &doc);
        return window;
    }
    static Listing Rows(const AttributeList* list) {
        Listing names;
        // Rows and columns count from 1, so the loop runs up to and including CountRows.
        for (UInt32 row = 1; row <= list->CountRows(); ++row)
            names.push_back(list->GetAttribute(STableCell(row, 1))->GetName());
        return names;
    }
    static bool Lists(const AttributeList* list, const std::string& name) {
        const Listing rows = Rows(list);
        return std::find(rows.begin(), rows.end(), name) != rows.end();
    }
    LEditText* Entry() const {
        return dynamic_cast<LEditText*>(window->FindPaneByID(KeywordView::kNameEntry));
    }
    LPane* CreateButton() const { return window->FindPaneByID(KeywordView::kCreateButton); }
    // Types the name into the entry, as the user does, and presses Return there.
    void TypeAndReturn(const std::string& name) {
        LCommander::SwitchTarget(Entry());
        // With everything selected, the typed text replaces what the entry held. An empty name
        // therefore leaves the entry empty.
        Entry()->SelectAll();
        Entry()->TypeUTF8Text(name);
        Entry()->HandleKeyPress(testsupport::KeyDown(kReturnCharCode));
    }
    // Hands the drag to the list as the screen does; answers whether it was taken.
    static bool Drop(LPane& pane, toolbox::DragReference& drag) {
        auto& display = toolbox::HeadlessDisplay::Get();
        const bool taken = display.DropOn(pane, drag);
        // The drag is taken off the pane after the answer is saved, whether or not the drop was
        // accepted, so the next drop starts afresh.
        display.DragAway();
        return taken;
    }
    // A row of a key-attributes table: the attribute's name alone.
    static toolbox::DragReference KeyAttributeRow(const std::string& name,
                                                  const std::string& token = {}) {
        toolbox::DragReference drag;
        const ItemReference item = drag.AddItem().reference;
        // With a token, the item also carries the flavor of a row dragged out of an attribute
        // list; without one, it carries the name alone.
        if (!token.empty())
            drag.AddFlavor(item, kAttributeFlavor, token);
        drag.AddFlavor(item, kAttributeTextFlavor, name);
        // The drag is marked as coming from this program, as a row dragged from one of its own
        // windows would be.
        drag.SetFromThisProcess(true);
        drag.SetAttributes(kDragInsideSenderApplication);
        return drag;
    }
    // A running total, so a test compares the number before and after an act and does not expect a
    // fixed value.
    std::size_t Beeps() const { return toolbox::HeadlessDisplay::Get().Beeps().size(); }
};

TEST_F(KeywordsTest, ListsShowTheDocumentsKeywordsAndTheNotesInheritedOnes) {
    Open(task);
    EXPECT_TRUE(Lists(window->GetDocumentList(), "urgent"));
    EXPECT_TRUE(Lists(window->GetDocumentList(), "later"));
    // later exists in the document but neither task nor proto holds it, so the note's list has the
    // single inherited row.
    EXPECT_EQ(Rows(window->GetNoteList()), Listing{"urgent"});

    // Taking away a keyword held by the prototype removes nothing of the note's own.
    ASSERT_TRUE(window->GetNoteList()->Select(urgent));
    // The call acts on the row selected in the note's list. Since the value belongs to proto, task
    // still answers 1 and the row stays.
    window->DoRemoveAttribute();
    EXPECT_EQ(task->GetLong(urgent), 1);
    EXPECT_EQ(Rows(window->GetNoteList()), Listing{"urgent"});
    EXPECT_EQ(proto->GetLong(urgent), 1);

    // Given from the document's list, taken away from the note's.
    ASSERT_TRUE(window->GetDocumentList()->Select(later));
    // Assigning takes the row selected in the document's list, and removing takes the one selected
    // in the note's list, so each message needs its own selection first.
    window->ListenToMessage(KeywordView::kAssign, nullptr);
    EXPECT_EQ(task->GetLong(later), 1);
    EXPECT_TRUE(Lists(window->GetNoteList(), "later"));
    ASSERT_TRUE(window->GetNoteList()->Select(later));
    window->ListenToMessage(KeywordView::kRemove, nullptr);
    // No prototype value stands behind later, so removing the note's own value brings it to 0,
    // unlike urgent above.
    EXPECT_EQ(task->GetLong(later), 0);
    EXPECT_FALSE(Lists(window->GetNoteList(), "later"));
}

// For an existing attribute the outcome turns on what it holds: later and Size become 1, while
// Text, Name and Colour hold words, keep them and cause a beep. A name nobody knows becomes a
// keyword.
TEST_F(KeywordsTest, ATypedNameGivesAnAttributeThatHoldsANumberOrMakesAKeyword) {
    struct Case {
        const char* typed;
        const char* attribute;
        std::string value; // the note's value afterwards, as text
        bool made;         // a new keyword was made
        bool beeped;
    };
    const Case cases[] = {
        {"later", "later", "1", false, false}, {"Size", "Size", "1", false, false},
        {"fresh", "fresh", "1", true, false},  {"Text", "Text", "some words", false, true},
        {"Name", "Name", "task", false, true}, {"Colour", "Colour", "red", false, true},
    };
    for (const Case& c : cases) {
        // Each case has a note of its own, so a value given in one case cannot reach the next.
        // Attributes stay in the document, so fresh is still there after its case.
        CNode* note = Note("task", "some words");
        note->Set("Colour", std::string("red"));
        Open(note);
        // Must be read before typing. For fresh it is false, and the attribute found afterwards
        // then counts as made.
        const bool existed = Find(c.attribute) != nullptr;
        const std::size_t beeps = Beeps();
        TypeAndReturn(c.typed);
        Attribute* a = Find(c.attribute);
        ASSERT_NE(a, nullptr) << c.typed;
        EXPECT_EQ(note->GetString(c.attribute), c.value) << c.typed;
        EXPECT_EQ(!existed, c.made) << c.typed;
        EXPECT_EQ(Beeps() > beeps, c.beeped) << c.typed;
        if (c.made) {
            EXPECT_TRUE(a->IsDescendedFrom(Category())) << c.typed;
            EXPECT_EQ(a->GetType(), Attribute::kStringType);
        }
        // Both lists show a keyword, the one made included.
        if (a->IsDescendedFrom(Category())) {
            EXPECT_TRUE(Lists(window->GetDocumentList(), c.typed)) << c.typed;
            EXPECT_TRUE(Lists(window->GetNoteList(), c.typed)) << c.typed;
        }
        // The next round's Open would overwrite the pointer, so the window is closed here.
        window->DoClose();
        window = nullptr;
    }
}

// Tries an empty name both by Return and by calling CreateKeyword directly, since the disabled
// button alone would not stop either route.
TEST_F(KeywordsTest, AnEmptyEntryMakesNothingByButtonOrReturn) {
    Open(task);
    ASSERT_NE(Entry(), nullptr);
    EXPECT_FALSE(CreateButton()->IsEnabled());
    const int keywords = larch.KeywordCount();
    // The category's children are counted as well as the keywords, so an attribute added without
    // counting as a keyword would still be noticed.
    const std::size_t children = std::size_t(Category()->ChildCount());
    TypeAndReturn("");
    window->CreateKeyword("");
    EXPECT_EQ(std::size_t(Category()->ChildCount()), children);
    EXPECT_EQ(larch.KeywordCount(), keywords);
    EXPECT_EQ(Find(""), nullptr);

    LCommander::SwitchTarget(Entry());
    Entry()->TypeUTF8Text("x");
    EXPECT_TRUE(CreateButton()->IsEnabled());
    // The message carries no name; the window takes x from the entry.
    window->ListenToMessage(KeywordView::kCreate, nullptr);
    EXPECT_EQ(task->GetLong(Find("x")), 1);
    Entry()->SelectAll();
    // Typing nothing over the selected text empties the entry, and the button has to follow it
    // back to disabled.
    Entry()->TypeUTF8Text("");
    EXPECT_FALSE(CreateButton()->IsEnabled());
}

// The document's list is common to both windows, but the new keyword is given to the note of the
// window it was typed in. other must not have it.
TEST_F(KeywordsTest, AKeywordMadeInOneWindowShowsInEveryKeywordsWindow) {
    CNode* other = Note("other");
    Open(task);
    KeywordView* second = KeywordView::CreateKeywordView(&larch, other, &doc);
    others.push_back(second);
    TypeAndReturn("tomorrow");
    EXPECT_TRUE(Lists(second->GetDocumentList(), "tomorrow"));
    EXPECT_FALSE(Lists(second->GetNoteList(), "tomorrow"));
    // A change of definitions concerns a keywords window even when it arrives through a note that
    // the window does not show.
    EXPECT_TRUE(window->IsLayoutNeeded(other, Node::kChangeDefinitions));
}

// The action is built on task although other holds the value, which shows that the deletion covers
// the whole document and not one note.
TEST_F(KeywordsTest, ADeletedKeywordLeavesEveryKeywordsWindowAndComesBackWithUndo) {
    CNode* other = Note("other");
    other->SetLong("later", 1);
    Open(task);
    KeywordView* second = KeywordView::CreateKeywordView(&larch, other, &doc);
    others.push_back(second);
    // The qualified call runs the count that Hypertext defines, passing over any override in a
    // derived class.
    const int keywords = larch.Hypertext::KeywordCount();
    DeleteAttributeAction deletion(task, "later");
    // Redo is also what carries the action out the first time, so it comes before Undo.
    deletion.Redo();
    EXPECT_FALSE(Lists(window->GetDocumentList(), "later"));
    EXPECT_FALSE(Lists(second->GetDocumentList(), "later"));
    EXPECT_FALSE(Lists(second->GetNoteList(), "later"));
    EXPECT_EQ(larch.Hypertext::KeywordCount(), keywords - 1);
    deletion.Undo();
    EXPECT_TRUE(Lists(window->GetDocumentList(), "later"));
    // The row returns in the second window's note list, so Undo has restored the value other held
    // as well as the attribute itself.
    EXPECT_TRUE(Lists(second->GetNoteList(), "later"));
    EXPECT_EQ(larch.Hypertext::KeywordCount(), keywords);
}

// The refused drops come first, while later is still 0, so a refusal that nevertheless wrote a
// value would show.
TEST_F(KeywordsTest, OnlyTheNotesListTakesKeyAttributeRowsThatHoldNumbers) {
    Open(task);
    toolbox::DragReference toDocument = KeyAttributeRow("later");
    EXPECT_FALSE(Drop(*window->GetDocumentList(), toDocument));
    EXPECT_EQ(task->GetLong(later), 0);

    toolbox::DragReference text = KeyAttributeRow("Text");
    EXPECT_FALSE(Drop(*window->GetNoteList(), text));
    EXPECT_EQ(task->GetString("Text"), "some words");
    toolbox::DragReference colour = KeyAttributeRow("Colour");
    EXPECT_FALSE(Drop(*window->GetNoteList(), colour));
    EXPECT_EQ(task->GetString("Colour"), "red");

    // A row dragged out of an attribute list carries its attribute, and is refused.
    const toolbox::StLiveDrag live(kAttributeFlavor, later);
    toolbox::DragReference listRow = KeyAttributeRow("later", live.Bytes());
    // The same name without a token is taken further down, so it is the token that makes the list
    // refuse this row.
    EXPECT_FALSE(Drop(*window->GetNoteList(), listRow));
    EXPECT_EQ(task->GetLong(later), 0);

    for (const char* name : {"later", "Size"}) {
        toolbox::DragReference row = KeyAttributeRow(name);
        EXPECT_TRUE(Drop(*window->GetNoteList(), row)) << name;
        EXPECT_EQ(task->GetLong(name), 1) << name;
    }
    EXPECT_TRUE(Lists(window->GetNoteList(), "later"));
}

// Each key is pressed twice with the same row selected in the note's list, first with the
// document's list as target and then with the note's. Both presses count as handled, but the
// second alone removes the keyword.
TEST_F(KeywordsTest, TheRemovingKeysActOnlyOnTheNotesListAndTheMovingKeysDoNothing) {
    task->SetLong("later", 1);
    Open(task);
    for (unsigned char key : {kBackspaceCharCode, kEscapeCharCode, kDeleteCharCode}) {
        // Gives the keyword back after the round before removed it; in the first round the note
        // already holds it.
        window->AssignAttribute(later);
        ASSERT_TRUE(window->GetNoteList()->Select(later));
        window->ListenToMessage(KeywordView::kTargetDocumentList, nullptr);
        EXPECT_TRUE(window->HandleKeyPress(testsupport::KeyDown(key)));
        EXPECT_EQ(task->GetLong(later), 1) << int(key);
        ASSERT_TRUE(window->GetNoteList()->Select(later));
        window->ListenToMessage(KeywordView::kTargetNoteList, nullptr);
        EXPECT_TRUE(window->HandleKeyPress(testsupport::KeyDown(key)));
        EXPECT_EQ(task->GetLong(later), 0) << int(key);
    }
    // The last round left the note without the keyword, so it is given again and the moving keys
    // have a row they could disturb.
    window->AssignAttribute(later);
    const Listing before = Rows(window->GetNoteList());
    for (unsigned char key :
         {kHomeCharCode, kEndCharCode, kPageUpCharCode, kPageDownCharCode, kLeftArrowCharCode,
          kRightArrowCharCode, kUpArrowCharCode, kDownArrowCharCode})
        EXPECT_TRUE(window->HandleKeyPress(testsupport::KeyDown(key))) << int(key);
    EXPECT_EQ(Rows(window->GetNoteList()), before);
    EXPECT_EQ(task->GetLong(later), 1);
}

TEST_F(KeywordsTest, ADocumentThatMayOnlyBeReadHidesTheEntryAndChangesNothing) {
    // Set before opening, because the window is expected to come up with its entry and button
    // already hidden.
    doc.readOnly = true;
    Open(task);
    EXPECT_FALSE(Entry()->IsVisible());
    EXPECT_FALSE(CreateButton()->IsVisible());
    // Calls the methods directly, going round the hidden controls, so each must refuse for itself
    // in a read-only document.
    window->AssignAttribute(later);
    window->CreateKeyword("made while reading");
    ASSERT_TRUE(window->GetNoteList()->Select(urgent));
    window->DoRemoveAttribute();
    EXPECT_EQ(task->GetLong(later), 0);
    EXPECT_EQ(Find("made while reading"), nullptr);
    EXPECT_FALSE(window->CanReceiveAttribute(window->GetNoteList(), later));
}

TEST_F(KeywordsTest, TheTitleNamesTheNoteAndTheRootIsNoPlaceToGo) {
    Open(task);
    EXPECT_EQ(window->WindowTitle(), "Keywords: task");
    EXPECT_EQ(window->GetUTF8Descriptor(), "Keywords: task");
    EXPECT_EQ(window->FindPaneByID(KeywordView::kCaption)->GetUTF8Descriptor(), "Keywords: task");
    // Asking for the root leaves the window on task instead of emptying it.
    window->DoGoTo(root, 0);
    EXPECT_EQ(window->GetParentNode(), task);
    // Nothing is said to the window here: the new name must reach its title through the note's own
    // change.
    task->SetName("renamed");
    EXPECT_EQ(window->GetUTF8Descriptor(), "Keywords: renamed");
    EXPECT_FALSE(window->CanReceiveNode());

    window->DoClose();
    // A window can be made with no note, and its title then ends after the colon. Building the
    // lists does need a note and throws without one.
    window = KeywordView::CreateKeywordView(&larch, nullptr, &doc);
    EXPECT_EQ(window->WindowTitle(), "Keywords: ");
    EXPECT_THROW(window->BuildLists(), LException);
}

} // namespace
