// A chain of notes 100,000 deep is hidden (deleted), shown again (undone), counted, numbered
// and moved to another document without recursion, each note's links going with it.

#include "actions/NodeDeleteAction.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "support/ConcreteFixture.h"

#include <memory>
#include <vector>

namespace {

constexpr int kDepth = 100000;
constexpr int kLinkEvery = 1000;

struct DeepChain : ConcreteTest {
    std::vector<CNode*> chain;
    CNode* outside = nullptr;
    AliasNode* alias = nullptr;

    Link* Join(Node* from, Node* to, const char* type = "") {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mName = type;
        return larch.CreateLink(r);
    }

    // Every note holds two words; every thousandth links to the note a thousand further
    // down, the deepest to a note outside, which an alias of the deepest sits beside.
    void SetUp() override {
        StChanges batch(&larch);
        outside = Make("outside");
        Node* father = root;
        for (int i = 0; i < kDepth; ++i) {
            CNode* n = CNode::Create("n", father, nullptr, 0, 0, false);
            n->SetText("two words");
            chain.push_back(n);
            father = n;
        }
        for (int i = kLinkEvery; i < kDepth; i += kLinkEvery)
            Join(chain[std::size_t(i - kLinkEvery)], chain[std::size_t(i)], "down");
        Join(chain.back(), outside, "out");
        alias = AliasNode::CreateFor(chain.back(), root, outside, 0, 0, true);
        Join(outside, alias, "to alias");
    }
};

// One chain serves every step: building it is most of the cost.
TEST_F(DeepChain, IsCountedNumberedDeletedUndoneAndMovedWithoutRecursion) {
    EXPECT_EQ(root->RecursiveWordCount(), 2L * kDepth);
    const std::string number = chain.back()->GetSectionNumber();
    EXPECT_EQ(number.size(), std::size_t(2 * kDepth - 1));
    EXPECT_EQ(number.substr(0, 6), "1.1.1.");
    EXPECT_EQ(number.substr(number.size() - 2), ".1");

    LinkManager* links = larch.Links();
    const unsigned long linkCount = links->size();
    auto deletion = std::make_unique<NodeDeleteAction>(chain.front());
    deletion->Redo();
    EXPECT_TRUE(chain.back()->IsHidden());
    EXPECT_FALSE(larch.HasNode(chain.back()));
    EXPECT_TRUE(alias->IsHidden());
    EXPECT_EQ(alias->Father(), nullptr);
    EXPECT_TRUE(links->ListLinksTo(outside, 0).empty());
    EXPECT_EQ(links->size(), linkCount);

    deletion->Undo();
    deletion.reset();
    EXPECT_EQ(chain.front()->Father(), root);
    EXPECT_FALSE(chain.back()->IsHidden());
    EXPECT_TRUE(larch.HasNode(chain.back()));
    EXPECT_EQ(alias->Father(), root);
    EXPECT_FALSE(alias->IsHidden());
    EXPECT_EQ(links->ListLinksTo(outside, 0).size(), 1u);
    EXPECT_EQ(links->ListLinksFrom(chain[kLinkEvery], 0).size(), 1u);
    EXPECT_EQ(root->RecursiveWordCount(), 2L * kDepth);

    Larch other(nullptr);
    chain.front()->DoMoveTo(other.Root(), nullptr);
    EXPECT_EQ(chain.back()->GetHypertext(), &other);
    EXPECT_TRUE(other.HasNode(chain.back()));
    EXPECT_FALSE(larch.HasNode(chain.back()));
    // The links down the chain are made again there; the one out of it is gone.
    EXPECT_EQ(other.Links()->size(), std::size_t(kDepth / kLinkEvery - 1));
    EXPECT_EQ(links->size(), 1u);
    EXPECT_EQ(other.Links()->ListLinksFrom(chain[kLinkEvery], 0).size(), 1u);
    EXPECT_EQ(other.Root()->RecursiveWordCount(), 2L * kDepth);
    // The chain goes with the other document, without recursion.
}

} // namespace
