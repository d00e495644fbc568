/*
 * Covers the core of a document's model: the registry that counts and finds notes, validation,
 * broadcasts, scoped guards, selection policies, the visit history and the packed window records.
 * The fixture provides a document, its model and root, and a view that records deliveries; notes
 * made under the root are registered with the model, and the lookups search that register. Forget
 * drops what the view has recorded, so a test calls it after its set-up and counts just the
 * deliveries that follow. A policy handed to the model belongs to it, while a note hidden out of
 * the tree is left to the test.
 */
#include "foundation/SFile.h"
#include "hypertext/History.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowData.h"
#include "support/ModelFixture.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <sstream>

namespace {

struct Model : ModelTest {};

TEST(HypertextCore, ANewDocumentHoldsOnlyItsRegisteredRoot) {
    TestDoc doc;
    Hypertext* model = doc.GetHypertext();
    EXPECT_EQ(model->CellCount(), 1);
    EXPECT_TRUE(model->HasNode(model->Root()));
    EXPECT_EQ(model->FirstNode(), nullptr);
    const auto& header = model->GetFablegroveHeader();
    // Header numbers are stored high byte first, and the shift binds tighter than the or: bytes 0
    // and 1 give 1. These two bytes hold the note count, which includes the root.
    EXPECT_EQ(header[10] << 8 | header[11], 1);
    EXPECT_EQ(header[0] << 8 | header[1], 70);
    EXPECT_EQ(header[92] << 24 | header[93] << 16 | header[94] << 8 | header[95], 62260);
    EXPECT_FALSE(model->HasNode(nullptr));
    EXPECT_EQ(model->KeywordCount(), 7);
}

TEST_F(Model, RemovingNotesKeepsTheRestInOrderOfRegistration) {
    std::vector<Node*> notes;
    for (int i = 0; i < 6; ++i)
        notes.push_back(Make("n", root));
    delete notes[1];
    delete notes[3];
    // The root and six notes make 7, less the two deleted.
    EXPECT_EQ(model->CellCount(), 5);
    Node* late = Make("late", root);
    delete notes[4];
    const auto& header = model->GetFablegroveHeader();
    // Adding late made 6 and deleting notes[4] brought it back to 5; the header follows the
    // register without a separate update.
    EXPECT_EQ(header[10] << 8 | header[11], 5);
    EXPECT_EQ(model->GetAllNodes().GetList(),
              (std::vector<Node*>{root, notes[0], notes[2], notes[5], late}));
    // A note removed after the list was read, and one filed again after that.
    notes[0]->SetID(notes[0]->GetFablegroveID(), "ann");
    delete notes[2];
    // Changing the creator files notes[0] anew, so it moves from second place to the end although
    // its number is the same.
    EXPECT_EQ(model->GetAllNodes().GetList(), (std::vector<Node*>{root, notes[5], late, notes[0]}));
    EXPECT_EQ(model->FindNode(notes[0]->GetFablegroveID(), "ann"), notes[0]);
}

TEST_F(Model, AnUntitledDocumentIsNamedAfterItsCount) {
    // The count is static and shared by all documents, so it has to be put back for the tests that
    // follow.
    const SInt32 saved = HypertextDoc::sDocumentCount;
    HypertextDoc::sDocumentCount = 1;
    EXPECT_EQ(doc.UntitledDocumentName(), "untitled");
    HypertextDoc::sDocumentCount = 3;
    model->SetSpecifier(FSSpec::FromPath("/tmp/notes.old.fgv"));
    EXPECT_EQ(root->Name(), "notes.old");
    model->BeUntitled();
    // Can be restored before the checks, because BeUntitled has already built the name from the
    // count of 3.
    HypertextDoc::sDocumentCount = saved;
    EXPECT_EQ(model->GetFile().GetSpecifier().name, "untitled 3.fgv");
    // The folder of the earlier specifier is kept; the name alone is replaced.
    EXPECT_EQ(model->GetFile().GetSpecifier().parent, FSSpec::FromPath("/tmp/x").parent);
    EXPECT_EQ(root->Name(), "untitled 3");
    Hypertext bare(nullptr);
    // A model without a document cannot be made untitled and throws.
    EXPECT_THROW(bare.BeUntitled(), LException);
}

TEST_F(Model, FindsNotesByNumberCreatorAndName) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    a->SetID(4242, "desk");
    b->SetID(4242, "lap");
    // With no creator given, the first note filed under the number wins. With one given, both must
    // match, and case counts.
    EXPECT_EQ(model->FindNode(4242), a);
    EXPECT_EQ(model->FindNode(4242, "lap"), b);
    EXPECT_EQ(model->FindNode(4242, "Lap"), nullptr);
    EXPECT_EQ(model->FindNode(4243), nullptr);
    a->Hide(true);
    // A hidden note drops out of the lookup, so the next one under the same number answers.
    EXPECT_EQ(model->FindNode(4242), b);
    a->Hide(false);
    // Showing a note does not put it back under its parent. Adding it again returns it to the
    // tree, which then owns it.
    root->AddSon(a);

    root->SetName("Same");
    Node* hidden = Make("Same", root);
    Node* visible = Make("Same", root);
    hidden->Hide(true);
    // Three notes bear this name: the root and the hidden one are passed over, though both were
    // named before the visible one.
    EXPECT_EQ(model->FindNodeNamed("Same"), visible);
    EXPECT_EQ(model->FindNodeNamed("same"), nullptr);
    delete hidden;
}

TEST_F(Model, NotesOfOneNumberAreFoundInTheOrderTheyWereFiled) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Node* c = Make("c", root);
    a->SetID(77, "desk");
    b->SetID(77, "lap");
    c->SetID(77, "phone");
    // Takes the middle one of three out, which must leave both the first and the last reachable.
    delete b;
    EXPECT_EQ(model->FindNode(77), a);
    EXPECT_EQ(model->FindNode(77, "lap"), nullptr);
    EXPECT_EQ(model->FindNode(77, "phone"), c);
    // Now the first goes, so a lookup by number alone has to move on to c.
    delete a;
    EXPECT_EQ(model->FindNode(77), c);
    EXPECT_EQ(model->FindNode(77, "desk"), nullptr);
    Node* d = Make("d", root);
    d->SetID(77, "desk");
    // Reusing the creator of the deleted a does not give d its old place: d is filed behind c.
    EXPECT_EQ(model->FindNode(77), c);
    EXPECT_EQ(model->FindNode(77, "desk"), d);
    delete c;
    EXPECT_EQ(model->FindNode(77), d);
    delete d;
    // With the last note gone the number itself must be unknown again, not lead to a deleted note.
    EXPECT_EQ(model->FindNode(77), nullptr);
}

TEST_F(Model, ValidationFailsOnANoteReachedTwice) {
    Node* a = Make("a", root);
    std::vector<const Node*> seen;
    EXPECT_NO_THROW(model->ValidateInternal(root, seen));
    // The walk appends each note it reaches, here the root and a.
    EXPECT_EQ(seen.size(), 2u);
    // Listing a beforehand makes the walk from the root meet it as if for the second time, without
    // having to build a damaged tree.
    seen = {a};
    try {
        model->ValidateInternal(root, seen);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
    }
}

TEST_F(Model, BroadcastsTheCurrentAgentsName) {
    struct Listener : LListener {
        std::vector<std::string> heard;
        void ListenToMessage(MessageT m, void* p) override {
            // The payload is a string just for this message, so the type is checked before the
            // cast.
            if (m == Hypertext::kCurrentAgentMessage)
                heard.push_back(*static_cast<std::string*>(p));
        }
    } listener;
    model->AddListener(&listener);
    Node* agent = Make("Agent", root);
    model->CurrentAgent(agent);
    // Having no agent is broadcast as an empty string, so listeners get a valid pointer in this
    // case too.
    model->CurrentAgent(nullptr);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"Agent", ""}));
}

TEST_F(Model, GuardsRestoreScriptsAndRunDeferredLayoutsOnceOutermost) {
    model->SetAllowScripts(false);
    {
        StInhibitScripts inhibit(model);
        EXPECT_FALSE(model->AllowScripts());
    }
    // The guard puts back the value it found, here false, and does not simply switch scripts on.
    EXPECT_FALSE(model->AllowScripts());
    model->SetAllowScripts(true);
    {
        // Despite its name, the guard keeps layout disabled for as long as it lives.
        StLayoutEnabled outer(model);
        {
            StLayoutEnabled inner(model);
            EXPECT_FALSE(model->GetLayoutIsEnabled());
        }
        // The inner guard's end neither enables layout nor runs what was deferred; that waits for
        // the outer one, which then runs it once.
        EXPECT_FALSE(model->GetLayoutIsEnabled());
        EXPECT_EQ(doc.deferredLayouts, 0);
    }
    EXPECT_TRUE(model->GetLayoutIsEnabled());
    EXPECT_EQ(doc.deferredLayouts, 1);
}

TEST_F(Model, TheBaseModelSelectsOneNote) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    SelectionPolicy* selection = model->Selection();
    a->Select();
    // Selecting a has already reached the view, so both records are cleared to measure the next
    // step alone.
    doc.SetModified(false);
    Forget();
    b->Select(true);
    // Deselecting a and selecting b arrive together in one delivery, and b replaces a even though
    // true is passed. Selecting is no edit, so the document stays unmodified.
    EXPECT_EQ(view.deliveries, 1);
    EXPECT_EQ(view.flags[a], Node::kChangeSelection);
    EXPECT_EQ(view.flags[b], Node::kChangeSelection);
    EXPECT_FALSE(model->IsModified());
    EXPECT_EQ(selection->GetSelectedCell(), b);
    EXPECT_EQ(selection->SelectionCount(), 1);
    EXPECT_FALSE(a->IsSelected());
    selection->SetSelection(nullptr, false);
    EXPECT_EQ(selection->SelectionCount(), 0);
}

TEST_F(Model, TheApplicationsPolicySelectsManyInOrderInOneBatch) {
    auto* policy = new LarchSelectionPolicy(model);
    model->SetSelectionPolicy(policy);
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Node* c = Make("c", root);
    Forget();
    policy->SetSelection(NodeVector({c, a, c, b}), false);
    EXPECT_EQ(view.deliveries, 1);
    // The second mention of c is dropped and the order of first mention kept: c, a, c, b becomes
    // c, a, b.
    EXPECT_EQ(policy->GetSelectedCells(), NodeVector({c, a, b}));
    // A single selected cell exists only when exactly one note is selected; with three the answer
    // is null.
    EXPECT_EQ(policy->GetSelectedCell(), nullptr);
    EXPECT_EQ(c->GetLong("SelectionCount"), 1);
    policy->SetSelection(c, true);
    // Extending the selection by a note it already holds does not count as selecting it again,
    // whereas replacing the selection with that same note does, giving 2.
    EXPECT_EQ(c->GetLong("SelectionCount"), 1);
    policy->SetSelection(c, false);
    EXPECT_EQ(c->GetLong("SelectionCount"), 2);
    EXPECT_EQ(policy->GetSelectedCell(), c);
    policy->SetSelection(NodeVector(), false);
    EXPECT_EQ(policy->SelectionCount(), 0);
}

TEST_F(Model, TheApplicationsPolicyForgetsDeselectedNotes) {
    auto* policy = new LarchSelectionPolicy(model);
    model->SetSelectionPolicy(policy);
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Node* c = Make("c", root);
    policy->SetSelection(NodeVector({a, b, c}), false);
    policy->Deselect(a);
    EXPECT_EQ(policy->GetSelectedCells(), NodeVector({b, c}));
    EXPECT_EQ(policy->GetFirstSelectedCell(), b);
    EXPECT_EQ(policy->SelectionCount(), 2);
    // Goes through the note and not the policy, which must still stop listing it.
    b->ToggleSelection();
    policy->Deselect(b); // no longer selected: nothing to do
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_EQ(policy->GetSelectedCells(), NodeVector({c}));
    EXPECT_EQ(policy->GetSelectedCell(), c);
    // Selected again, each is listed once more, after the ones still selected.
    policy->SetSelection(NodeVector({b, a, c}), true);
    EXPECT_EQ(policy->GetSelectedCells(), NodeVector({c, b, a}));
    policy->ClearSelection();
    for (Node* n : {a, b, c})
        EXPECT_FALSE(n->IsSelected()) << n->Name();
}

// Notes count the selections that hold them, so that one selection letting a note go, or
// going itself, must leave the others' answers as they were.
TEST_F(Model, EachSelectionAnswersForTheNotesItHoldsAlone) {
    auto* policy = new LarchSelectionPolicy(model);
    model->SetSelectionPolicy(policy);
    // Works on the same notes without being handed to the model, so it can live on the stack.
    LarchSelectionPolicy other(model);
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Node* c = Make("c", root);
    policy->SetSelection(NodeVector({a, b}), false);
    other.SetSelection(NodeVector({b, c}), false);
    // Both selections hold b, so its count goes from 2 to 1 and it stays selected in policy.
    other.Deselect(b);
    EXPECT_TRUE(policy->IsSelected(b));
    other.ClearSelection();
    EXPECT_TRUE(policy->IsSelected(b));
    EXPECT_FALSE(other.IsSelected(c));
    EXPECT_FALSE(policy->IsSelected(c));
    b->Hide(true);
    // Hiding takes the note out of the selection for good: showing it again below does not select
    // it.
    EXPECT_FALSE(policy->IsSelected(b));
    b->Hide(false);
    EXPECT_FALSE(b->IsSelected());
    policy->SetSelection(b, true);
    EXPECT_TRUE(b->IsSelected());
    // Replaced while holding notes, the old selection leaves none selected in the new one.
    auto* replacement = new LarchSelectionPolicy(model);
    // The old policy still holds a and b here, and its holds on them must be released. The policy
    // pointer is not used after this call.
    model->SetSelectionPolicy(replacement);
    for (Node* n : {a, b, c})
        EXPECT_FALSE(n->IsSelected()) << n->Name();
    replacement->SetSelection(a, false);
    EXPECT_TRUE(a->IsSelected());
    a->Hide(true);
    EXPECT_FALSE(replacement->IsSelected(a));
    // Hidden, and shown outside the tree, they are the test's to destroy.
    delete a;
    delete b;
}

TEST_F(Model, HistoryKeepsVisitsAndPopsBackToThePreviousOne) {
    Node* p = Make("P", root);
    Node* q = Make("Q", root);
    Node* r = Make("R", root);
    History* history = model->GetHistory();
    history->Remember(p);
    history->Remember(p);
    // Remembering the same note twice in a row adds one entry.
    EXPECT_EQ(history->GetHistoryList().size(), 1u);
    HistoryItem* item = nullptr;
    // With a single entry there is nothing to go back to, so Pop returns false, yet it still hands
    // out that entry.
    EXPECT_FALSE(history->Pop(item));
    EXPECT_EQ(item->GetNode(), p);
    for (Node* n : {q, p, r})
        history->Remember(n);
    // The visits now read P, Q, P, R; both entries of P go, leaving Q and R. Pop then drops R and
    // returns Q.
    history->Remove(p);
    ASSERT_EQ(history->GetHistoryList().size(), 2u);
    Node* back = nullptr;
    EXPECT_TRUE(history->Pop(back));
    EXPECT_EQ(back, q);
    EXPECT_TRUE(history->HasRead("Q"));
    EXPECT_FALSE(history->HasRead("q"));
    history->Reset();
    EXPECT_FALSE(history->Pop(back));
    // An empty history also clears the argument, which still held q from the Pop before.
    EXPECT_EQ(back, nullptr);
}

TEST_F(Model, HistoryTextRoundTripsCreatorsEmptyAndWithBlanks) {
    Node* plain = Make("plain", root);
    Node* empty = Make("empty", root);
    Node* blanks = Make("blanks", root);
    plain->SetID(12, "desk");
    empty->SetID(13, "");
    blanks->SetID(14, "Ann Lee");
    History* history = model->GetHistory();
    for (Node* n : {plain, empty, blanks, plain})
        history->Remember(n);
    std::ostringstream out;
    history->ToStream(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("12 [ desk ] "), std::string::npos);
    // An empty creator leaves two blanks between the brackets, and the reader must take that as
    // empty rather than as a missing field.
    EXPECT_NE(text.find("13 [  ] "), std::string::npos);
    EXPECT_EQ(text.back(), '\0');

    History copy(model);
    std::istringstream in(text);
    copy.FromStream(in, model);
    std::vector<Node*> read;
    for (const auto& item : copy.GetHistoryList())
        read.push_back(item->GetNode());
    // plain appears twice because its visits are not adjacent, and reading must not merge them.
    EXPECT_EQ(read, (std::vector<Node*>{plain, empty, blanks, plain}));
    EXPECT_EQ(copy.GetHistoryList().front()->GetTime(),
              history->GetHistoryList().front()->GetTime());

    // Times past 2038 and entries of notes the document lacks.
    std::istringstream later("12 [ desk ] 4102444800\n99 [ gone ] 5\n14 [ Ann Lee ] 7\n");
    // Reading replaces the four entries already held. Number 99 has no note and is skipped,
    // leaving two; 4102444800 is above 2147483647, so the time needs more than 32 signed bits.
    copy.FromStream(later, model);
    ASSERT_EQ(copy.GetHistoryList().size(), 2u);
    EXPECT_EQ(copy.GetHistoryList().front()->GetTime(), 4102444800LL);
    EXPECT_EQ(copy.GetHistoryList().back()->GetNode(), blanks);
}

TEST_F(Model, WindowRecordsPackTheirBigEndianLayout) {
    Node* n = Make("n", root);
    n->SetID(0x01020304, "longcreator");
    FablegroveWinStruct r;
    // The arguments are top, left, width and height: the bottom comes out as -20 + 300 = 280 and
    // the right edge as 30 + 400 = 430.
    r.SetFrame(-20, 30, 400, 300);
    r.SetWindowType(FablegroveWinStruct::kStructureWindow);
    r.SetViewKind(4);
    r.SetActive(true);
    r.SetNodeID(0x01020304);
    r.SetCreator(n->Creator());
    r.SetScroll(-5, 7);
    r.SetConstants();
    // As a 16-bit number -20 is 0xFFEC, stored high byte first.
    EXPECT_EQ(r.bytes[0], 0xFF);
    EXPECT_EQ(r.bytes[1], 0xEC);
    EXPECT_EQ(r.bytes[12], 0x01);
    EXPECT_EQ(r.bytes[15], 0x04);
    // The creator is preceded by its length, and the eleven letters of "longcreator" are cut to
    // seven.
    EXPECT_EQ(r.bytes[16], 7);
    EXPECT_EQ(r.bytes[67], 6);
    EXPECT_EQ(r.bytes[69], 32);

    WindowData data;
    // Setting index 3 in empty data grows it to four records and fills the first three with zeros.
    // Such a blank record reports window kind 5.
    EXPECT_TRUE(data.Set(3, &r));
    ASSERT_EQ(data.Count(), 4);
    FablegroveWinStruct zero;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(data.Get(i, &zero));
        EXPECT_EQ(zero.bytes, FablegroveWinStruct().bytes);
        EXPECT_EQ(data.WindowKind(i), 5);
    }
    EXPECT_EQ(data.WindowKind(3), 4);
    EXPECT_TRUE(data.IsActive(3));
    Rect frame;
    data.Frame(3, frame);
    EXPECT_EQ(frame.top, -20);
    EXPECT_EQ(frame.bottom, 280);
    EXPECT_EQ(frame.right, 430);
    // An index past the end gives an empty frame instead of leaving the old values; or-ing the
    // four sides yields 0 only if each is 0.
    data.Frame(9, frame);
    EXPECT_EQ(frame.top | frame.left | frame.bottom | frame.right, 0);
    SPoint32 scroll;
    data.ScrollPosition(3, scroll);
    EXPECT_EQ(scroll.v, -5);
    EXPECT_EQ(scroll.h, 7);
    // The cut creator finds nothing for a note whose creator is longer.
    EXPECT_EQ(data.ForNode(3, model), nullptr);
    n->SetID(0x01020304, "longcre");
    EXPECT_EQ(data.ForNode(3, model), n);

    StHandleBlock block;
    data.GetData(block);
    // Records are 80 bytes long, so 370 bytes hold four whole ones and a rest of 50, which is not
    // counted.
    SetHandleSize(block.Get(), 4 * 80 + 50);
    WindowData copy;
    copy.FromHandle(block.Get());
    EXPECT_EQ(copy.Count(), 4);
    copy.Clear();
    EXPECT_EQ(copy.Count(), 0);
}

} // namespace
