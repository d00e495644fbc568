#include "language/Lynx.h"
#include "language/WordRecord.h"
#include "model/NodeVector.h"
#include "support/PrototypeFixture.h"
#include "toolbox/framework/LException.h"

#include <cmath>

namespace {

// Notes named by one letter, so that only their texts give words; with the root, twelve.
struct Similar : PrototypeTest {
    CNode* target = Note("t", "apple banana cherry");
    CNode* twin = Note("a", "apple banana");
    CNode* single = Note("b", "apple");
    CNode* stranger = Note("c", "durian");
    std::vector<CNode*> fillers;

    Similar() {
        while (larch.CellCount() < 12)
            fillers.push_back(Note("f", "filler words"));
    }

    CNode* Note(const char* name, const char* text, Node* parent = nullptr) {
        CNode* n = Make(name, parent);
        n->SetText(text);
        return n;
    }
    double Sim(const Node* a, const Node* b) {
        return a->GetLynx()->Similarity(b->GetLynx(), &larch);
    }
    // Text length + name length + 50 for each.
    static double Length(double la, double lb) {
        return la * lb / ((la + lb) * std::sqrt(la * la + lb * lb));
    }
    NodeVector Ranking(const Node* n, int max = 20, bool exportableOnly = false) {
        return n->GetLynx()->MostSimilarTo(n, max, exportableOnly);
    }
    static std::vector<const Node*> List(const NodeVector& notes) {
        std::vector<const Node*> out;
        for (int i = 0; i < notes.size(); ++i)
            out.push_back(notes[i]);
        return out;
    }
};

using Notes = std::vector<const Node*>;

std::vector<std::pair<std::string, int>> Counts(const Lynx& lynx) {
    std::vector<std::pair<std::string, int>> counts;
    for (const WordRecord& r : lynx.Words())
        counts.emplace_back(r.mWord, r.mCount);
    return counts;
}

} // namespace

// Document counts: apple 3, banana 2, cherry 1. Each shared word adds
// (1 / the other's distinct words) x ln(N / (notes holding it + k)).
TEST_F(Similar, WeighsSharedWordsByRarityWithDampingFromTwelveNotes) {
    ASSERT_EQ(larch.CellCount(), 12);
    EXPECT_NEAR(Sim(target, twin), 0.5 * std::log(12.0 / 6) + 0.5 * std::log(12.0 / 5), 1e-12);
    EXPECT_NEAR(Sim(target, single), std::log(12.0 / 6), 1e-12);
    // Not symmetric: the divisor is the other's.
    EXPECT_NEAR(Sim(twin, target), std::log(12.0 / 6) / 3 + std::log(12.0 / 5) / 3, 1e-12);
    EXPECT_EQ(Sim(target, stranger), 0.0);
    // A word is counted once however often the other holds it.
    twin->SetText("apple apple apple banana");
    EXPECT_NEAR(Sim(target, twin), 0.5 * std::log(12.0 / 6) + 0.5 * std::log(12.0 / 5), 1e-12);

    delete fillers.back();
    fillers.pop_back();
    ASSERT_EQ(larch.CellCount(), 11);
    EXPECT_NEAR(Sim(target, twin), 0.5 * std::log(11.0 / 3) + 0.5 * std::log(11.0 / 2), 1e-12);
}

TEST_F(Similar, WithoutADocumentProfileSimilarityRaises) {
    Hypertext plain(nullptr);
    try {
        target->GetLynx()->Similarity(twin->GetLynx(), &plain);
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), err_NilPointer);
    }
}

TEST_F(Similar, RanksByScoreTimesLengthAndPrototypeFactors) {
    const Lynx& lynx = *target->GetLynx();
    // t: 19 + 1 + 50, a: 12 + 1 + 50, b: 5 + 1 + 50.
    EXPECT_NEAR(lynx.TextLengthFactor(target, twin), Length(70, 63), 1e-12);
    EXPECT_NEAR(lynx.TextLengthFactor(target, single), Length(70, 56), 1e-12);
    // a: 0.784 x 0.352; b: 0.693 x 0.347. Nothing that shares no word is listed.
    EXPECT_EQ(List(Ranking(target)), (Notes{twin, single}));
    EXPECT_EQ(List(Ranking(target, 1)), (Notes{twin}));
    EXPECT_TRUE(Ranking(target, 0).empty());
    EXPECT_TRUE(lynx.MostSimilarTo(nullptr, 5, false).empty());

    // Sharing the target's prototype doubles b's score while a falls to 0.75 of its own
    // (with "p", thirteen notes): b 0.54 against a 0.23.
    CNode* prototype = Make("p");
    target->SetPrototype(prototype, false);
    single->SetPrototype(prototype, false);
    EXPECT_EQ(List(Ranking(target)), (Notes{single, twin}));
}

TEST_F(Similar, PrototypeFactorFollowsChainsToTheirEnd) {
    CNode* base = Make("base");
    CNode* left = Make("left");
    CNode* right = Make("right");
    CNode* other = Make("other");
    left->SetPrototype(base, false);
    right->SetPrototype(base, false);
    const Lynx lynx;
    struct Case {
        Node* a_prototype;
        Node* b_prototype;
        double factor;
    };
    for (const Case& c :
         {Case{nullptr, nullptr, 1.0}, Case{base, base, 2.0}, Case{left, right, 1.25},
          Case{left, base, 1.25}, Case{left, other, 0.75}, Case{base, nullptr, 0.75}}) {
        twin->SetPrototype(c.a_prototype, false);
        single->SetPrototype(c.b_prototype, false);
        EXPECT_EQ(lynx.PrototypeFactor(twin, single), c.factor);
    }
}

TEST_F(Similar, ExportableOnlyLeavesOutNotesInClosedContainers) {
    CNode* open = Make("o");
    CNode* closed = Make("x");
    open->SetBoolean("HTMLExportChildren", true);
    closed->SetBoolean("HTMLExportChildren", false);
    CNode* inOpen = Note("i", "apple", open);
    CNode* deep = Note("j", "apple", Make("y", closed));
    const Notes all = List(Ranking(target));
    EXPECT_NE(std::find(all.begin(), all.end(), deep), all.end());
    const Notes exportable = List(Ranking(target, 20, true));
    EXPECT_NE(std::find(exportable.begin(), exportable.end(), inOpen), exportable.end());
    EXPECT_EQ(std::find(exportable.begin(), exportable.end(), deep), exportable.end());
    EXPECT_TRUE(target->GetLynx()->IsExportable(inOpen));
    EXPECT_FALSE(target->GetLynx()->IsExportable(deep));
    EXPECT_FALSE(target->GetLynx()->IsExportable(nullptr));
}

TEST_F(Similar, AliasesAndTheRootAreNeverCandidates) {
    AliasNode* alias = AliasNode::CreateFor(twin);
    ASSERT_NE(alias, nullptr);
    root->SetText("apple banana");
    EXPECT_EQ(List(Ranking(target)), (Notes{twin, single}));
}

// Against a text, the text's own words join the document counts; no length or prototype
// factor, and adornments are left out.
TEST_F(Similar, RanksNotesAgainstATextWithoutChangingTheDocumentProfile) {
    Adornment* adornment = Adorn(root, 50, 50, 10, 10);
    adornment->SetText("apple banana");
    // Thirteen notes: apple in 4, banana in 3.
    const auto before = Counts(*larch.GetLynx());
    const Lynx text("Apple banana");
    EXPECT_NEAR(text.Similarity(twin->GetLynx(), &larch),
                0.5 * std::log(13.0 / 7) + 0.5 * std::log(13.0 / 6), 1e-12);
    // With the text's counts: a 0.5 ln(13/8) + 0.5 ln(13/7), b ln(13/8), t a third of a's
    // sum.
    EXPECT_EQ(List(Lynx::MostSimilarTo("Apple banana", &larch, 10)), (Notes{twin, single, target}));
    // Seven apples of its own make the word common: ln(13 / (4 + 7 + 3)) < 0 for every note.
    EXPECT_TRUE(
        Lynx::MostSimilarTo("apple apple apple apple apple apple apple", &larch, 10).empty());
    EXPECT_EQ(Counts(*larch.GetLynx()), before);
    EXPECT_TRUE(Lynx::MostSimilarTo("apple", &larch, 0).empty());
}
