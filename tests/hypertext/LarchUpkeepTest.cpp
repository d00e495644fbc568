#include "actions/BundleDeleteAction.h"
#include "actions/ChangeAttributeAction.h"
#include "actions/EditAttributeAction.h"
#include "document/HypertextDoc.h"
#include "language/Agent.h"
#include "language/Lynx.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkRecord.h"
#include "model/NodeVector.h"
#include "support/ConcreteFixture.h"
#include "toolbox/sys/Clock.h"
#include "views/Changeable.h"

#include <algorithm>
#include <functional>
#include <map>

TEST_F(ConcreteTest, OutlineOrderNumbersEveryNoteInPreorderFromTheRoot) {
    CNode* a = Make("A");
    CNode* a1 = Make("A1", a);
    CNode* b = Make("B");
    larch.UpdateOutlineOrder();
    EXPECT_EQ(root->GetOutlineOrder(), 0u);
    EXPECT_EQ(a->GetOutlineOrder(), 1u);
    EXPECT_EQ(a1->GetOutlineOrder(), 2u);
    EXPECT_EQ(b->GetOutlineOrder(), 3u);
}

// The notes are numbered again only once the tree has changed shape: by a move, a new or a
// removed note, or children put in another order.
TEST_F(ConcreteTest, OutlineOrderFollowsEveryChangeOfTheTreesShape) {
    CNode* a = Make("A");
    CNode* b = Make("B");
    CNode* c = Make("C");
    const auto order = [&] {
        larch.UpdateOutlineOrder();
        return std::vector<unsigned long>{a->GetOutlineOrder(), b->GetOutlineOrder(),
                                          c->GetOutlineOrder()};
    };
    EXPECT_EQ(order(), (std::vector<unsigned long>{1, 2, 3}));
    // Unchanged, the numbers stand as they are.
    a->SetOutlineOrder(99);
    EXPECT_EQ(order(), (std::vector<unsigned long>{99, 2, 3}));
    a->AddElderBrother(c);
    EXPECT_EQ(order(), (std::vector<unsigned long>{2, 3, 1}));
    root->ArrangeChildren([](std::vector<Tree*>& sons) { std::reverse(sons.begin(), sons.end()); });
    EXPECT_EQ(order(), (std::vector<unsigned long>{2, 1, 3}));
    b->AddSon(a);
    EXPECT_EQ(order(), (std::vector<unsigned long>{2, 1, 3}));
    CNode* d = Make("D", b);
    EXPECT_EQ(order(), (std::vector<unsigned long>{2, 1, 4}));
    EXPECT_EQ(d->GetOutlineOrder(), 3u);
}

// Sorting reaches containers at every depth; retyping the sort key sorts the document again,
// and so does undoing it.
TEST_F(ConcreteTest, RetypingASortKeySortsEveryContainerAgain) {
    Attribute* rank =
        larch.Attributes()->CreateBasicAttribute("Label", "User", true, Attribute::kStringType);
    CNode* outer = Make("outer");
    CNode* inner = Make("inner", outer);
    for (CNode* box : {outer, inner}) {
        box->Set("Sort", std::string("Label"));
        for (const char* label : {"9", "10", "100"})
            Make(label, box)->Set("Label", std::string(label));
    }
    larch.Sort();
    EXPECT_EQ(Names(inner), (std::vector<std::string>{"10", "100", "9"}));
    EditAttributeAction retype(&larch, rank, "Label", Attribute::kNumberType, false, "");
    retype.Redo();
    EXPECT_EQ(Names(inner), (std::vector<std::string>{"9", "10", "100"}));
    EXPECT_EQ(Names(outer), (std::vector<std::string>{"inner", "9", "10", "100"}));
    retype.Undo();
    EXPECT_EQ(Names(inner), (std::vector<std::string>{"10", "100", "9"}));
}

// Repairs after reading

TEST_F(ConcreteTest, CheckRenumbersTheLaterOfTwoNotesWithOneIdentity) {
    CNode* a = Make("A");
    CNode* b = Make("B", a);
    CNode* c = Make("C");
    for (CNode* n : {a, b, c})
        n->SetID(500 + (n == c), "reader");
    AliasNode* alias = AliasNode::CreateFor(b);
    ASSERT_NE(alias, nullptr);
    ASSERT_EQ(alias->GetUnsignedLong("Alias"), 500u);
    LinkRecord record;
    record.mSource = a;
    record.mDest = b;
    record.mName = "see";
    Link* link = larch.CreateLink(record);

    larch.Check();
    EXPECT_EQ(a->GetFablegroveID(), 500u);
    EXPECT_EQ(c->GetFablegroveID(), 501u);
    const unsigned long renumbered = b->GetFablegroveID();
    EXPECT_GT(renumbered, 501u);
    EXPECT_EQ(b->GetUnsignedLong("ID"), renumbered);
    EXPECT_EQ(larch.FindNode(renumbered), b);
    // The alias follows its original, so a saved file still joins them.
    EXPECT_EQ(alias->GetUnsignedLong("Alias"), renumbered);
    EXPECT_EQ(alias->Original(), b);
    EXPECT_EQ(link->SourceNode(), a);
    EXPECT_EQ(link->DestNode(), b);
    EXPECT_EQ(a->OutboundLinks().size(), 1u);
}

TEST_F(ConcreteTest, FixIDAnswersANewLargerNumber) {
    CNode* a = Make("A");
    const unsigned long old = a->GetFablegroveID();
    const unsigned long fresh = larch.FixID(a);
    EXPECT_GT(fresh, old);
    EXPECT_EQ(a->GetFablegroveID(), fresh);
    EXPECT_EQ(larch.FixID(nullptr), 0u);
}

TEST_F(ConcreteTest, AfterCheckPlaceAndIdentityAreNotInherited) {
    for (const char* name : {"Xpos", "Ypos", "ID", "Creator", "Created"})
        larch.GetAttribute(name)->CanInherit(true);
    CNode* prototype = Make("prototype", nullptr, 40, 30);
    prototype->Set("Colour", std::string("red"));
    CNode* instance = Make("instance");
    instance->SetPrototype(prototype, false);
    instance->Remove("Xpos");
    ASSERT_EQ(instance->GetDouble("Xpos"), 40);

    larch.Check();
    for (const char* name : {"Xpos", "Ypos", "ID", "Creator", "Created"})
        EXPECT_FALSE(larch.GetAttribute(name)->CanInherit()) << name;
    EXPECT_EQ(instance->GetDouble("Xpos"), 0);
    EXPECT_EQ(instance->GetString("Colour"), "red");
    larch.CantInherit("NoSuchAttribute");
}

// Deliveries

namespace {

// Lists the entries of a change set without taking part in the delivery.
struct EntryLister : Changeable {
    std::map<const Node*, unsigned long> entries;
    bool IgnoringChanges() override { return false; }
    void RefreshLayout(const Node*) override {}
    void Update(const Node*) override {}
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override {
        entries[note] = flags;
        return false;
    }
    bool IsLayoutNeeded(const Node*, unsigned long) override { return false; }
};

std::map<const Node*, unsigned long> Entries(const Change& change) {
    EntryLister lister;
    Change copy(change);
    copy.ExecuteFor(&lister);
    return lister.entries;
}

// Two containers sorted by name, the first out of order and the second in order, made
// without a delivery.
struct Delivering : ConcreteTest {
    HypertextDoc doc{nullptr};
    CNode* unsorted;
    CNode* sorted;
    CNode* b;
    CNode* a;

    Delivering() {
        larch.SetDocument(&doc);
        StIgnoreChanges quiet(&larch);
        unsorted = Make("unsorted");
        sorted = Make("sorted");
        b = Make("b", unsorted);
        a = Make("a", unsorted);
        Make("a", sorted);
        Make("b", sorted);
        for (CNode* box : {unsorted, sorted})
            box->Set("Sort", std::string("Name"));
    }
    ~Delivering() override { larch.SetDocument(nullptr); }
    bool Queued(const Node* n) { return doc.AgentList().contains(n); }
};

} // namespace

TEST_F(Delivering, SelectionIsQueuedForTheAgentsButSortsNothing) {
    larch.Changed(a, Node::kChangeSelection);
    EXPECT_TRUE(Queued(a));
    EXPECT_EQ(Names(unsorted), (std::vector<std::string>{"b", "a"}));
    // What the agents need not see again is not queued, nor does it sort.
    larch.Changed(b, Node::kChangeHidden);
    EXPECT_FALSE(Queued(b));
    EXPECT_EQ(Names(unsorted), (std::vector<std::string>{"b", "a"}));
    // A report for the whole document names no note.
    larch.Changed(nullptr, Node::kChangeDefinitions);
    EXPECT_FALSE(Queued(nullptr));
    EXPECT_EQ(Names(unsorted), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Delivering, ANameChangeSortsAndReportsOnlyReorderedContainers) {
    {
        StHoldChanges held(&larch);
        larch.AddChange(a, Node::kChangeNote);
        larch.UpdateSorting();
        const auto entries = Entries(*larch.Changes());
        EXPECT_EQ(entries.at(unsorted), Node::kChangeChildren);
        EXPECT_FALSE(entries.contains(sorted));
        EXPECT_EQ(entries.at(a), Node::kChangeNote);
    }
    EXPECT_EQ(Names(unsorted), (std::vector<std::string>{"a", "b"}));
    // Renaming delivers at once: the container sorts again, and the agents hear of it.
    a->SetName("c");
    EXPECT_EQ(Names(unsorted), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(Queued(a));
    EXPECT_TRUE(Queued(unsorted));
}

TEST_F(Delivering, ABatchQueuesWhenItEnds) {
    {
        StChanges batch(&larch);
        a->SetText("edited");
        EXPECT_FALSE(Queued(a));
    }
    EXPECT_TRUE(Queued(a));
}

TEST_F(Delivering, ANoteThatGoesLeavesTheAgentsWork) {
    CNode* doomed = Make("doomed", sorted);
    CNode* child = Make("child", doomed);
    larch.Changed(doomed, Node::kChangeText);
    larch.Changed(child, Node::kChangeText);
    ASSERT_TRUE(Queued(doomed) && Queued(child));
    delete doomed;
    EXPECT_FALSE(Queued(doomed));
    EXPECT_FALSE(Queued(child));
    EXPECT_TRUE(Queued(sorted));
}

// The document profile

namespace {

struct Profiled : ConcreteTest {
    Profiled() { toolbox::Clock::Freeze(100000, 0); }
    ~Profiled() override { toolbox::Clock::Thaw(); }
    // Notes of no words, up to the count with the root.
    void FillTo(int count) {
        while (larch.CellCount() < count)
            Make("x");
    }
    int Count(const std::string& word) { return larch.GetLynx()->Get(word); }
};

} // namespace

TEST_F(Profiled, LargeDocumentsRebuildAtMostOnceAMinute) {
    CNode* n = Make("n");
    n->SetText("first");
    FillTo(251);
    EXPECT_EQ(Count("first"), 1);
    n->SetText("second");
    toolbox::Clock::Advance(59 * 60);
    EXPECT_EQ(Count("second"), 0);
    EXPECT_EQ(Count("first"), 1);
    toolbox::Clock::Advance(60);
    EXPECT_EQ(Count("second"), 1);
    EXPECT_EQ(Count("first"), 0);

    delete larch.Root()->YoungestSon();
    ASSERT_EQ(larch.CellCount(), 250);
    n->SetText("third");
    EXPECT_EQ(Count("third"), 1);
    n->SetText("fourth");
    EXPECT_EQ(Count("fourth"), 1);
}

TEST_F(Profiled, ALargeDocumentBuildsItsFirstProfileAtOnce) {
    Make("n")->SetText("word");
    FillTo(300);
    // However early in the run the first request comes.
    toolbox::Clock::Freeze(5, 0);
    EXPECT_EQ(Count("word"), 1);
}

TEST_F(Profiled, AliasesAndTheRootNeverCount) {
    CNode* n = Make("n");
    n->SetText("shared words");
    CNode* m = Make("m");
    m->SetText("shared");
    ASSERT_NE(AliasNode::CreateFor(n), nullptr);
    root->SetText("rooted words");
    EXPECT_EQ(Count("shared"), 2);
    EXPECT_EQ(Count("words"), 1);
    EXPECT_EQ(Count("rooted"), 0);
    Hypertext plain(nullptr);
    EXPECT_EQ(plain.GetLynx(), nullptr);
}

// Sorting upkeep that looks only where a change can move a note

namespace {

// Ten thousand notes in a 10-way tree, every container sorted by name, made without a
// delivery; two of them can inherit from a prototype, and one has an alias elsewhere.
struct WideSorted : ConcreteTest {
    std::vector<CNode*> notes;
    CNode* prototype;
    AliasNode* alias;

    WideSorted() {
        StIgnoreChanges quiet(&larch);
        std::vector<Node*> parents{root};
        for (int i = 0; i < 10000; ++i) {
            Node* parent = parents[std::size_t(i / 10)];
            CNode* n = Make(("n" + std::to_string(100000 + i)).c_str(), parent);
            n->Set("Sort", std::string("Name"));
            notes.push_back(n);
            parents.push_back(n);
        }
        root->Set("Sort", std::string("Name"));
        prototype = Make("zz prototype");
        alias = AliasNode::CreateFor(notes[500], notes[4], nullptr, 0, 0, false);
        larch.Sort();
    }
};

} // namespace

TEST_F(WideSorted, OneUnbatchedChangeVisitsItsOwnContainersNotTheDocument) {
    struct Case {
        const char* change;
        std::function<void()> make;
        // The note that moves among its siblings, and its place after the change.
        const Node* moved;
        std::size_t place;
    };
    CNode* deep = notes[5000];
    ChangeAttributeAction change(notes[6009], "Name", "a changed");
    const Case cases[] = {
        {"rename", [&] { deep->SetName("a first"); }, deep, 0},
        {"rename the original", [&] { notes[500]->SetName("a too"); }, alias, 0},
        {"set a value", [&] { deep->Set("Colour", std::string("blue")); }, deep, 0},
        // As the attribute table and the value editor change a value, and as their undo does.
        {"change a value", [&] { change.Redo(); }, notes[6009], 0},
        {"undo the change", [&] { change.Undo(); }, notes[6009], 9},
        {"move", [&] { notes[9999]->DoMoveTo(notes[3], nullptr); }, notes[9999], 10},
        {"edit the text", [&] { deep->SetText("new words"); }, deep, 0},
    };
    for (const Case& c : cases) {
        const unsigned long before = larch.SortingVisits();
        c.make();
        // The note, the containers above it, and those of the notes standing for it.
        EXPECT_LT(larch.SortingVisits() - before, 30u) << c.change;
        std::size_t place = 0;
        for (const Node* n = c.moved->Father()->Son(); n && n != c.moved; n = n->Brother())
            ++place;
        EXPECT_EQ(place, c.place) << c.change;
    }
    EXPECT_EQ(alias->Father(), notes[4]);
}

TEST_F(WideSorted, AChangeThatCanReachAnyNoteSortsEveryContainer) {
    // Instances of a prototype sort as their inherited values change.
    Node* box = notes[1];
    CNode* first = notes[20];
    CNode* second = notes[21];
    box->Set("Sort", std::string("Colour"));
    box->Set("SortAlso", std::string("Name"));
    for (Node* n = box->Son(); n; n = n->Brother())
        if (n != first && n != second)
            n->Set("Colour", std::string("m"));
    prototype->Set("Colour", std::string("z"));
    for (CNode* n : {first, second})
        n->SetPrototype(prototype, false);
    ASSERT_EQ(first->GetString("Colour"), "z");
    auto firstTwo = [&] {
        const std::vector<std::string> names = Names(box);
        return names[0] + "," + names[1];
    };
    EXPECT_EQ(firstTwo(), "n100022,n100023");
    {
        // As an edit of the value reports it.
        StChanges edit(&larch);
        prototype->Set("Colour", std::string("a"));
        prototype->Changed(Node::kChangeNote);
    }
    EXPECT_EQ(firstTwo(), "n100020,n100021");
    // As a change of the prototype's value through the value editor reports it, and its undo.
    ChangeAttributeAction change(prototype, "Colour", "zz");
    change.Redo();
    EXPECT_EQ(firstTwo(), "n100022,n100023");
    change.Undo();
    EXPECT_EQ(firstTwo(), "n100020,n100021");
    // A change of a container's sort key sorts its children anew.
    ChangeAttributeAction backward(box, "SortBackward", "true");
    backward.Redo();
    const std::vector<std::string> reversed = Names(box);
    EXPECT_EQ(reversed[reversed.size() - 2] + "," + reversed.back(), "n100020,n100021");
    backward.Undo();
    EXPECT_EQ(firstTwo(), "n100020,n100021");

    // A report for the whole document.
    const unsigned long visits = larch.SortingVisits();
    larch.Changed(nullptr, Node::kChangeDefinitions);
    EXPECT_GE(larch.SortingVisits() - visits, 10000u);
}

TEST_F(WideSorted, ABatchOfNewNotesSortsEachContainerItFillsOnceAndPassesTheNewLeavesBy) {
    Node* box = notes[2];
    Node* chain = notes[3];
    const unsigned long before = larch.SortingVisits();
    {
        StChanges batch(&larch);
        for (int i = 0; i < 2000; ++i)
            Make(("m" + std::to_string(5000 - i)).c_str(), box);
        // A chain of single children, each a container of one, and two notes at its end.
        for (int i = 0; i < 300; ++i)
            chain = Make(("c" + std::to_string(i)).c_str(), chain);
        chain->Set("Sort", std::string("Name"));
        Make("zz", chain);
        Make("aa", chain);
    }
    // The filled containers and those above them, not each of the new notes.
    EXPECT_LT(larch.SortingVisits() - before, 30u);
    const std::vector<std::string> names = Names(box);
    EXPECT_EQ(names.size(), 2010u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(Names(chain), (std::vector<std::string>{"aa", "zz"}));
}

namespace {

// A thousand notes in a 10-way tree, each container's children in reverse order of name, and
// no note holding "Sort".
struct Unsorted : ConcreteTest {
    std::vector<CNode*> notes;

    Unsorted() {
        StIgnoreChanges quiet(&larch);
        std::vector<Node*> parents{root};
        for (int i = 0; i < 1110; ++i) {
            notes.push_back(Make(("n" + std::to_string(9999 - i)).c_str(), parents[i / 10]));
            parents.push_back(notes.back());
        }
    }
};

} // namespace

TEST_F(Unsorted, ATenthDeletedUndoneAndDoneAgainLooksAtNoContainer) {
    NodeVector selection;
    for (std::size_t i = 3; i < notes.size(); i += 10)
        selection.Add(notes[i]);
    const std::vector<std::string> top = Names(root);
    const std::vector<std::string> inner = Names(notes[0]);
    const unsigned long before = larch.SortingVisits();
    {
        BundleDeleteAction deletion(selection);
        deletion.Redo();
        deletion.Undo();
        EXPECT_EQ(Names(root), top);
        EXPECT_EQ(Names(notes[0]), inner);
        deletion.Redo();
        deletion.Undo();
    }
    notes[5]->SetName("a renamed");
    EXPECT_EQ(larch.SortingVisits(), before);
    EXPECT_EQ(Names(notes[0]).front(), "n9989");
}

// However a container comes to sort, it sorts at the change; once no note can, changes
// sort nothing again.
TEST_F(Unsorted, SortingStartsWhenANoteCanSortAndStopsWhenNoneCan) {
    Props* props = larch.Attributes();
    CNode* box = notes[1];
    CNode* prototype = Make("prototype");
    struct Case {
        const char* how;
        std::function<void()> gain;
        std::function<void()> lose;
    };
    const Case cases[] = {
        {"its own", [&] { box->Set("Sort", std::string("Name")); }, [&] { box->Remove("Sort"); }},
        {"through a prototype",
         [&] {
             prototype->Set("Sort", std::string("Name"));
             box->SetPrototype(prototype, false);
         },
         [&] { prototype->Remove("Sort"); }},
        {"through the default", [&] { props->SetDefault("Sort", "Name"); },
         [&] { props->SetDefault("Sort", ""); }},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> unsorted = Names(box);
        ASSERT_FALSE(std::is_sorted(unsorted.begin(), unsorted.end())) << c.how;
        c.gain();
        // A change below the container sorts it.
        box->Son()->SetName("n0");
        std::vector<std::string> names = Names(box);
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << c.how;
        c.lose();
        std::reverse(names.begin(), names.end());
        box->ArrangeChildren(
            [](std::vector<Tree*>& sons) { std::reverse(sons.begin(), sons.end()); });
        const unsigned long before = larch.SortingVisits();
        box->Son()->SetName("zz");
        box->SetName("box");
        EXPECT_EQ(larch.SortingVisits(), before) << c.how;
        names.front() = "zz";
        EXPECT_EQ(Names(box), names) << c.how;
    }
}

// An agent sorts its aliases by their originals' outline order with no "Sort" held anywhere.
TEST_F(ConcreteTest, AnAgentSortsWithNoNoteHoldingSort) {
    CNode* shelf = Make("shelf");
    CNode* kiwi = Make("kiwi", shelf);
    CNode* fig = Make("fig", shelf);
    for (CNode* n : {kiwi, fig})
        n->Set("Colour", std::string("picked"));
    larch.UpdateOutlineOrder();
    Agent* agent = Agent::Create("agent", root, root->YoungestSon(), 0, 0, true);
    agent->Set("AgentQuery", std::string("$Colour==\"picked\""));
    agent->Set("CleanupAction", std::string("none"));
    NodeVector unused;
    agent->Do(unused, true);
    auto originals = [&] {
        std::vector<std::string> names;
        for (Node* child = agent->Son(); child; child = child->Brother())
            names.push_back(child->Original()->Name());
        return names;
    };
    ASSERT_EQ(originals(), (std::vector<std::string>{"kiwi", "fig"}));
    ASSERT_TRUE(larch.GetAttribute("Sort")->HeldByNone());
    fig->DoMoveTo(shelf, nullptr);
    ASSERT_EQ(Names(shelf), (std::vector<std::string>{"fig", "kiwi"}));
    // Numbered again, the originals' change reaches the agent through their aliases.
    larch.UpdateOutlineOrder();
    fig->SetText("moved");
    EXPECT_EQ(originals(), (std::vector<std::string>{"fig", "kiwi"}));
}
