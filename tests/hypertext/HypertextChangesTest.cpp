#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "support/ChangeDoubles.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const Node* const a = FakeNote(1);
const Node* const b = FakeNote(2);

struct HypertextChanges : ::testing::Test {
    HypertextDoc doc{nullptr};
    Hypertext* model = doc.GetHypertext();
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
        model->Changed(a, 16);
        model->Changed(b, 1);
    }
    EXPECT_TRUE(model->IsModified());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(view.calls.size(), 2u);
}

TEST_F(HypertextChanges, WhatViewsReportWhileRefreshingIsDropped) {
    int deliveries = 0;
    view.whileUpdating = [&] {
        ++deliveries;
        EXPECT_TRUE(model->IgnoringChanges());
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
    EXPECT_FALSE(model->IgnoringChanges());
    EXPECT_TRUE(model->Changes()->HasChange(1));
    view.whileUpdating = nullptr;
    model->DoChanges();
    EXPECT_EQ(view.calls.size(), 2u);
    EXPECT_TRUE(model->Changes()->empty());
}

TEST_F(HypertextChanges, MergesAChangeSetAndDeliversIt) {
    Change other;
    other.Add(nullptr, 2);
    model->Changed(other);
    EXPECT_EQ(view.calls, std::vector<std::string>{"layout"});
    EXPECT_TRUE(model->Changes()->empty());
}

TEST(Hypertext, WithoutADocumentReportsGoNowhere) {
    Hypertext model(nullptr);
    model.Changed(a, 1);
    EXPECT_FALSE(model.IsModified());
    EXPECT_FALSE(model.HasView(nullptr));
    EXPECT_TRUE(model.Changes()->empty());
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
    model->SetSelectionPolicy(new Counted(model, &alive));
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(model->Selection()->GetDocument(), &doc);
}

} // namespace
