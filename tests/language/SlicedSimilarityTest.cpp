// The document profile and the similar-notes ranking taken a note at a time give what the
// whole-document operations give, ties and all.

#include "hypertext/NoteRoll.h"
#include "language/Lynx.h"
#include "language/ProfileBuild.h"
#include "language/WordRecord.h"
#include "model/NodeVector.h"
#include "support/PrototypeFixture.h"
#include "toolbox/sys/Clock.h"

#include <string>
#include <vector>

namespace {

struct SlicedSimilarity : PrototypeTest {
    std::vector<CNode*> notes;

    // Whether a profile is still fresh depends on the clock, so time stands still here and moves
    // only through Stale(). The clock is static, hence the thaw after each test.
    void SetUp() override { toolbox::Clock::Freeze(100000, 0); }
    void TearDown() override { toolbox::Clock::Thaw(); }

    // Over 250 notes, so that a fresh profile is kept; words from a small vocabulary, so that
    // many notes score alike; some aliases and prototypes, a nested container.
    void Build(int count) {
        static const char* kWords[] = {"apple", "banana", "cherry", "durian", "elder",
                                       "fig",   "grape",  "hazel",  "iris",   "juniper"};
        CNode* prototype = Make("proto");
        prototype->SetText("apple banana");
        CNode* box = Make("box");
        // Note i gets i % 4 + 1 words. The step of 5 modulo 10 alternates between two words: note
        // 5 reads "fig apple", note 3 "juniper elder juniper elder". Texts repeat every 20 notes,
        // which is what makes the ties.
        for (int i = 0; i < count; ++i) {
            CNode* n = Make("n", i % 7 == 0 ? box : nullptr);
            std::string text;
            for (int w = 0; w <= i % 4; ++w)
                text += std::string(kWords[(i * 3 + w * 5) % 10]) + " ";
            n->SetText(text);
            if (i % 11 == 0)
                n->SetPrototype(prototype, false);
            if (i % 37 == 0)
                AliasNode::CreateFor(n);
            notes.push_back(n);
        }
    }

    static std::vector<std::pair<std::string, int>> Counts(const Lynx* lynx) {
        std::vector<std::pair<std::string, int>> counts;
        for (const WordRecord& r : lynx->Words())
            counts.emplace_back(r.mWord, r.mCount);
        return counts;
    }

    // Long enough for Needed() to answer true again for a large document.
    void Stale() { toolbox::Clock::Advance(3600); }

    // Returns void because ASSERT_TRUE needs it; a failure there leaves only this helper, not the
    // calling test.
    void BuildInParts() {
        ProfileBuild build(&larch);
        ASSERT_TRUE(build.Needed());
        const NoteRoll roll(&larch);
        for (std::size_t i = 0; i < roll.size(); ++i)
            build.Add(roll.At(i));
        build.Finish();
    }

    // The ranking is given each note's place in the roll and hands places back, so the same roll
    // must turn them into notes again. The limit of 10 has to match the one given to MostSimilarTo
    // in the test.
    NodeVector RankInParts(const Node* target) {
        const NoteRoll roll(&larch);
        Lynx::Ranking ranking(target, &larch);
        for (std::size_t i = 0; i < roll.size(); ++i)
            ranking.Consider(target, roll.At(i), i);
        NodeVector best;
        for (std::size_t place : ranking.Best(10))
            best.push_back(roll.At(place));
        return best;
    }
};

} // namespace

TEST_F(SlicedSimilarity, PartsGiveTheProfileAndRankingOfTheWholeDocument) {
    Build(400);
    Stale();
    BuildInParts();
    const auto inParts = Counts(larch.GetLynx());
    // Without this second step the profile just built in parts would still be fresh, PrepareLynx
    // would keep it, and the comparison would hold it against itself.
    Stale();
    larch.PrepareLynx();
    EXPECT_EQ(Counts(larch.GetLynx()), inParts);
    for (CNode* target : {notes[0], notes[5], notes[123], notes[399]}) {
        SCOPED_TRACE(target->GetText());
        const NodeVector whole = target->GetLynx()->MostSimilarTo(target, 10, false);
        // Guards against two short or empty lists agreeing by accident.
        ASSERT_EQ(whole.size(), 10);
        EXPECT_EQ(RankInParts(target), whole);
    }
}

TEST_F(SlicedSimilarity, AFreshProfileOfALargeDocumentIsKeptAndASmallOneAlwaysRebuilt) {
    Build(300);
    larch.PrepareLynx();
    EXPECT_FALSE(ProfileBuild(&larch).Needed());
    Stale();
    EXPECT_TRUE(ProfileBuild(&larch).Needed());

    // The clock does not move between preparing this one-note document and asking, so its age
    // cannot be the reason for the rebuild.
    Larch small(nullptr);
    CNode::Create("a", small.Root(), nullptr, 0, 0, true)->SetText("apple");
    small.PrepareLynx();
    EXPECT_TRUE(ProfileBuild(&small).Needed());
}

TEST_F(SlicedSimilarity, TheRollPassesOverNotesDeletedOrDestroyedMeanwhile) {
    Build(5);
    const NoteRoll roll(&larch);
    ASSERT_EQ(roll.size(), 8u); // the prototype, the box, its child, four notes, an alias
    // Hiding leaves the object alive while delete destroys it; the roll must give null for both
    // places and keep its size, so 8 places yield 6 notes.
    notes[1]->Hide(true);
    delete notes[2];
    std::vector<std::string> found;
    for (std::size_t i = 0; i < roll.size(); ++i)
        if (Node* n = roll.At(i))
            found.push_back(n->GetText());
    EXPECT_EQ(found.size(), 6u);
    EXPECT_EQ(roll.At(roll.size()), nullptr);
    delete notes[1]; // a hidden note is its delete action's to destroy
}
