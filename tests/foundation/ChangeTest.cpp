#include "foundation/Change.h"

#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"
#include "support/ChangeDoubles.h"

#include <gtest/gtest.h>

#include <map>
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
    RecordingView first;
    RecordingView second;
    void SetUp() override {
        first.updateFor = second.updateFor = {a, b};
        doc.Views()->Add(&first);
        doc.Views()->Add(&second);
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
