/*
 * Checks how changes reported to a Hypertext reach the views and the modified flag. Changed merges
 * a note's flags into a pending set, which goes to the views at once, or when the StChanges guard
 * ends if one is open. While views refresh, new reports are dropped, and the set is emptied once
 * the delivery has succeeded. The later tests cover a model without a document, two models
 * batching the same notes, and the ownership of the selection policy.
 */
#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Node.h"
#include "support/ChangeDoubles.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A note of the model, made without a report.
const Node* MakeNote(Hypertext* model) {
    // Keeps the creation out of the pending set and the modified flag, so the tests start with
    // nothing reported.
    StIgnoreChanges quiet(model);
    return Node::Create("note", model->Root(), nullptr, 0, 0);
}

struct HypertextChanges : ::testing::Test {
    HypertextDoc doc{nullptr};
    // The order of these members matters: the model comes from the document, and the notes below
    // are made in the model.
    Hypertext* model = doc.GetHypertext();
    const Node* a = MakeNote(model);
    const Node* b = MakeNote(model);
    RecordingView view;
    void SetUp() override {
        view.updateFor = {a, b};
        doc.Views()->Add(&view);
    }
};

TEST_F(HypertextChanges, SelectingAloneLeavesTheDocumentUnmodified) {
    model->Changed(a, 16);
    EXPECT_EQ(view.calls.size(), 1u);
    EXPECT_FALSE(model->IsModified());
    {
        StChanges batch(model);
        // Flag 16 alone did not modify the document above. Here it shares a batch with flag 1 on
        // another note, and that is enough to do so.
        model->Changed(a, 16);
        model->Changed(b, 1);
    }
    EXPECT_TRUE(model->IsModified());
    EXPECT_TRUE(doc.IsModified());
    // One call from the first report and one for the whole batch, though the batch held two
    // reports.
    EXPECT_EQ(view.calls.size(), 2u);
}

TEST_F(HypertextChanges, WhatViewsReportWhileRefreshingIsDropped) {
    int deliveries = 0;
    view.whileUpdating = [&] {
        ++deliveries;
        EXPECT_TRUE(model->IgnoringChanges());
        // Without the drop, this report would start a delivery inside the delivery and call this
        // function again.
        model->Changed(b, 1);
    };
    model->Changed(a, 1);
    EXPECT_EQ(deliveries, 1);
    EXPECT_FALSE(model->IgnoringChanges());
    EXPECT_TRUE(model->Changes()->empty());
}

TEST_F(HypertextChanges, AViewThatThrowsLeavesThePendingSetForTheNextDelivery) {
    view.whileUpdating = [] { throw std::runtime_error("view failed"); };
    EXPECT_THROW(model->Changed(a, 1), std::runtime_error);
    // The ignoring state has to end even when the exception passes through, or later reports would
    // be lost.
    EXPECT_FALSE(model->IgnoringChanges());
    EXPECT_TRUE(model->Changes()->HasChange(1));
    view.whileUpdating = nullptr;
    model->DoChanges();
    // The call that threw was recorded too, so the second delivery brings the count to two. It
    // needed no new report, since the flags were still pending.
    EXPECT_EQ(view.calls.size(), 2u);
    EXPECT_TRUE(model->Changes()->empty());
}

TEST_F(HypertextChanges, MergesAChangeSetAndDeliversIt) {
    Change other;
    // A change without a note: flag 2 on null reaches the view as a layout call.
    other.Add(nullptr, 2);
    model->Changed(other);
    EXPECT_EQ(view.calls, std::vector<std::string>{"layout"});
    EXPECT_TRUE(model->Changes()->empty());
}

TEST(Hypertext, WithoutADocumentReportsGoNowhere) {
    Hypertext model(nullptr);
    model.Changed(MakeNote(&model), 1);
    EXPECT_FALSE(model.IsModified());
    EXPECT_FALSE(model.HasView(nullptr));
    EXPECT_TRUE(model.Changes()->empty());
}

TEST(Hypertext, TwoDocumentsBatchingTheSameNotesListEachOnceInBoth) {
    HypertextDoc one(nullptr);
    HypertextDoc other(nullptr);
    Hypertext* first = one.GetHypertext();
    Hypertext* second = other.GetHypertext();
    const Node* x = MakeNote(first);
    const Node* y = MakeNote(first);
    const Node* z = MakeNote(first);
    using Entries = std::vector<std::pair<const Node*, unsigned long>>;
    for (int round = 0; round < 2; ++round) {
        // The second round comes after a delivery of each document's set.
        StChanges batchFirst(first);
        StChanges batchSecond(second);
        for (const Node* note : {x, y, z})
            first->Changed(note, 1);
        for (const Node* note : {y, z, x})
            second->Changed(note, 2);
        for (const Node* note : {x, z, y})
            first->Changed(note, 4);
        // The two models take turns with the same notes, so a place remembered for a note in one
        // set must not be used for the other.
        second->Changed(z, 8);
        second->Changed(y, 8);
        // Flags are combined by OR, 1 with 4 giving 5 and 2 with 8 giving 10. Entries keep the
        // order of first report, so the later x, z, y does not reorder the first set.
        EXPECT_EQ(first->Changes()->Entries(), (Entries{{x, 5}, {y, 5}, {z, 5}})) << round;
        EXPECT_EQ(second->Changes()->Entries(), (Entries{{y, 10}, {z, 10}, {x, 2}})) << round;
    }
    EXPECT_TRUE(first->Changes()->empty());
    EXPECT_TRUE(second->Changes()->empty());
}

TEST(Hypertext, ReplacingTheSelectionPolicyDeletesTheOldOne) {
    struct Counted : SelectionPolicy {
        int* alive;
        Counted(Hypertext* h, int* n) : SelectionPolicy(h), alive(n) { ++*alive; }
        ~Counted() override { --*alive; }
    };
    int alive = 0;
    HypertextDoc doc(nullptr);
    Hypertext* model = doc.GetHypertext();
    auto* first = new Counted(model, &alive);
    model->SetSelectionPolicy(first);
    model->SetSelectionPolicy(first); // the same one again: kept
    EXPECT_EQ(alive, 1);
    // The new policy is counted before the old one is deleted, so the count goes from 1 to 2 and
    // back to 1.
    model->SetSelectionPolicy(new Counted(model, &alive));
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(model->Selection()->GetDocument(), &doc);
}

} // namespace
