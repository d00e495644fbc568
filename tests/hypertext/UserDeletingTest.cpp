#include "app/Prefs.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A document whose services are told of deletions while it says it listens; it copies the
// names it is told.
struct Listening : Larch {
    bool listening = false;
    std::vector<std::string> told;
    Listening() : Larch(nullptr) {}
    bool TellsOfDeletions() const override { return listening; }
    void AboutToDelete(Node* note) override { told.push_back(note->Name()); }
};

Node* Make(const char* name, Node* parent) {
    return CNode::Create(name, parent, parent->YoungestSon(), 0, 0, true);
}

} // namespace

TEST(UserDeleting, EveryNoteBelowTheDeletedOneIsToldOfItOnlyWhileAServiceListens) {
    Listening larch;
    // P [Q [R] H] S, with H hidden already (and so the test's to destroy, as an undo's).
    Node* p = Make("P", larch.Root());
    Node* q = Make("Q", p);
    Make("R", q);
    Node* hidden = Make("H", p);
    hidden->Hide(true);
    Make("S", larch.Root());

    larch.UserDeleting(p);
    EXPECT_TRUE(larch.told.empty());

    larch.listening = true;
    larch.UserDeleting(p);
    std::sort(larch.told.begin(), larch.told.end());
    EXPECT_EQ(larch.told, (std::vector<std::string>{"P", "Q", "R"}));
    delete hidden;
}

TEST(UserDeleting, TheDocumentListensWhileTheSynchronisedServiceIsCheckedAndCommandsMayRun) {
    Larch larch(nullptr);
    Prefs* prefs = Prefs::Get();
    const unsigned char saved = prefs->mCheckSimplenote;
    prefs->mCheckSimplenote = 0;
    EXPECT_FALSE(larch.TellsOfDeletions());
    prefs->mCheckSimplenote = 1;
    EXPECT_EQ(larch.TellsOfDeletions(), larch.MayRunCommands());
    prefs->mCheckSimplenote = saved;
}
