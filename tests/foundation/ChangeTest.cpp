#include "foundation/Change.h"

#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "support/ChangeDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

namespace {

const Node* const a = FakeNote(1);
const Node* const b = FakeNote(2);
const Node* const c = FakeNote(3);

std::set<const Node*> NotesOf(Change& change) {
    std::unordered_set<const Node*> notes;
    change.AddChangedNodesTo(notes);
    return {notes.begin(), notes.end()};
}

TEST(Change, MergesReportsPerNote) {
    Change change;
    change.Add(a, 1);
    change.Add(a, 4);
    change.Add(nullptr, 2);
    EXPECT_EQ(NotesOf(change), (std::set<const Node*>{nullptr, a}));
    EXPECT_TRUE(change.HasChange(4));
    EXPECT_FALSE(change.HasChange(8));
    change.Remove(a);
    change.Remove(nullptr); // a null note removes nothing
    EXPECT_EQ(NotesOf(change), (std::set<const Node*>{nullptr}));
    change.Clear();
    EXPECT_TRUE(change.empty());
}

TEST(Change, OnlyFlagsBeyondSelectionModifyTheDocument) {
    struct Case {
        unsigned long flags;
        bool modified;
    } cases[] = {{16, false}, {16 | 1, true}, {0, false}, {64, true}, {512, true}};
    for (const Case& k : cases) {
        Change change;
        change.Add(a, k.flags);
        EXPECT_EQ(change.IsModified(), k.modified) << k.flags;
    }
    Change both;
    both.Add(a, 16);
    both.Add(b, 2);
    EXPECT_TRUE(both.IsModified());
}

TEST(Change, AgentsSkipChangesTheyHaveSeen) {
    Change change;
    change.Add(a, 64);
    change.Add(b, 64 | 1);
    EXPECT_EQ(NotesOf(change), (std::set<const Node*>{b}));
    change.Disable();
    EXPECT_TRUE(NotesOf(change).empty());
}

TEST(Change, DisabledRecordsNothingAndAssignmentKeepsTheTargetsSwitch) {
    Change change;
    change.Disable();
    change.Add(a, 1);
    Change other;
    other.Add(b, 2);
    change.Add(other);
    EXPECT_TRUE(change.empty());

    other.Hold(true);
    change = other;
    EXPECT_FALSE(change.Enabled());
    EXPECT_TRUE(change.Holding());
    EXPECT_TRUE(change.HasChange(2));

    Change copy(change);
    EXPECT_FALSE(copy.Enabled());
    change.Enable(1);
    EXPECT_TRUE(change.Enabled());
}

TEST(Change, MergingTakesWholeDocumentEntriesToo) {
    Change into;
    into.Add(a, 1);
    Change other;
    other.Add(nullptr, 32);
    other.Add(a, 2);
    other.Add(b, 4);
    into.Add(other);
    EXPECT_EQ(NotesOf(into), (std::set<const Node*>{nullptr, a, b}));
    EXPECT_TRUE(into.HasChange(32));
}

TEST(Change, ABatchOfManyNotesKeepsEachOnesFlagsThroughRemovalsAndClearing) {
    // Adjacent addresses, as notes allocated one after another have, crowd the table.
    std::vector<char> storage(3000);
    auto note = [&](std::size_t i) { return reinterpret_cast<const Node*>(&storage[i]); };
    Change change;
    change.Add(nullptr, 1u << 20);
    for (std::size_t i = 0; i < storage.size(); ++i) {
        change.Add(note(i), i);
        change.Add(note(i), 1u << 21);
    }
    // Removed from the middle of runs, from both ends and the last added.
    for (std::size_t i = storage.size(); i-- > 0;)
        if (i % 3 == 0 || i == storage.size() - 1)
            change.Remove(note(i));
    change.Remove(note(0)); // already gone
    std::map<const Node*, unsigned long> expected{{nullptr, 1u << 20}};
    for (std::size_t i = 0; i + 1 < storage.size(); ++i)
        if (i % 3 != 0)
            expected[note(i)] = i | (1u << 21);
    std::map<const Node*, unsigned long> found;
    for (const auto& [n, flags] : change.Entries())
        EXPECT_TRUE(found.emplace(n, flags).second) << "listed twice";
    EXPECT_EQ(found, expected);
    // Reports for a note still there merge into its entry.
    change.Add(note(1), 1u << 22);
    Change copy(change);
    EXPECT_EQ(copy.Entries().size(), expected.size());
    EXPECT_TRUE(copy.HasChange(1u << 22));

    change.Clear();
    EXPECT_TRUE(change.empty());
    change.Add(note(5), 1);
    ASSERT_EQ(change.Entries().size(), 1u);
    EXPECT_EQ(change.Entries()[0].first, note(5));
}

TEST(Change, ReportsAgainInAnyOrderMergeIntoOneEntryEach) {
    // Each note once and with every flag reported for it, however the reports come: in a
    // row, between a parent's, again in the order of the entries (whole or from the middle,
    // after removals), backwards, two walks at once, and after the set was copied or
    // cleared.
    std::vector<char> storage(600);
    auto note = [&](std::size_t i) { return reinterpret_cast<const Node*>(&storage[i]); };
    const Node* parent = note(storage.size() - 1);
    Change change;
    std::map<const Node*, unsigned long> expected;
    auto add = [&](const Node* n, unsigned long flags) {
        change.Add(n, flags);
        expected[n] |= flags;
    };
    auto check = [&](const char* step) {
        std::map<const Node*, unsigned long> found;
        for (const auto& [n, flags] : change.Entries())
            EXPECT_TRUE(found.emplace(n, flags).second) << step << ": listed twice";
        EXPECT_EQ(found, expected) << step;
    };
    const std::size_t count = storage.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        add(note(i), 1);
        add(parent, 2);
        add(note(i), 4);
    }
    check("between a parent's");
    for (std::size_t i = 0; i < count; ++i)
        add(note(i), 8);
    check("again in order");
    for (std::size_t i = 0; i < count; i += 7) {
        change.Remove(note(i));
        expected.erase(note(i));
    }
    for (std::size_t i = count / 2; i < count; ++i)
        add(note(i), 16);
    add(nullptr, 32);
    for (std::size_t i = 0; i < count; ++i)
        add(note(i), 64);
    check("after removals");
    for (std::size_t i = count; i-- > 0;)
        add(note(i), 128);
    check("backwards");
    // Two walks at once, from both ends towards the middle, each note between its
    // neighbours' reports, as a chain of parents reports walking up it.
    for (std::size_t i = 0; i < count; ++i) {
        add(note(i), 2048);
        add(note(count - 1 - i), 4096);
        add(note(i + 1 < count ? i + 1 : 0), 8192);
        add(note(i), 16384);
    }
    check("two walks");
    Change copy(change);
    std::swap(copy, change);
    for (std::size_t i = 0; i < count; i += 2)
        add(note(i), 256);
    check("copied");
    change.Clear();
    expected.clear();
    for (std::size_t i = count; i-- > 0;)
        add(note(i), 512);
    add(note(0), 1024);
    check("cleared");
}

// A set that marks its notes beside one that finds them through its table, told the same:
// both must list the same notes, with the same flags, in the same order.
struct Twin {
    Change marked;
    Change table;
    Twin() { marked.MarkNotes(); }
    void Add(const Node* n, unsigned long flags) {
        marked.Add(n, flags);
        table.Add(n, flags);
    }
    void Remove(const Node* n) {
        marked.Remove(n);
        table.Remove(n);
    }
    void Clear() {
        marked.Clear();
        table.Clear();
    }
    void Take(Twin& other) {
        marked.Take(other.marked);
        table.Take(other.table);
    }
    void Expect(const char* step) const {
        EXPECT_EQ(marked.Entries(), table.Entries()) << step;
    }
};

// Live notes, which a set that marks reads and writes.
struct MarkedNotes : ::testing::Test {
    Hypertext model{nullptr};
    std::vector<const Node*> n;
    void SetUp() override {
        StIgnoreChanges quiet(&model);
        for (int i = 0; i < 32; ++i)
            n.push_back(Node::Create("note", model.Root(), nullptr, i, 0));
    }
    // Reports the notes from `from` up to `to`, not including it (down to it, when it is
    // smaller), every `step`th.
    void Report(Twin& set, int from, int to, unsigned long flags, int step = 1) {
        for (int i = from; from < to ? i < to : i > to; i += from < to ? step : -step)
            set.Add(n[i], flags);
    }
};

TEST_F(MarkedNotes, TwoSetsSharingNotesEachListWhatATableWould) {
    Twin first;
    Twin second;
    Report(first, 0, 20, 1);
    // The second takes the marks of notes 10 to 19: the first must still find them.
    Report(second, 10, 32, 2);
    Report(first, 31, -1, 4);
    Report(second, 0, 32, 8, 3);
    first.Remove(n[12]);
    second.Remove(n[25]);
    second.Remove(n[11]);
    for (int i = 0; i < 32; i += 2) {
        first.Add(n[i], 16);
        second.Add(n[i], 32);
    }
    first.Expect("first");
    second.Expect("second");
    // Cleared, the first marks again and takes the marks back from the second.
    first.Clear();
    Report(first, 0, 32, 64, 2);
    for (int i = 31; i >= 0; --i) {
        second.Add(n[i], 128);
        first.Add(n[i], 256);
    }
    second.Remove(n[0]);
    first.Remove(n[30]);
    first.Expect("first, cleared");
    second.Expect("second, after the first took its marks");
}

TEST_F(MarkedNotes, AHandOverKeepsTheMarksForTheTakerAndTheGiverMarksAfresh) {
    Twin giver;
    Report(giver, 0, 20, 1);
    giver.Add(nullptr, 1);
    Twin taker;
    taker.Add(n[30], 1); // dropped by the hand-over
    taker.Take(giver);
    Report(taker, 19, -1, 2);
    taker.Add(nullptr, 2);
    taker.Remove(n[5]);
    taker.Expect("taker");
    giver.Expect("giver, emptied");
    EXPECT_TRUE(giver.marked.empty());
    Report(giver, 0, 25, 4);
    Report(taker, 0, 25, 8);
    giver.Expect("giver, filled again");
    taker.Expect("taker, after the giver took its marks");
}

TEST_F(MarkedNotes, CopiesListWhatTheOriginalWould) {
    Twin original;
    original.Add(nullptr, 1);
    Report(original, 0, 16, 1);
    original.Remove(n[3]);
    Change copy(original.marked);
    Change tableCopy(original.table);
    // Assigned over a set that marks, which goes on through a table until it is cleared.
    Twin assigned;
    assigned.Add(n[31], 1);
    assigned.Add(n[30], 1);
    assigned.marked = original.marked;
    assigned.table = original.table;
    for (int i = 0; i < 24; ++i) {
        original.Add(n[i], 2);
        copy.Add(n[i], 4);
        tableCopy.Add(n[i], 4);
        assigned.Add(n[23 - i], 8);
    }
    copy.Remove(n[7]);
    tableCopy.Remove(n[7]);
    assigned.Remove(n[0]);
    original.Expect("original");
    assigned.Expect("assigned");
    EXPECT_EQ(copy.Entries(), tableCopy.Entries());
    assigned.Clear();
    Report(assigned, 0, 32, 16, 3);
    assigned.Add(n[0], 32);
    assigned.Expect("assigned, cleared");
}

TEST_F(MarkedNotes, RemovalsFromAnywhereThenReports) {
    Twin set;
    for (int i = 0; i < 16; ++i)
        set.Add(n[i], 1ul << i);
    // From the middle (the last entry moves there), then the one moved, the first, the
    // last, one already gone and one never reported.
    for (const int i : {5, 15, 0, 14, 5, 20})
        set.Remove(n[i]);
    set.Expect("removed");
    Report(set, 0, 20, 1ul << 20);
    for (int i = 19; i >= 0; i -= 2)
        set.Remove(n[i]);
    Report(set, 0, 20, 1ul << 21);
    set.Expect("reported again");
}

TEST_F(MarkedNotes, AClearedSetBelievesNoneOfItsOldMarks) {
    Twin set;
    Report(set, 0, 16, 1);
    set.Clear();
    // Each old place now holds another note, or lies past the end.
    Report(set, 15, -1, 2, 2);
    Report(set, 0, 16, 4);
    set.Remove(n[2]);
    set.Expect("cleared");
}

TEST_F(MarkedNotes, TheWholeDocumentHasAnEntryOfItsOwn) {
    Twin set;
    set.Add(n[0], 1);
    set.Add(n[1], 1);
    set.Add(n[2], 1);
    set.Add(nullptr, 2);
    set.Remove(n[0]); // the entry for the whole document moves to the front
    set.Add(n[3], 1);
    set.Add(n[4], 1);
    set.Add(nullptr, 4);
    set.Remove(nullptr);
    set.Expect("moved");
    Twin taker;
    taker.Take(set);
    taker.Add(n[5], 1);
    taker.Add(n[6], 1);
    taker.Add(nullptr, 8);
    taker.Expect("handed over");
    taker.Clear();
    taker.Add(n[1], 1);
    taker.Add(n[2], 1);
    taker.Add(nullptr, 16);
    taker.Expect("cleared");
}

TEST_F(MarkedNotes, NoLaterSetBelievesTheMarksOfOneGone) {
    {
        Change gone;
        gone.MarkNotes();
        for (int i = 0; i < 3; ++i)
            gone.Add(n[i], 1);
    }
    // The sets made afterwards take every serial in turn, the one gone's among them; each
    // holds other notes at the places where the one gone left its marks.
    const std::vector<std::pair<const Node*, unsigned long>> expected{
        {n[20], 1}, {n[21], 2}, {n[22], 4}};
    for (int round = 0; round <= 0x10000; ++round) {
        Change set;
        set.MarkNotes();
        set.Add(n[20], 1);
        set.Add(n[21], 2);
        set.Add(n[22], 4);
        for (int i = 0; i < 3; ++i)
            set.Remove(n[i]);
        if (set.Entries() != expected) {
            ADD_FAILURE() << "round " << round;
            break;
        }
    }
}

struct Delivery : ::testing::Test {
    RecordingToolbar toolbar;
    RecordingView view;
    Change change;
};

TEST_F(Delivery, UpdatesTheFirstNoteInMapOrderOnce) {
    view.updateFor = {b, c};
    change.Add(c, 1);
    change.Add(b, 1);
    change.Add(a, 1);
    change.ExecuteFor(&view);
    EXPECT_EQ(view.calls, std::vector<std::string>{"update"});
    EXPECT_EQ(view.notes, std::vector<const Node*>{b});
    EXPECT_EQ(toolbar.told, std::vector<const Node*>{nullptr});
}

TEST_F(Delivery, ALayoutWinsOverUpdates) {
    view.updateFor = {a};
    view.layoutFor = {c};
    change.Add(a, 1);
    change.Add(c, 2);
    change.ExecuteFor(&view);
    EXPECT_EQ(view.calls, std::vector<std::string>{"layout"});
    EXPECT_EQ(view.notes, std::vector<const Node*>{c});
    EXPECT_EQ(toolbar.told, std::vector<const Node*>{c});
}

TEST_F(Delivery, TheWholeDocumentLaysEveryViewOut) {
    change.Add(nullptr, 1);
    change.Add(a, 0); // no flags: not asked about
    view.updateFor = {a};
    change.ExecuteFor(&view);
    EXPECT_EQ(view.calls, std::vector<std::string>{"layout"});
    EXPECT_EQ(view.notes, std::vector<const Node*>{nullptr});
    EXPECT_EQ(toolbar.told, std::vector<const Node*>{nullptr});
}

TEST_F(Delivery, NothingForAViewThatNeedsNothingOrADisabledChange) {
    change.Add(a, 1);
    change.ExecuteFor(&view);
    change.ExecuteFor(nullptr);
    view.updateFor = {a};
    change.Disable();
    change.ExecuteFor(&view);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(toolbar.told.empty());
}

// A document with open views, its model as the change holder.
struct Batching : ::testing::Test {
    HypertextDoc doc{nullptr};
    Hypertext* model = doc.GetHypertext();
    // The document's pending set reads the notes it is told of: they are its own.
    const Node* a = MakeNote();
    const Node* b = MakeNote();
    RecordingView first;
    RecordingView second;
    void SetUp() override {
        first.updateFor = second.updateFor = {a, b};
        doc.Views()->Add(&first);
        doc.Views()->Add(&second);
    }
    const Node* MakeNote() {
        StIgnoreChanges quiet(model);
        return Node::Create("note", model->Root(), nullptr, 0, 0);
    }
};

TEST_F(Batching, NestedBatchesDeliverOnceAtTheOutermost) {
    {
        StChanges outer(model);
        model->Changed(a, 1);
        {
            StChanges inner(model);
            model->Changed(a, 4);
            model->Changed(b, 1);
        }
        EXPECT_TRUE(first.calls.empty());
        EXPECT_TRUE(model->AccumulatingChanges());
        EXPECT_TRUE(model->Changes()->HasChange(4));
    }
    EXPECT_FALSE(model->AccumulatingChanges());
    EXPECT_EQ(first.calls, std::vector<std::string>{"update"});
    EXPECT_EQ(second.calls, std::vector<std::string>{"update"});
    EXPECT_TRUE(model->Changes()->empty());

    model->Changed(a, 1); // outside a batch: at once
    EXPECT_EQ(first.calls.size(), 2u);
}

TEST_F(Batching, HoldingGathersWithoutDelivering) {
    {
        StHoldChanges hold(model);
        model->Changed(a, 1);
    }
    EXPECT_TRUE(first.calls.empty());
    EXPECT_FALSE(model->AccumulatingChanges());
    EXPECT_TRUE(model->Changes()->HasChange(1));
    {
        StChanges batch(model);
        StHoldChanges hold(model);
    } // the held report goes out with the next delivery
    EXPECT_EQ(first.calls, std::vector<std::string>{"update"});
}

TEST_F(Batching, IgnoringDropsReportsUntilItEnds) {
    {
        StIgnoreChanges ignore(model);
        model->Changed(a, 1);
        { StIgnoreChanges again(model); }
        EXPECT_TRUE(model->IgnoringChanges());
        model->Changed(b, 1);
    }
    EXPECT_FALSE(model->IgnoringChanges());
    EXPECT_TRUE(model->Changes()->empty());
    EXPECT_TRUE(first.calls.empty());
    model->Changed(a, 1);
    EXPECT_EQ(first.calls, std::vector<std::string>{"update"});
}

TEST_F(Batching, ViewsClosedOrDeafDuringADeliveryAreSkipped) {
    RecordingView third;
    third.updateFor = {a};
    doc.Views()->Add(&third);
    second.ignoring = true;
    first.whileUpdating = [&] { doc.Views()->Remove(&third); };
    model->Changed(a, 1);
    EXPECT_EQ(first.calls.size(), 1u);
    EXPECT_TRUE(second.calls.empty());
    EXPECT_TRUE(third.calls.empty());
}

struct NoteWithHolder {
    ChangeHolder* holder;
    ChangeHolder* GetChangeHolder() const { return holder; }
};

TEST_F(Batching, GuardsOnANoteUseItsHolderAndNullGuardsDoNothing) {
    const NoteWithHolder note{model};
    const NoteWithHolder homeless{nullptr};
    const NoteWithHolder* none = nullptr;
    {
        StChanges batch(&note);
        StChanges nothing(none);
        StChanges alsoNothing(&homeless);
        StChanges noHolder(static_cast<ChangeHolder*>(nullptr));
        StHoldChanges noHold(nullptr);
        StIgnoreChanges noIgnore(nullptr);
        StIgnoreChanges nothingIgnored(none);
        model->Changed(a, 1);
        EXPECT_TRUE(first.calls.empty());
    }
    EXPECT_EQ(first.calls.size(), 1u);
    {
        StIgnoreChanges ignore(&note);
        model->Changed(a, 1);
    }
    EXPECT_EQ(first.calls.size(), 1u);
}

} // namespace
