// Finding notes by a regular expression over their text, wiki words, and the model's
// answers about its attributes.

#include "model/NodeVector.h"
#include "support/ConcreteFixture.h"

namespace {

struct LarchFind : ConcreteTest {
    CNode* lisbon = Make("Lisbon");
    CNode* porto = Make("Porto");
    CNode* empty = Make("Empty");
    Attribute* keyword =
        larch.Attributes()->CreateBasicAttribute("Visited", "User", true, Attribute::kBooleanType);
    LarchFind() {
        lisbon->SetText("Trams climb the hills of Lisbon.");
        porto->SetText("Port wine and bridges.");
        root->SetText("the root's own words: Lisbon");
        porto->AddKeyword(keyword);
    }
    std::vector<Node*> Found(const char* pattern, Attribute* with = nullptr,
                             unsigned char caseSensitive = 0) {
        NodeVector found;
        const int count = larch.Find(pattern, with, caseSensitive, found);
        EXPECT_EQ(count, int(found.size()));
        return std::vector<Node*>(found.begin(), found.end());
    }
};

TEST_F(LarchFind, MatchesTheTextOfEveryNoteButTheRoot) {
    EXPECT_EQ(Found("lisbon"), std::vector<Node*>{lisbon});
    EXPECT_EQ(Found("lisbon", nullptr, 1), std::vector<Node*>{});
    EXPECT_EQ(Found("Lisbon", nullptr, 1), std::vector<Node*>{lisbon});
    EXPECT_EQ(Found("(Trams|Port) \\w+"), (std::vector<Node*>{lisbon, porto}));
    // Only the text, never the name.
    EXPECT_EQ(Found("Empty"), std::vector<Node*>{});
}

TEST_F(LarchFind, EmptyKeywordAndBrokenPatterns) {
    // An empty pattern finds every note but the root, those without text too.
    EXPECT_EQ(Found(""), (std::vector<Node*>{lisbon, porto, empty}));
    // A pattern that matches nothing in particular finds every note with text.
    EXPECT_EQ(Found("x*"), (std::vector<Node*>{lisbon, porto}));
    EXPECT_EQ(Found("", keyword), std::vector<Node*>{porto});
    EXPECT_EQ(Found("Trams", keyword), std::vector<Node*>{});
    for (const char* broken : {"(", "[a-", "*", "a{2,1}"})
        EXPECT_EQ(Found(broken), std::vector<Node*>{}) << broken;
    // A match too costly to finish finds nothing, rather than hanging or crashing.
    lisbon->SetText(std::string(40, 'a') + "!");
    EXPECT_EQ(Found("(a*)*b"), std::vector<Node*>{});
    EXPECT_EQ(Found(nullptr), (std::vector<Node*>{lisbon, porto, empty}));
}

TEST_F(LarchFind, WikiWords) {
    const struct {
        const char* word;
        bool wiki;
    } cases[] = {
        {"WikiWord", true},         {"wikiWord", true},   {"Wiki", false}, {"WIKI", false},
        {"Wiki2Word", false},       {"Wiki Word", false}, {"", false},     {"W", false},
        {"WikiW\xC3\xB6rd", false}, {"aB", true},         {"Ab", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(larch.IsWikiWord(c.word), c.wiki) << c.word;
}

TEST_F(LarchFind, KeywordCountAndDefaultValues) {
    // The fixture's own two attributes and the keyword, all under "User".
    EXPECT_EQ(larch.KeywordCount(), 3);
    Larch fresh(nullptr);
    EXPECT_EQ(fresh.KeywordCount(), 0);
    EXPECT_EQ(larch.GetDefaultValueOf("no such attribute"), "");
    Attribute* size = larch.GetAttribute("Size");
    size->SetDefault(std::string("12"));
    EXPECT_EQ(larch.GetDefaultValueOf("Size"), "12");
    EXPECT_EQ(larch.GetDefaultValueOf("Visited"), "false");
}

} // namespace
