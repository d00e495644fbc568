// Notes made from a span of a note's text, through the document's own undo list.

#include "hypertext/LarchNoteAction.h"
#include "document/CMultipleUndoer.h"
#include "document/LarchDoc.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "support/Resources.h"
#include "toolbox/framework/LException.h"

#include <gtest/gtest.h>

namespace {

// The member initialisers run before SetUp and depend on their order: model needs doc, root needs
// model, and source needs root. A member moved above one it reads would be built from an unset
// pointer. The source stands at x 10, y 4 with width 6, and the expected positions below are
// worked out from those numbers.
struct NoteFromSelection : ::testing::Test {
    void SetUp() override { LoadApplicationResourcesForTests(); }
    ~NoteFromSelection() override { doc->Close(); }

    LarchDoc* doc = LarchDoc::Create(nullptr);
    Hypertext* model = doc->GetHypertext();
    Node* root = model->Root();
    Node* source = Make("Travel", root, 10, 4, 6);

    // Passing the parent's youngest son as the elder brother puts the new note last, so the order
    // of calls is the order of the children. Width and height are set here because the place of a
    // made note depends on its neighbour's width.
    Node* Make(const char* name, Node* parent, double x = 0, double y = 0, double w = 2) {
        Node* n = CNode::Create(name, parent, parent->YoungestSon(), x, y, true);
        n->SetDouble("Width", w);
        n->SetDouble("Height", 1);
        return n;
    }
    // The index of the newest action equals the count, so the list is numbered from 1. The cast
    // answers null when the newest action is of another kind, which is why the tests check it
    // before reading through it.
    LarchNoteAction* Posted() const {
        return dynamic_cast<LarchNoteAction*>(
            doc->Undoer()->ActionAt(doc->Undoer()->ActionCount()));
    }
    Node* Selected() const { return model->Selection()->GetSelectedCell(); }
};

TEST_F(NoteFromSelection, AWordBecomesASiblingJoinedByLinksBothWays) {
    source->SetText("Visit Lisbon in May");
    model->MakeNote(source, 6, 6, nullptr);
    LarchNoteAction* action = Posted();
    ASSERT_NE(action, nullptr);
    Node* made = action->NewNote();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "Lisbon");
    EXPECT_EQ(made->Father(), root);
    EXPECT_EQ(source->Brother(), made);
    double x = 0, y = 0;
    made->GetPosition(x, y);
    // The source's left edge, its width and a gap of a half: 10 + 6 + 0.5. The height on the map
    // stays that of the source.
    EXPECT_DOUBLE_EQ(x, 16.5);
    EXPECT_DOUBLE_EQ(y, 4);
    EXPECT_EQ(Selected(), made);

    Link* forward = action->ForwardLink();
    ASSERT_NE(forward, nullptr);
    EXPECT_EQ(forward->Name(), "note");
    EXPECT_EQ(forward->SourceNode(), source);
    EXPECT_EQ(forward->DestNode(), made);
    // Both links keep the span, start 6 and length 6 for "Lisbon", at the end that lies in the
    // source: the forward link as its start, the back link as its destination. The end at the new
    // note has start -1, which no character offset can be.
    EXPECT_EQ(forward->GetSourceStart(), 6);
    EXPECT_EQ(forward->GetSourceLength(), 6);
    EXPECT_EQ(forward->GetDestStart(), -1);
    Link* back = action->BackLink();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Name(), "note+");
    EXPECT_EQ(back->SourceNode(), made);
    EXPECT_EQ(back->DestNode(), source);
    EXPECT_EQ(back->GetSourceStart(), -1);
    EXPECT_EQ(back->GetDestStart(), 6);
    EXPECT_EQ(back->GetDestLength(), 6);
}

TEST_F(NoteFromSelection, AnEmptySelectionNamesTheNoteForItsSource) {
    source->SetText("Visit Lisbon");
    model->MakeNote(source, 3, 0, nullptr);
    ASSERT_NE(Posted(), nullptr);
    EXPECT_EQ(Posted()->NewNote()->Name(), "Note for Travel");
    // A span of characters outside ASCII is cut by characters, never inside one.
    source->SetText("caf\xC3\xA9 cr\xC3\xA8me");
    // Counted in characters, offset 5 is the c after the space. Counted in bytes it would be the
    // space itself, as the é takes two, and five bytes would give " crè".
    model->MakeNote(source, 5, 5, nullptr);
    EXPECT_EQ(Posted()->NewNote()->Name(), "cr\xC3\xA8me");
}

TEST_F(NoteFromSelection, InsideGoesAfterTheYoungestChildOrFirstAtTheOrigin) {
    source->SetText("one two");
    model->MakeNoteInside(source, 0, 3, nullptr);
    Node* first = Posted()->NewNote();
    EXPECT_EQ(first->Father(), source);
    // Starting from -1 shows that the zeros below were really written by GetPosition.
    double x = -1, y = -1;
    first->GetPosition(x, y);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 0);
    // The next note is placed by this width: 0 + 4 + 0.5 gives the 4.5 expected below.
    first->SetDouble("Width", 4);
    model->MakeNoteInside(source, 4, 3, nullptr);
    Node* second = Posted()->NewNote();
    EXPECT_EQ(first->Brother(), second);
    second->GetPosition(x, y);
    EXPECT_DOUBLE_EQ(x, 4.5);
    EXPECT_DOUBLE_EQ(y, 0);
}

TEST_F(NoteFromSelection, NothingForNoneOrTheRoot) {
    // A refusal must leave the undo list as it was, so the count is compared rather than the
    // newest action.
    const std::size_t before = doc->Undoer()->ActionCount();
    model->MakeNote(nullptr, 0, 1, nullptr);
    model->MakeNote(root, 0, 1, nullptr);
    model->MakeNoteInside(root, 0, 1, nullptr);
    EXPECT_EQ(doc->Undoer()->ActionCount(), before);
}

TEST_F(NoteFromSelection, UndoHidesRedoRestoresAndDiscardingDeletes) {
    source->SetText("Visit Lisbon");
    // A younger sibling already stands after the source, so redo has to put the note back between
    // the two and not merely at the end.
    Node* after = Make("after", root);
    model->MakeNote(source, 6, 6, nullptr);
    LarchNoteAction* action = Posted();
    Node* made = action->NewNote();
    Link* forward = action->ForwardLink();
    // Both counts include the made note and its two links. Hidden notes are not counted, so undo
    // alone already gives notes - 1.
    const int notes = model->CellCount();
    const unsigned long links = model->Links()->size();

    doc->Undoer()->UndoAction();
    EXPECT_TRUE(made->IsHidden());
    EXPECT_TRUE(forward->IsHidden());
    EXPECT_EQ(Selected(), source);
    EXPECT_EQ(model->CellCount(), notes - 1);

    doc->Undoer()->RedoAction();
    EXPECT_FALSE(made->IsHidden());
    EXPECT_EQ(made->Father(), root);
    EXPECT_EQ(source->Brother(), made);
    EXPECT_EQ(made->Brother(), after);
    // Redo shows the same link objects again instead of making a second pair, so pointers taken
    // before the undo still hold and the link count does not grow.
    EXPECT_EQ(action->ForwardLink(), forward);
    EXPECT_FALSE(forward->IsHidden());
    EXPECT_EQ(model->Links()->size(), links);
    EXPECT_EQ(Selected(), made);

    // Discarding the undone action deletes the hidden note and its links.
    doc->Undoer()->UndoAction();
    doc->PostAction(nullptr);
    // The note is gone by now, so its pointer is only handed over for the lookup and nothing is
    // read through it.
    EXPECT_FALSE(model->HasNode(made));
    EXPECT_EQ(model->CellCount(), notes - 1);
    EXPECT_EQ(model->Links()->size(), links - 2);
    EXPECT_EQ(source->Brother(), after);
}

TEST_F(NoteFromSelection, ASourceWithoutParentIsRefused) {
    // The constructor itself throws, whereas MakeNote called on the root returns quietly and posts
    // nothing.
    EXPECT_THROW(LarchNoteAction(root, 0, 1, nullptr), LException);
}

} // namespace
