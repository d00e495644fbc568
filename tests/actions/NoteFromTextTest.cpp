/*
 * Checks the action that turns a span of a note's text into a new note, links it with its source
 * in both directions and files it under a container named "Notes" beside the source. A replacement
 * view policy logs requests for text windows, so the tests can see which notes would be opened.
 * MakeFrom posts the action and returns it, and the tests read the note, container and links from
 * it. The undoer owns the action, so what it returns is good only while the action is held or its
 * notes stand in the tree.
 */
#include "actions/ActionFixture.h"
#include "actions/NoteAction.h"
#include "hypertext/FablegroveViews.h"
#include "support/ErrorCode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A view policy that records the text windows it is asked for.
struct TextWindows : FablegroveViews {
    // Borrowed from the fixture, so the list has to outlive any use of this policy.
    std::vector<Node*>* opened;
    TextWindows(Hypertext* h, std::vector<Node*>* o) : FablegroveViews(h), opened(o) {}
    HypertextView* TextSpace(Node* note) override {
        opened->push_back(note);
        // No view is made, so the caller has to manage with null.
        return nullptr;
    }
};

struct NoteFromText : ActionTest {
    std::vector<Node*> opened;

    void SetUp() override {
        // The base set-up comes first because the lines below already use the model and A.
        ActionTest::SetUp();
        model->SetViewPolicy(new TextWindows(model, &opened));
        // Each character is the hexadecimal digit of its own position, so a span can be read off
        // its name: start 5 and length 7 give "56789ab".
        a->SetText("0123456789abcdef");
    }

    // Makes a note from the span of A's text, through the document's undoer.
    NoteAction* MakeFrom(long start, long length) {
        auto* action = new NoteAction(a, start, length);
        Post(action);
        return action;
    }
    static std::pair<double, double> Place(const Node* n) {
        double x, y;
        n->GetPosition(x, y);
        return {x, y};
    }
};

} // namespace

TEST_F(NoteFromText, TheFirstNoteMakesTheContainerBesideTheSourceAndStandsAtTheOrigin) {
    // Taken before the action runs, because the new container becomes the root's youngest child.
    Node* last = root->YoungestSon();
    NoteAction* action = MakeFrom(5, 7);
    Node* container = action->Container();
    Node* note = action->NewNote();
    ASSERT_NE(container, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(container->Name(), "Notes");
    EXPECT_EQ(container->Father(), root);
    EXPECT_EQ(container->ElderBrother(), last);
    EXPECT_EQ(note->Father(), container);
    EXPECT_EQ(Place(note), std::make_pair(0.0, 0.0));
    EXPECT_TRUE(note->IsSelected());
    EXPECT_EQ(opened, std::vector<Node*>{note});

    // The second note joins the same container, near its last child and clear of it.
    NoteAction* second = MakeFrom(0, 3);
    EXPECT_EQ(second->Container(), container);
    EXPECT_EQ(second->NewNote()->ElderBrother(), note);
    EXPECT_NE(Place(second->NewNote()), Place(note));
    EXPECT_EQ(root->YoungestSon(), container);
}

TEST_F(NoteFromText, TheSpanNamesTheNoteAndAnchorsBothLinks) {
    const struct {
        const char* text;
        long start, length;
        const char* name;
    } cases[] = {
        {"0123456789abcdef", 5, 7, "56789ab"},
        // Positions count UTF-16 units: the clef takes two, the accent one.
        {"caf\xC3\xA9 \xF0\x9D\x84\x9E tea", 3, 4, "\xC3\xA9 \xF0\x9D\x84\x9E"},
        // A span past the end takes what there is.
        {"short", 3, 10, "rt"},
        // No start: the note is named for its source.
        {"anything", -1, 4, "Note for A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        a->SetText(c.text);
        // In the clef case, start 3 and length 4 cover the accented letter at 3, the space at 4
        // and the clef at 5 and 6, so the trailing space and "tea" stay out.
        NoteAction* action = MakeFrom(c.start, c.length);
        Node* note = action->NewNote();
        EXPECT_EQ(note->Name(), c.name);
        Link* forward = action->ForwardLink();
        Link* back = action->BackLink();
        ASSERT_NE(forward, nullptr);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(forward->SourceNode(), a);
        EXPECT_EQ(forward->DestNode(), note);
        EXPECT_EQ(forward->GetSourceStart(), c.start);
        // The link keeps the length that was asked for, even where the text ran out: for "short"
        // the name has two characters but the length stays 10.
        EXPECT_EQ(forward->GetSourceLength(), c.length);
        // A start of -1 means no span, so the link points at the new note as a whole. The back
        // link mirrors this, with the span at its destination.
        EXPECT_EQ(forward->GetDestStart(), -1);
        EXPECT_EQ(back->SourceNode(), note);
        EXPECT_EQ(back->DestNode(), a);
        EXPECT_EQ(back->GetSourceStart(), -1);
        EXPECT_EQ(back->GetDestStart(), c.start);
        EXPECT_EQ(back->GetDestLength(), c.length);
    }
}

TEST_F(NoteFromText, UndoHidesWhatItMadeAndRedoBringsBackTheSameNotes) {
    const std::size_t linksBefore = links->All().size();
    // With B selected beforehand, finding A selected after the undo shows that undo picks the
    // source note, not the earlier selection.
    b->Select();
    NoteAction* action = MakeFrom(5, 7);
    Node* note = action->NewNote();
    Node* container = action->Container();
    const auto place = Place(note);

    Undo();
    EXPECT_TRUE(note->IsHidden());
    EXPECT_TRUE(container->IsHidden());
    EXPECT_TRUE(a->IsSelected());
    // The links stay.
    EXPECT_EQ(links->All().size(), linksBefore + 2);

    Redo();
    // Redo has to show the very same note instead of making another, since both links stayed in
    // place through the undo and still refer to it.
    EXPECT_EQ(action->NewNote(), note);
    EXPECT_FALSE(note->IsHidden());
    EXPECT_FALSE(container->IsHidden());
    EXPECT_EQ(note->Father(), container);
    EXPECT_EQ(Place(note), place);
    EXPECT_EQ(links->All().size(), linksBefore + 2);
    EXPECT_EQ(action->ForwardLink()->DestNode(), note);
}

TEST_F(NoteFromText, AnActionGoneWhileUndoneTakesItsNotesAndLeavesAContainerItFound) {
    Node* last = root->YoungestSon();
    MakeFrom(5, 7);
    Undo();
    // A new action drops the undone one, which destroys its note and its container.
    Post(new NoteAction(b, -1, 1));
    Node* found = root->FindChildNamed("Notes");
    ASSERT_NE(found, nullptr);
    // Had the first container survived, it would stand between the old last child and this one, or
    // this one would hold more than a single note.
    EXPECT_EQ(found->ElderBrother(), last);
    EXPECT_EQ(found->ChildCount(), 1);

    // That container was made by the later action; one that was there before stays.
    NoteAction* inFound = MakeFrom(0, 2);
    Node* made = inFound->NewNote();
    Undo();
    Post(new NoteAction(c, -1, 1));
    EXPECT_EQ(root->FindChildNamed("Notes"), found);
    EXPECT_FALSE(found->IsHidden());
    // One note came from the action on B and one from the action on C. The undone note between
    // them is gone, and its address is only compared below, never followed.
    EXPECT_EQ(found->ChildCount(), 2);
    for (Node* n = found->Son(); n; n = n->Brother())
        EXPECT_NE(n, made);
}

TEST_F(NoteFromText, TheModelMakesNotesOnlyFromASpanOfANoteInsideTheTree) {
    const std::string before = Tree();
    // Empty and negative lengths, a missing source and the root are all refused quietly, leaving
    // the tree as it was.
    model->MakeNote(a, 3, 0, nullptr);
    model->MakeNote(a, 3, -2, nullptr);
    model->MakeNote(nullptr, 3, 2, nullptr);
    model->MakeNote(root, 3, 2, nullptr);
    model->MakeNoteInside(root, 3, 2, nullptr);
    EXPECT_EQ(Tree(), before);

    // The source is A1, and the container turns up under A, its father. A start of -1 is accepted
    // as long as the length is positive.
    model->MakeNoteInside(a1, -1, 4, nullptr);
    Node* container = a->FindChildNamed("Notes");
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->Son(), nullptr);
    EXPECT_EQ(container->Son()->Name(), "Note for A1");

    // Building the action directly on the root fails an assertion, where the model's own calls
    // simply do nothing.
    EXPECT_EQ(ErrorCodeOf([&] { NoteAction(root, 0, 1); }), err_AssertFailed);
}
