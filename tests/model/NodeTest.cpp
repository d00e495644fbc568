/*
 * Exercises single notes and lists of notes against a test document: dates, values, names,
 * keywords, hiding, moving, undo, what gets written, and teardown. The fixture's view counts
 * deliveries and collects change flags per note; tests call Forget after their setup so that only
 * the step under test is counted. DoMoveTo changes the tree directly, while MoveTo goes through
 * the document's undoer. Inheritance is tested with a small subclass that takes missing values
 * from one given prototype.
 */
#include "document/CMultipleUndoer.h"
#include "foundation/Change.h"
#include "model/NodeVector.h"
#include "model/Value.h"
#include "platform/PColor.h"
#include "support/ModelFixture.h"
#include "support/TimeEnvironment.h"
#include "toolbox/framework/LException.h"

#include <stdexcept>

namespace {

struct Note : ModelTest {};

// "Created" and "Modified" come from one clock, to the second, and "Modified" never lies
// before "Created", even when the clock has been set back since.
TEST_F(Note, ModifiedIsStampedByTheClockOfCreatedAndNeverBeforeIt) {
    TimeEnvironment time{"Europe/Berlin", "en_US"};
    TimeEnvironment::FreezeAt(2026, 12, 29, 8, 46, 8);
    Node* n = Make("n", root);
    const long long created = n->Created();
    toolbox::Clock::Advance(2 * toolbox::Clock::kTicksPerSecond);
    n->StampModified();
    EXPECT_EQ(n->Modified(), created + 2);
    // The clock now stands 368 seconds before the creation time. The stamp is held at the creation
    // time, so it even drops by the two seconds gained above.
    TimeEnvironment::FreezeAt(2026, 12, 29, 8, 40, 0);
    n->StampModified();
    EXPECT_EQ(n->Modified(), created);
}

TEST_F(Note, MovingTenNotesInOneBatchReachesTheViewOnceWithEveryNoteFlagged) {
    Node* from = Make("from", root);
    Node* to = Make("to", root);
    std::vector<Node*> notes;
    for (int i = 0; i < 10; ++i)
        notes.push_back(Make("n", from, i * 3.0, 0));
    Forget();
    {
        StChanges batch(model);
        for (Node* n : notes)
            n->DoMoveTo(to, n->GetDouble("Xpos"), 5.0);
        EXPECT_EQ(view.deliveries, 0);
    }
    EXPECT_EQ(view.deliveries, 1);
    for (Node* n : notes) {
        // The mask is tested because a moved note may carry further flags; the two parents below
        // must have exactly the one.
        EXPECT_EQ(view.flags[n] & Node::kChangeNote, Node::kChangeNote);
        EXPECT_EQ(n->Father(), to);
    }
    EXPECT_EQ(view.flags[from], Node::kChangeChildren);
    EXPECT_EQ(view.flags[to], Node::kChangeChildren);
    EXPECT_EQ(to->ChildCount(), 10);
    EXPECT_FALSE(from->HasChildren());
}

TEST_F(Note, ReportsNothingWithoutFlagsWhenHiddenOrWithoutADocument) {
    Node* n = Make("n", root);
    Forget();
    // The suffix makes the zero an unsigned long, not an int or a null pointer.
    n->Changed(0UL);
    EXPECT_EQ(view.deliveries, 0);
    n->Hide(true);
    // Hiding is itself reported, so that delivery is cleared before the next call is measured.
    Forget();
    n->Changed(Node::kChangeNote);
    EXPECT_EQ(view.deliveries, 0);
    delete n; // a hidden note belongs to whoever hid it
    Node orphan(nullptr);
    orphan.Changed(Node::kChangeNote); // no document: nothing to reach, nothing throws
}

TEST_F(Note, KeepsTheGivenPlaceWhileAMoveSnapsToTheGrid) {
    // Creation stores the position as given; snapping belongs to the move.
    Node* n = Make("n", root, 3.3, 7.7);
    EXPECT_DOUBLE_EQ(n->GetDouble("Xpos"), 3.3);
    EXPECT_DOUBLE_EQ(n->GetDouble("Ypos"), 7.7);
    n->DoMoveTo(root, 3.3, 7.7);
    EXPECT_DOUBLE_EQ(n->GetDouble("Xpos"), 3.5);
    EXPECT_DOUBLE_EQ(n->GetDouble("Ypos"), 7.5);
    // Positions among siblings count from 1.
    EXPECT_EQ(n->SiblingOrder(), 1);
}

TEST_F(Note, ValuesByNameCreateOnlyWhereTheySay) {
    Node* n = Make("n", root);
    // Setting a boolean by an unknown name creates the attribute, in the "Fablegrove" group.
    // Setting a double does not: the value is dropped and reads back as 0.0.
    n->SetBoolean("Pinned", true);
    const Attribute* made = model->GetAttribute("Pinned");
    ASSERT_TRUE(made->IsValid());
    EXPECT_EQ(made->Father()->GetName(), "Fablegrove");
    EXPECT_TRUE(n->GetBoolean("Pinned"));
    n->SetDouble("Undefined", 1.0);
    // Looking up an unknown name gives an object that says it is invalid, not a null pointer, so
    // it can be asked directly.
    EXPECT_FALSE(model->GetAttribute("Undefined")->IsValid());
    EXPECT_EQ(n->GetDouble("Undefined"), 0.0);
    // A leading dollar sign is accepted, and setting this attribute renames the note.
    n->Set("$Name", "Renamed");
    EXPECT_EQ(n->Name(), "Renamed");
    EXPECT_THROW(n->Set(static_cast<const Attribute*>(nullptr), std::string("x")), LException);
}

TEST_F(Note, SetEditsAddRemoveAndToggleItems) {
    Node* n = Make("n", root);
    // A leading "+" or "-" edits the stored set; text without either replaces it whole, as "whole"
    // does to "b;c".
    n->SetSet("Tags", "a;b");
    n->SetSet("Tags", "+c");
    EXPECT_EQ(n->GetString("Tags"), "a;b;c");
    n->SetSet("Tags", "-a");
    EXPECT_EQ(n->GetString("Tags"), "b;c");
    n->SetSet("Tags", "whole");
    EXPECT_EQ(n->GetString("Tags"), "whole");
}

TEST_F(Note, AddsAKeywordOnceAndAHiddenNoteHasNone) {
    Node* n = Make("n", root);
    Forget();
    n->AddKeyword("urgent");
    EXPECT_TRUE(n->HasKeyword("urgent"));
    EXPECT_EQ(view.deliveries, 1);
    // Adding a keyword the note already has changes nothing, so nothing is reported and the count
    // stays at one.
    n->AddKeyword("urgent");
    EXPECT_EQ(view.deliveries, 1);
    EXPECT_FALSE(n->HasKeyword("Urgent"));
    n->RemoveKeyword("urgent");
    EXPECT_FALSE(n->HasKeyword("urgent"));
    // Put back first, so that the failed lookup below is due to hiding and not to the keyword
    // being gone.
    n->AddKeyword("urgent");
    n->Hide(true);
    EXPECT_FALSE(n->HasKeyword("urgent"));
    delete n;
}

TEST(NodeName, MakesANameFromText) {
    // A long text is cut after a whole word and gets three dots. When the first word alone is too
    // long, as with 26 characters here, only the dots remain. The last case has 23 characters but
    // 31 bytes, so a limit counted in bytes would wrongly shorten it.
    const struct {
        const char* text;
        const char* name;
    } cases[] = {
        {"twenty-three characters", "twenty-three characters"},
        {"abcd efgh ijkl mnop qrst uvwx", "abcd efgh ijkl mnop qrst..."},
        {"averyveryverylongfirstword then", "..."},
        // counted in characters, never splitting one
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 abcd efgh ijk",
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9 abcd efgh ijk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Node::MakeName(c.text), c.name) << c.text;
}

TEST_F(Note, FindsChildrenByExactName) {
    Node* n = Make("Parent", root);
    Node* child = Make("Child", n);
    EXPECT_EQ(n->FindChildNamed("Child"), child);
    EXPECT_EQ(n->FindChildNamed("child"), nullptr);
    EXPECT_TRUE(Make("", root)->IsUntitled());
}

TEST_F(Note, HidingASubtreeUnindexesItAndReportsOnce) {
    Node* top = Make("top", root);
    Node* child = Make("child", top);
    Node* grandchild = Make("grandchild", child);
    Forget();
    top->Hide(true);
    EXPECT_EQ(view.deliveries, 1);
    for (Node* n : {top, child, grandchild}) {
        EXPECT_TRUE(n->IsHidden());
        EXPECT_FALSE(model->HasNode(n));
        EXPECT_EQ(view.flags[n], Node::kChangeHidden);
    }
    // The parent loses a child and hears only that. Just the top is detached; the links inside the
    // subtree stay, so it can come back in one piece.
    EXPECT_EQ(view.flags[root], Node::kChangeChildren);
    EXPECT_EQ(top->Father(), nullptr);
    EXPECT_EQ(child->Father(), top);
    EXPECT_EQ(grandchild->Father(), child);

    Forget();
    top->Hide(false);
    for (Node* n : {top, child, grandchild}) {
        EXPECT_FALSE(n->IsHidden());
        EXPECT_TRUE(model->HasNode(n));
        EXPECT_EQ(view.flags[n] & Node::kChangeNote, Node::kChangeNote);
    }
    EXPECT_EQ(top->Father(), nullptr); // linking it in again is the caller's
    // Gives the subtree back to the tree; until then the test that hid it is responsible for it.
    root->AddSon(top);
}

TEST_F(Note, NothingMovesOrHidesInAReadOnlyDocument) {
    Node* n = Make("n", root);
    doc.readOnly = true;
    n->Hide(true);
    EXPECT_FALSE(n->IsHidden());
    EXPECT_FALSE(n->CanBeDeleted());
    doc.readOnly = false;
    EXPECT_TRUE(n->CanBeDeleted());
    // The document is editable again here, so it is being the root that forbids deletion.
    EXPECT_FALSE(root->CanBeDeleted());
}

TEST_F(Note, AMoveToAnotherDocumentReHomesTheSubtree) {
    TestDoc otherDoc;
    Hypertext* other = otherDoc.GetHypertext();
    Node* from = Make("from", root);
    Node* n = Make("n", from);
    Node* child = Make("child", n);
    // Kept aside because the move gives the note a new number in the other document.
    const unsigned long oldNumber = n->GetFablegroveID();
    Forget();
    n->DoMoveTo(other->Root(), nullptr);
    EXPECT_EQ(view.flags[from], Node::kChangeChildren);
    EXPECT_EQ(n->GetHypertext(), other);
    EXPECT_EQ(child->GetHypertext(), other);
    EXPECT_FALSE(model->HasNode(n));
    EXPECT_FALSE(model->HasNode(child));
    EXPECT_EQ(other->FindNode(n->GetFablegroveID()), n);
    EXPECT_EQ(other->FindNode(child->GetFablegroveID()), child);
    EXPECT_NE(n->GetFablegroveID(), oldNumber);
    EXPECT_EQ(n->Father(), other->Root());
    // The other document's own root, the moved note and its child.
    EXPECT_EQ(other->CellCount(), 3);
}

TEST_F(Note, AMoveAfterANoteOfAnotherParentDoesNothing) {
    Node* a = Make("a", root);
    Node* b = Make("b", a);
    Node* n = Make("n", root);
    // b is a child of a, so it cannot be the elder brother of a note under the root. The move is
    // dropped as a whole, leaving the note where it was.
    n->DoMoveToInternal(root, b, 1, 1);
    EXPECT_EQ(n->Father(), root);
    n->DoMoveToInternal(nullptr, nullptr, 1, 1);
    EXPECT_EQ(n->Father(), root);
    // The same elder is accepted once the parent is its real father.
    n->DoMoveTo(a, b);
    EXPECT_EQ(n->Father(), a);
    EXPECT_EQ(n->ElderBrother(), b);
}

TEST_F(Note, ListsAnswerTheQuestionsOfASelection) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Node* c = Make("c", a);
    a->SetLong("OutlineDepth", 2);
    b->SetLong("OutlineDepth", 3);
    c->SetLong("OutlineDepth", 2);
    NodeVector list({a, b, c});
    // Each title ends with a carriage return, and tabs show the depth within the list: a at depth
    // 2 gets none, b at depth 3 gets one.
    EXPECT_EQ(list.TitleListUnicode(), "a\r\tb\rc\r");
    b->SetName("caf\xC3\xA9");
    EXPECT_EQ(list.TitleList(), "a\r\tcaf\x8E\rc\r"); // é is 0x8E in Mac Roman
    // -1 stands for "no common number", for differing values as well as for an empty list.
    EXPECT_EQ(list.SharedNumber("OutlineDepth"), -1);
    EXPECT_EQ(NodeVector({a, c}).SharedNumber("OutlineDepth"), 2);
    EXPECT_EQ(NodeVector().SharedNumber("OutlineDepth"), -1);
    a->SetBoolean("Flag", true);
    // 2 is the mixed answer: one note is true and the other is not.
    EXPECT_EQ(NodeVector({a, b}).SharedBoolean("Flag"), 2);
    EXPECT_FALSE(list.SameParent());
    // Empty lists do not all answer alike: they share a parent and count as agents and containers,
    // but not as only adornments.
    EXPECT_TRUE(NodeVector().SameParent());
    EXPECT_FALSE(NodeVector().OnlyAdornments());
    EXPECT_TRUE(NodeVector().AgentsAndContainers());
    EXPECT_THROW(list.at(3), std::out_of_range);

    NodeVector twice({a, b, a});
    // Removes both occurrences, not just the first.
    twice.Remove(a);
    EXPECT_EQ(twice, NodeVector({b}));
    twice.Insert(c);
    // Insert put c at the front, giving c, b. Append then skips b and c, which are already there,
    // and adds only a.
    EXPECT_EQ(twice.Append(NodeVector({b, a, c})), NodeVector({c, b, a}));

    model->GetAttribute("Width")->Changes(513);
    Forget();
    // Setting through the list reaches three notes but the view only once, with one entry per
    // note.
    list.Set("Width", "4");
    EXPECT_EQ(view.deliveries, 1);
    EXPECT_EQ(view.flags.size(), 3u);
    EXPECT_EQ(list.SharedValue("Width"), "4");
}

TEST_F(Note, NewestOrdersByCreationDate) {
    std::vector<Node*> notes;
    for (int i = 0; i < 5; ++i) {
        notes.push_back(Make("n", root));
        // Dates are set by hand, because notes made in quick succession could share one second.
        notes.back()->Set("Created", Value::ForDate(1000 + i));
    }
    NodeVector list(notes);
    EXPECT_EQ(list.Newest(2), NodeVector({notes[4], notes[3]}));
    // Asking for more notes than there are gives them all, and 0 means no limit. The last entry is
    // then the oldest, the one dated 1000.
    EXPECT_EQ(list.Newest(10).size(), 5);
    EXPECT_EQ(list.Newest(0).at(4), notes[0]);
    notes[2]->Set("Created", Value::ForDate(0));
    EXPECT_EQ(list.Newest(1).at(0), notes[2]); // without a date comes first
}

} // namespace

namespace {

// A note that takes every value it lacks from one prototype.
struct PrototypedNote : Node {
    // Open to the tests, which swap it to change where values come from.
    Node* prototype;
    PrototypedNote(Node* parent, Node* from) : Node("p", parent, nullptr, 0, 0), prototype(from) {}
    using Node::InheritFromPrototype;
    // Returns the prototype's own stored value, not a duplicate, and looks no further than one
    // level. Two notes with one prototype therefore get the same pointer, which the shared value
    // test below relies on.
    const Value* InheritFromPrototype(const Attribute* a) const override {
        return prototype && prototype->HasImmediate(a) ? prototype->DoGetImmediate(a) : nullptr;
    }
    Node* GetPrototype() const override { return prototype; }
};

TEST_F(Note, WritesOnlyTheOwnValuesThatSayMoreThanTheDefaultOrThePrototype) {
    Props* props = model->Attributes();
    props->CreateBasicAttribute("Count", "System", true, Value::kNumber);
    props->CreateBasicAttribute("Serial", "System", true, Value::kNumber)->BeSequential(true);
    props->CreateBasicAttribute("Secret", "System", true, Value::kString)->Hide(true);
    props->CreateBasicAttribute("Own", "System", true, Value::kNumber)->CanInherit(false);
    Node* prototype = Make("proto", root);
    prototype->SetLong("Count", 4);
    auto* n = new PrototypedNote(root, prototype);
    // True only if the note has its own stored value and that value is judged worth writing; a
    // note without one answers false before NeedToWrite is asked.
    auto written = [&](Node* note, const char* name) {
        const auto& values = note->Properties();
        const auto it = values.find(note->GetAttribute(name));
        return it != values.end() && note->NeedToWrite(*it);
    };
    n->SetLong("Count", 4);
    EXPECT_FALSE(written(n, "Count")); // the prototype's value
    n->SetLong("Count", 5);
    EXPECT_TRUE(written(n, "Count"));
    // Zero would normally be dropped as the default. A sequential value and one that cannot be
    // inherited are written all the same.
    n->SetLong("Serial", 0);
    n->SetLong("Own", 0);
    n->Set("Secret", "x");
    EXPECT_TRUE(written(n, "Serial"));
    EXPECT_TRUE(written(n, "Own"));
    EXPECT_FALSE(written(n, "Secret"));
    props->CreateBasicAttribute("Due", "System", true, Value::kDate);
    n->Set("Due", Value::ForDate(SInt64(0)));
    EXPECT_TRUE(written(n, "Due")); // a date even when it is the default
    Node* plain = Make("plain", root);
    // With no prototype the comparison is against the attribute's default, so 0 is dropped and 1
    // is written.
    plain->SetLong("Count", 0);
    EXPECT_FALSE(written(plain, "Count")); // the default
    plain->SetLong("Count", 1);
    EXPECT_TRUE(written(plain, "Count"));
}

TEST_F(Note, ListsShareAColourOrAnInheritedValue) {
    Node* red = Make("red", root);
    Node* blue = Make("blue", root);
    red->Set("Color", Value::ForColor(PColor(0xFFFF, 0, 0)));
    blue->Set("Color", Value::ForColor(PColor(0, 0, 0xFFFF)));
    // The answer both for an empty list and for notes that disagree, so a caller cannot tell the
    // two apart.
    const PColor grey(32768, 32768, 32768);
    EXPECT_EQ(NodeVector().SharedColor("Color"), grey);
    EXPECT_EQ(NodeVector({red, blue}).SharedColor("Color"), grey);
    EXPECT_EQ(NodeVector({red, red}).SharedColor("Color"), PColor(0xFFFF, 0, 0));

    model->Attributes()->CreateBasicAttribute("Count", "System", true, Value::kNumber);
    Node* prototype = Make("proto", root);
    prototype->SetLong("Count", 7);
    auto* a = new PrototypedNote(root, prototype);
    auto* b = new PrototypedNote(root, prototype);
    // Starts with leftover text to show that a failed call empties the string instead of leaving
    // it.
    std::string text = "stale";
    EXPECT_FALSE(NodeVector().GetCommonInheritedValueAsString("Count", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(NodeVector({a, b}).GetCommonInheritedValueAsString("Count", text));
    EXPECT_EQ(text, "7");
    Node* twin = Make("twin", root);
    twin->SetLong("Count", 7);
    // Both prototypes now say 7, but in separate values. Sharing is judged by the value object,
    // not by its text, so the answer turns false.
    b->prototype = twin; // an equal value, but not the same one
    EXPECT_FALSE(NodeVector({a, b}).GetCommonInheritedValueAsString("Count", text));
    // Here one note has no prototype to inherit from.
    EXPECT_FALSE(NodeVector({a, red}).GetCommonInheritedValueAsString("Count", text));
}

TEST_F(Note, AMoveRequestIsPostedAsAnUndoableAction) {
    Node* a = Make("a", root);
    Node* b = Make("b", root);
    Node* n = Make("n", a);
    // Both forms refuse a missing parent with an exception, unlike DoMoveToInternal, which does
    // nothing.
    EXPECT_THROW(n->MoveTo(nullptr, 1.0, 1.0, false, false, NodeVector()), LException);
    EXPECT_THROW(n->MoveTo(nullptr, nullptr, false, false, NodeVector()), LException);
    n->MoveTo(b, 3.3, 7.7, false, false, NodeVector());
    EXPECT_EQ(n->Father(), b);
    EXPECT_EQ(n->GetDouble("Xpos"), 3.5);
    doc.Undoer()->UndoAction();
    EXPECT_EQ(n->Father(), a);
    doc.Undoer()->RedoAction();
    EXPECT_EQ(n->Father(), b);

    Node* m = Make("m", b);
    m->MoveTo(b, n, false, false, NodeVector()); // already after n: nothing is posted
    // Undoes n's move. Had the pointless move of m been posted, it would have been undone instead
    // and n would still be under b.
    doc.Undoer()->UndoAction();
    EXPECT_EQ(n->Father(), a);
    EXPECT_EQ(m->ElderBrother(), nullptr);
    // Without an elder the note becomes the first child, ahead of a and b.
    m->MoveTo(root, nullptr, false, false, NodeVector());
    EXPECT_EQ(m->Father(), root);
    EXPECT_EQ(root->Son(), m);

    doc.readOnly = true;
    // In a read-only document the request is ignored without an exception.
    m->MoveTo(b, nullptr, false, false, NodeVector());
    EXPECT_EQ(m->Father(), root);
}

} // namespace

// A pasted outline can nest notes far deeper than the stack would allow a recursive teardown;
// destroying such a tree, or a wide one, leaves every note unindexed.
TEST_F(Note, ATreeOfAnyDepthOrWidthCanBeDestroyed) {
    constexpr int kCount = 6000;
    // The first round nests each note in the one before, 6000 levels below the top; the second
    // puts them all directly under the top.
    for (bool deep : {true, false}) {
        Node* top = Make("top", root);
        Node* parent = top;
        for (int i = 0; i < kCount; ++i) {
            Node* n = Node::Create("n", parent, nullptr, 0, 0);
            parent = deep ? n : top;
        }
        const int before = model->CellCount();
        delete top;
        // The extra one is the top itself, which the count taken before the deletion includes.
        EXPECT_EQ(model->CellCount(), before - kCount - 1);
        // Deleting a note also unlinks it from its father, so the next round starts with an empty
        // root.
        EXPECT_EQ(root->Son(), nullptr);
    }
}
