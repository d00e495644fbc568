// The answers of the word profiles on one generated document of several hundred notes, pinned
// as tables: the likeness of pairs of notes, rankings of similar notes and of notes like a
// text, word clouds of notes and of the document, word counts, and which notes the "Text"
// test finds. However the profiles are stored, these answers stay.

#include "language/AAValue.h"
#include "language/AgentActionExpressionParser.h"
#include "language/LogicalResult.h"
#include "language/Lynx.h"
#include "language/WordRecord.h"
#include "model/NodeVector.h"
#include "support/ConcreteFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The pinned tables depend on this count, on the vocabulary and its order, and on the formulas
// below; changing any of them means new expected values.
constexpr int kNotes = 360;

// The position of a word sets how common it is, since TextOf favours low indexes. The list mixes
// cases, accents, apostrophes and very short words on purpose: "RIVER" must count as "river",
// "Stone's" apart from "stone", and "a" not at all.
const char* const kVocabulary[] = {
    "river",  "stone",    "bridge", "Lantern", "harbour", "café",   "meadow",  "ember",
    "willow", "thistle",  "quarry", "ledger",  "copper",  "ärger",  "orchard", "beacon",
    "marsh",  "tide",     "spire",  "don't",   "kettle",  "fjord",  "gravel",  "hollow",
    "inlet",  "juniper",  "knoll",  "loom",    "mill",    "nettle", "oak",     "pier",
    "ridge",  "saltings", "tarn",   "upland",  "vale",    "weir",   "yarrow",  "zephyr",
    "RIVER",  "Stone's",  "rush",   "a",       "of",      "the",    "ox",      "élan"};
constexpr int kWords = int(sizeof kVocabulary / sizeof *kVocabulary);

// Letters only, so that every name gives one word of its own.
std::string Code(int n) {
    // Base 26 with the lowest digit first, padded to two letters: 0 gives "aa", 1 gives "ba", 26
    // gives "ab", 359 gives "vn". The size test is what gives 0 any letters. All 360 codes are
    // distinct.
    std::string code;
    for (int i = n; i > 0 || code.size() < 2; i /= 26)
        code += char('a' + i % 26);
    return code;
}

std::string TextOf(int note) {
    std::string text;
    const int count = 8 + note % 23;
    for (int i = 0; i < count; ++i) {
        // Skewed, so that some words are common and others rare.
        const unsigned mix = unsigned(note) * 2654435761u + unsigned(i) * 40503u;
        // Evaluated left to right: an index from 0 to 47, times 1 to 5, divided by 5. An index of
        // 40 becomes 8 ("willow") with factor 1 and stays 40 ("RIVER") with factor 5. The result
        // never passes the last word.
        const int w = int((mix >> 7) % unsigned(kWords) * ((mix >> 3) % 5 + 1) / 5);
        // Every ninth word starts a new paragraph after a full stop, so words must also be
        // separated at ".\r".
        text += (i ? (i % 9 == 0 ? ".\r" : " ") : "") + std::string(kVocabulary[w]);
    }
    return text;
}

struct WordProfileAnswers : ConcreteTest {
    std::vector<CNode*> notes;

    WordProfileAnswers() {
        StChanges batch(&larch);
        std::vector<Node*> parents{root};
        for (int i = 0; i < kNotes; ++i) {
            // Notes 0 to 9 go under the root, 10 to 19 under note 0, 20 to 29 under note 1, and so
            // on. The parent exists already, because parents holds i + 1 entries at this point.
            Node* parent = parents[std::size_t(i / 10)];
            CNode* n = Make(("Note " + Code(i)).c_str(), parent);
            n->SetText(TextOf(i));
            // Puts "grey" and a vocabulary word into the profile of 90 notes without touching
            // their text. The count and text tests below rely on that difference.
            if (i % 4 == 0)
                n->Set("Colour", std::string(kVocabulary[(i * 7) % kWords]) + " grey");
            notes.push_back(n);
            parents.push_back(n);
        }
        larch.GetLynx();
    }

    static std::string Names(const NodeVector& ranked) {
        std::string out;
        for (int i = 0; i < ranked.size(); ++i)
            out += (i ? "," : "") + ranked[i]->Name();
        return out;
    }
    // Keeps the order it is given; the pinned clouds show the chosen words alphabetically, not by
    // count.
    static std::string Cloud(const std::vector<WordRecord>& words) {
        std::string out;
        for (const WordRecord& r : words)
            out += (out.empty() ? "" : " ") + r.mWord + "=" + std::to_string(r.mCount);
        return out;
    }
    double Likeness(int a, int b) {
        return notes[std::size_t(a)]->GetLynx()->Similarity(notes[std::size_t(b)]->GetLynx(),
                                                            &larch);
    }
};

} // namespace

TEST_F(WordProfileAnswers, LikenessOfPairs) {
    struct Case {
        int a, b;
        double likeness;
    };
    // Likeness has a direction: 5 to 17 and 17 to 5 differ. It is not scaled to 1 either, as note
    // 42 against itself shows.
    const Case cases[] = {
        {0, 1, 0.06765497859080237},     {1, 0, 0.06765497859080237},
        {5, 17, 0.2324961514479745},     {17, 5, 0.34874422717196174},
        {100, 200, 0.36992925889812617}, {123, 321, 0.31591249718530789},
        {250, 251, 0.41209367156035392}, {359, 3, 0.30078450679778684},
        {42, 42, 0.96816547917185958},   {77, 300, 0.30612620267455559},
    };
    // EXPECT_DOUBLE_EQ allows four units in the last place, so a changed formula shows while
    // slight rounding differences pass.
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Likeness(c.a, c.b), c.likeness) << c.a << " to " << c.b;
}

TEST_F(WordProfileAnswers, RankingsOfSimilarNotes) {
    struct Case {
        int target;
        const char* ranked;
    };
    const Case cases[] = {
        {0, "Note sk,Note nf,Note bb,Note if,Note rm,Note zd"},
        {37, "Note tl,Note hn,Note bm,Note af,Note bd,Note og"},
        {123, "Note yj,Note nm,Note uf,Note ol,Note mf,Note ha"},
        {250, "Note de,Note el,Note jh,Note fn,Note nn,Note nk"},
        {359, "Note jg,Note eb,Note dd,Note qi,Note ld,Note nm"},
    };
    // None of these targets appears in its own ranking.
    for (const Case& c : cases) {
        const CNode* target = notes[std::size_t(c.target)];
        EXPECT_EQ(Names(target->GetLynx()->MostSimilarTo(target, 6, false)), c.ranked) << c.target;
    }
    EXPECT_EQ(Names(Lynx::MostSimilarTo("river stone harbour meadow tide", &larch, 6)),
              "Note ca,Note zh,Note lm,Note jf,Note rl,Note ba");
    EXPECT_EQ(Names(Lynx::MostSimilarTo(TextOf(7) + " " + TextOf(11), &larch, 6)),
              "Note la,Note tk,Note hm,Note zb,Note lj,Note of");
}

TEST_F(WordProfileAnswers, WordCloudsAndCounts) {
    const Lynx* document = larch.GetLynx();
    // 360 name codes, "note", "grey" and 46 vocabulary words make 408, less one because the code
    // of note 144 is "of", itself in the vocabulary. The 46 are the 48 entries without "a" and
    // with "RIVER" merged into "river".
    EXPECT_EQ(document->size(), 407u);
    EXPECT_EQ(Cloud(document->CommonWords(12)),
              "bridge=214 café=205 ember=210 harbour=241 lantern=228 marsh=177 meadow=222 note=360 "
              "river=275 stone=234 thistle=195 willow=231");
    EXPECT_EQ(Cloud(notes[45]->GetLynx()->CommonWords(5)),
              "bridge=3 lantern=3 quarry=2 river=2 thistle=2");
    EXPECT_EQ(Cloud(notes[300]->GetLynx()->CommonWords(8)),
              "café=1 gravel=1 grey=1 lantern=1 ledger=1 loom=1 note=1 ol=1");
    struct Case {
        const char* word;
        int inDocument, inNote;
    };
    // The document figure counts notes holding the word, the other its occurrences in note 12:
    // "note" gives 360 and 1.
    const Case cases[] = {
        {"river", 275, 2}, {"RIVER", 275, 2},  {"café", 205, 0}, {"ärger", 143, 2},
        {"don't", 99, 1},  {"stone's", 28, 0}, {"grey", 90, 1},  {"the", 31, 0},
        {"ox", 25, 0},     {"a", 0, 0},        {"note", 360, 1}, {"absent", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(document->Get(c.word), c.inDocument) << c.word;
        EXPECT_EQ(notes[12]->GetLynx()->Get(c.word), c.inNote) << c.word;
    }
}

TEST_F(WordProfileAnswers, TextTestFindsTheNotesHoldingTheWord) {
    struct Case {
        const char* query;
        int found;
        const char* first;
    };
    // The test reads only the text. "grey" is in 90 profiles but found nowhere, and "river" is
    // found in 273 notes against 275 in the document profile, the rest having it only in Colour.
    // "café", never chosen as a Colour, gives 205 both ways.
    const Case cases[] = {
        {"Text(river)", 273, "Note aa,Note ba,Note ca,Note da"},
        {"Text(RIVER)", 273, "Note aa,Note ba,Note ca,Note da"},
        {"Text(café)", 205, "Note da,Note fa,Note ga,Note ha"},
        {"Text(don't)", 99, "Note ea,Note ia,Note ja,Note ma"},
        {"Text(stone's)", 28, "Note sa,Note db,Note lb,Note tb"},
        {"Text(grey)", 0, ""},
        {"Text(tide spire)", 5, "Note mb,Note ed,Note jf,Note ag"},
        {"Text(zephyr)", 25, "Note bb,Note db,Note kb,Note mb"},
        {"Text(absent)", 0, ""},
        {"Text(ox) & Text(weir)", 4, "Note ta,Note ad,Note ie,Note bl"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AAValue> query(AgentActionExpressionParser::Parse(c.query, false));
        ASSERT_TRUE(query) << c.query;
        int found = 0;
        std::string first;
        for (CNode* n : notes) {
            // A new vector for each note, so that no groups carry over from the note before.
            std::vector<std::string> groups;
            if (!LogicalResult(query->Get(n, std::string(), groups)).IsTrue())
                continue;
            // Only the first four names are kept, in order of creation, while found goes on
            // counting every match.
            if (found++ < 4)
                first += (first.empty() ? "" : ",") + n->Name();
        }
        EXPECT_EQ(found, c.found) << c.query;
        EXPECT_EQ(first, c.first) << c.query;
    }
}
