/*
 * Checks when a guard text is satisfied by a word. A table of guard, word and expected answer
 * covers word matching and the operators ~, & and |. Further tests cover very long chains, quoted
 * names that ask the reading history, and ?(n), which holds by chance.
 */
#include "model/GuardField.h"
#include "hypertext/History.h"
#include "support/ModelFixture.h"
#include "toolbox/sys/Random.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* guard;
    const char* word; // null: asked with no word
    bool satisfied;
};

// An operator takes the whole rest of the chain as its right side. "North & South | East"
// therefore means North & (South | East), and the word East fails on North. Case is ignored and a
// no-break space equals a plain one, but a trailing space in the word counts.
const Case kCases[] = {
    {"", "anything", true},
    {"", nullptr, true},
    {"   ", nullptr, true},
    {"Textlink", "other", true},
    {"Yes", "yes", true},
    {"Yes", "*", true},
    {"Yes", "yes ", false},
    {"Yes", "Y", false},
    {"Yes", nullptr, false},
    {"New\xA0York", "New York", true},
    {"New\xC2\xA0York", "new york", true},
    {"New York", "New\xC2\xA0York", true},
    {"North | South", nullptr, false},
    {"North | South", "south", true},
    {"~North", nullptr, true},
    {"~North", "North", false},
    {"North & South | East", "North", false},
    {"North & South | East", "East", false},
    {"North | South & East", "North", true},
    {"~North & South", "South", true},
    {"North South", "North South", true},
    {"North ~South", "North ~South", true},
    {"North ~South", "North", false},
    {"& North", "&", false},
    {"& North", "*", true},
    {"& North", "North", false},
    {"~", nullptr, false},
};

} // namespace

TEST(GuardField, EvaluatesChainsOfWordsLeftToRightWithoutPrecedence) {
    for (const Case& c : kCases) {
        GuardField guard(c.guard, nullptr, 0);
        EXPECT_EQ(guard.Satisfied(c.word), c.satisfied)
            << '"' << c.guard << "\" for " << (c.word ? c.word : "no word");
        // The same guard asked again gives the same answer.
        EXPECT_EQ(guard.Satisfied(c.word), c.satisfied) << c.guard;
    }
}

TEST(GuardField, LongChainsEvaluateWithoutExhaustingTheStack) {
    std::string chain;
    for (int i = 0; i < 100000; ++i)
        chain += "a&";
    chain += "b";
    GuardField guard(chain, nullptr, 0);
    // "a" matches every word but the last, so the right answer depends on getting to the end of
    // the chain.
    EXPECT_FALSE(guard.Satisfied("a"));
    EXPECT_TRUE(guard.Satisfied("*"));
}

struct Guard : ModelTest {};

TEST_F(Guard, ReadTestAsksTheReadingHistory) {
    Node* intro = Make("Intro", root);
    GuardField guard("\"Intro\" & North", model, 0);
    EXPECT_FALSE(guard.Satisfied("North"));
    // The quoted name holds once its note is in the history; the word must then still match North.
    model->GetHistory()->Remember(intro);
    EXPECT_TRUE(guard.Satisfied("North"));
    EXPECT_FALSE(guard.Satisfied("South"));
    GuardField unread("\"Outro\"", model, 0);
    EXPECT_FALSE(unread.Satisfied("*"));
    // Without a document nothing has been read.
    EXPECT_FALSE(GuardField("\"Intro\"", nullptr, 0).Satisfied(nullptr));
}

TEST(GuardField, ChanceHoldsAboutOneTimeInN) {
    toolbox::RandomSource::Seed(12345);
    const int trials = 30000;
    auto share = [&](const char* text) {
        GuardField guard(text, nullptr, 0);
        int held = 0;
        for (int i = 0; i < trials; ++i)
            held += guard.Satisfied(nullptr);
        return double(held) / trials;
    };
    // With 30000 trials the standard deviation stays below 0.003, so 0.02 leaves wide room. ?(1)
    // and ?() hold half the time, like ?(2), and ~ turns one in four into three in four.
    EXPECT_NEAR(share("?(3)"), 1.0 / 3, 0.02);
    EXPECT_NEAR(share("?(2)"), 0.5, 0.02);
    EXPECT_NEAR(share("?(1)"), 0.5, 0.02);
    EXPECT_NEAR(share("?()"), 0.5, 0.02);
    EXPECT_NEAR(share("~?(4)"), 0.75, 0.02);
}
