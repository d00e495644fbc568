#include "map/pane/Matcher.h"
#include "map/render/LayoutInfo.h"
#include "support/ConcreteFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

struct Typeahead : ConcreteTest {};

} // namespace

TEST(Matcher, ScoresPreferABeginningThenAWholeOccurrenceThenLettersInOrder) {
    struct Case {
        const char* name;
        const char* pattern;
        unsigned long score;
    } cases[] = {
        {"cab", "ab", 1 + 100 + 0},
        {"abacus", "ab", 4},
        {"abacus", "as", 4 + 100 + 0},
        {"abacus", "abacus", 0},
        {"abacus", "", 6},
        {"", "a", Matcher::kNoMatch},
        {"abacus", "z", Matcher::kNoMatch},
        // The letters of a failing pattern add what the steps before them cost.
        {"abacus", "az", 0 + Matcher::kNoMatch},
        // Characters, not bytes: the accented letter costs one.
        {"éab", "ab", 1 + 100 + 0},
        {"caféx", "fx", 2 + 100 + 0 + 1 + 100 + 0},
    };
    Matcher m;
    for (const Case& c : cases)
        EXPECT_EQ(m.Score(c.name, c.pattern), c.score) << c.name << " / " << c.pattern;
}

// A lookup scores names by their bytes where it can; whichever way, of any two names it picks
// the one the characters' score prefers, the earlier on a tie and none for a miss.
TEST(Matcher, ALookupPrefersWhatTheCharactersScorePrefers) {
    const std::string names[] = {"garden école", "école garden", "gar",     "über gar",    "caféx",
                                 "fx",           "a\xffgar",     "\xc3gar", "ga\xcc\x81r", "",
                                 "ééé",          "fern 2-b"};
    const std::string patterns[] = {"gar",    "é", "éc", "fx", "\xa9", "a\xff", "ü",
                                    "ga\xcc", "r", "",   "zz", "éé",   "n 2",   "2-b"};
    Matcher scorer;
    for (const std::string& pattern : patterns)
        for (const std::string& a : names)
            for (const std::string& b : names) {
                const unsigned long sa = scorer.Score(a, pattern), sb = scorer.Score(b, pattern);
                const std::string expected = std::min(sa, sb) >= Matcher::kNoMatch ? ""
                                             : sa <= sb                            ? a
                                                                                   : b;
                Matcher m;
                m.Add(a);
                m.Add(b);
                EXPECT_EQ(m.Find(pattern), expected) << a << " / " << b << " for " << pattern;
            }
}

TEST(Matcher, ALongPastedPatternIsScoredWithoutDeepRecursion) {
    const std::string name(200000, 'a');
    Matcher m;
    // Every letter but the last is found at once; the last is missing.
    EXPECT_EQ(m.Score(name, std::string(100000, 'a') + "b"), Matcher::kNoMatch);
    EXPECT_EQ(m.Score(name, std::string(100000, 'a')), 100000u);
    EXPECT_EQ(m.Score(std::string(50000, 'x') + "ab", std::string(3000, 'a') + "b"),
              50000 + Matcher::kSkipPenalty + Matcher::kNoMatch);
}

TEST_F(Typeahead, TheChoiceIsTheBestNameAndNothingWhenNoneMatches) {
    Node* cab = Make("Cab");
    Node* abacus = Make("ABACUS");
    Node* first = Make("twin");
    Node* second = Make("twin");
    Make("tiwn"); // the same letters, length and first letter as "twin", another name
    Node* exact = Make("ab");
    Node* later = Make("ab x");
    Make(""); // an untitled note that must never stand for a miss
    (void)cab;
    (void)first;
    (void)later;
    Matcher m;
    for (Node* n = root->Son(); n; n = n->Brother())
        m.Add(n);
    struct Case {
        const char* pattern;
        Node* choice;
    } cases[] = {
        {"aba", abacus},
        {"ab", exact},
        {"twin", second},
        {"zzz", nullptr},
        {"a much longer pattern than any name", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m.Choice(c.pattern), c.choice) << '"' << c.pattern << '"';
    // A lookup enters nothing.
    EXPECT_EQ(m.Choice("zzz"), nullptr);
    EXPECT_EQ(m.Find("zzz"), "");
}

// Over a few hundred names, so that the best, a better one after it, a twin, an exact name and
// a name scored by its characters fall anywhere in the list and at its end, the choice is the
// first name of the least score and the note of its last twin.
TEST_F(Typeahead, AChoiceAmongManyNamesIsTheOneScoringEachNameInTurnGives) {
    const char* const pieces[] = {"Gar", "den", " ", "r", "a", "é", "g", "ÉCOLE", "\xff",
                                  "ga\xcc\x81r", "x", "n g", "Über", "-", "ar"};
    std::mt19937 random(59);
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) {
        std::string name;
        for (auto count = random() % 7; count-- > 0;)
            name += pieces[random() % std::size(pieces)];
        // Some names come back later, as twins.
        names.push_back(i > 20 && random() % 9 == 0 ? names[random() % names.size()] : name);
    }
    names[261] = "gar x"; // an exact name late in the list
    std::vector<Node*> notes;
    // By note, and by layout records whose names it copies: the records are gone before it
    // is asked.
    Matcher m, byRecords;
    {
        std::deque<LayoutInfo> records;
        for (const std::string& name : names) {
            notes.push_back(Make(name.c_str()));
            m.Add(notes.back());
            byRecords.Add(records.emplace_back(notes.back()));
        }
    }
    const std::string patterns[] = {"gar", "ar", "é", "\xff", "n g", "zz", "garden", "x",
                                    "gar x", "gaŕ", "éc", "r-a", "-"};
    Matcher scorer;
    for (const std::string& pattern : patterns) {
        size_t best = names.size();
        unsigned long bestScore = Matcher::kNoMatch;
        for (size_t i = 0; i < names.size(); ++i)
            if (const unsigned long s = scorer.Score(Matcher::Lower(names[i]), pattern);
                s < bestScore) {
                best = i;
                bestScore = s;
            }
        const std::string chosen = best < names.size() ? Matcher::Lower(names[best]) : "";
        Node* note = nullptr;
        for (size_t i = 0; i < names.size(); ++i)
            if (!chosen.empty() && Matcher::Lower(names[i]) == chosen)
                note = notes[i];
        for (Matcher* matcher : {&m, &byRecords}) {
            EXPECT_EQ(matcher->Find(pattern), chosen) << pattern;
            EXPECT_EQ(matcher->Choice(pattern), note) << pattern;
        }
    }
}

TEST_F(Typeahead, CabAndAbacusChooseAbacus) {
    Make("cab");
    Node* abacus = Make("abacus");
    Matcher m;
    for (Node* n = root->Son(); n; n = n->Brother())
        m.Add(n);
    EXPECT_EQ(m.Find("ab"), "abacus");
    EXPECT_EQ(m.Choice("ab"), abacus);
}

TEST(Matcher, NamesLowerByCharacterAndKeepBytesOfNoCharacter) {
    EXPECT_EQ(Matcher::Lower("ÉCOLE Straße ÅB"), "école straße åb");
    EXPECT_EQ(Matcher::Lower(std::string("A\xff") + "B"), std::string("a\xff") + "b");
    EXPECT_EQ(Matcher::lc('Q'), 'q');
    EXPECT_EQ(Matcher::lc(char(0xC9)), char(0xC9));
}

// A layout record keeps its note's lower-cased display name between keystrokes and reads it
// again after whatever may change it.
TEST_F(Typeahead, ARecordReadsItsNameAgainOnlyAfterItMayHaveChanged) {
    Node* note = Make("Alpha");
    Node* other = Make("other");
    Node* prototype = Make("prototype");
    prototype->SetBoolean("IsPrototype", true);
    LayoutInfo record(note);
    auto shown = [&] {
        Matcher m;
        m.Add(record);
        return m.Find("");
    };
    EXPECT_EQ(shown(), "alpha");

    // No name, expression, default or prototype changed: the kept name is used as it stands.
    record.typeahead->lower = "kept";
    other->Set("Colour", std::string("red"));
    EXPECT_EQ(shown(), "kept");

    struct Step {
        const char* what;
        std::function<void()> change;
        const char* name;
    } steps[] = {
        {"renamed", [&] { note->SetName("Beta"); }, "beta"},
        {"given an expression", [&] { note->Set("DisplayExpression", std::string("$Colour")); },
         "beta"},
        {"what the expression reads", [&] { note->Set("Colour", std::string("GREEN")); }, "green"},
        {"expression removed", [&] { note->Remove("DisplayExpression"); }, "beta"},
        {"prototype's expression",
         [&] { prototype->Set("DisplayExpression", std::string("$Colour")); }, "beta"},
        {"given the prototype", [&] { note->SetPrototype(prototype, false); }, "green"},
        {"prototype taken away", [&] { note->SetPrototype(nullptr, false); }, "beta"},
        {"the expression's default",
         [&] { larch.Attributes()->SetDefault("DisplayExpression", "\"Ü\"+$Name"); }, "übeta"},
    };
    for (const Step& step : steps) {
        // A stale name is never shown, so a kept one shows itself.
        record.typeahead->lower = "stale";
        step.change();
        EXPECT_EQ(shown(), step.name) << step.what;
    }
}

// A copied record keeps a name of its own, and a record made afresh keeps none.
TEST_F(Typeahead, ACopiedRecordKeepsANameOfItsOwn) {
    Node* note = Make("Alpha");
    LayoutInfo record(note);
    auto shown = [](LayoutInfo& r) {
        Matcher m;
        m.Add(r);
        return m.Find("");
    };
    EXPECT_EQ(shown(record), "alpha");
    LayoutInfo copy = record;
    copy.typeahead->lower = "copy";
    EXPECT_EQ(shown(copy), "copy");
    EXPECT_EQ(shown(record), "alpha");
    record = LayoutInfo(note);
    EXPECT_EQ(record.typeahead.get(), nullptr);
    EXPECT_EQ(shown(record), "alpha");
}
