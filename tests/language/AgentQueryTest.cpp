/*
 * Runs agent queries against notes of a small document, one note at a time through Eval or over
 * the whole document through Search. The tests cover how a value becomes true or false, which
 * notes a search leaves out, how captured groups come back, and which calls must throw.
 */
#include "support/AgentFixture.h"

#include "language/AgentQuery.h"
#include "model/AliasNode.h"
#include "toolbox/framework/LException.h"

TEST_F(AgentTest, AQueryDecidesTruthAfterTakingOffOnePairOfQuotes) {
    struct Case {
        const char* status;
        bool match;
    };
    // Unlike the language's truth, "never" holds here.
    const Case cases[] = {{"\"0\"", false}, {"0", false},    {"false", false},    {"", false},
                          {"\"\"", false},  {"never", true}, {"\"never\"", true}, {"yes", true}};
    Node* note = Make("note");
    AgentQuery query(&larch, nullptr, "$Status", false);
    for (const Case& c : cases) {
        note->Set("Status", std::string(c.status));
        std::vector<std::string> groups;
        EXPECT_EQ(query.Eval(note, groups), c.match) << c.status;
    }
    EXPECT_TRUE(query.IsValid());
    EXPECT_EQ(query.Token(), "");
}

TEST_F(AgentTest, ASearchAppendsAndNeverFindsAliasesTheRootOrTheOwner) {
    Node* owner = Make("owner");
    Node* a = Make("a");
    Node* b = Make("b");
    AliasNode::CreateFor(a, root, nullptr, 0, 0, true);
    // The query "1" holds for any note, so whatever is absent from the result was left out by the
    // search's own rules.
    AgentQuery all(&larch, owner, "1", false);
    NodeVector found;
    EXPECT_EQ(all.Search(found), 2);
    EXPECT_EQ(found.GetList(), (std::vector<Node*>{a, b}));
    AgentQuery named(&larch, owner, "$Name == \"b\"", false);
    // Search returns the size of the whole list, not the number of new matches: one match added to
    // the two already there gives 3. Since b was found before, it now appears twice; duplicates
    // are kept.
    EXPECT_EQ(named.Search(found), 3);
    EXPECT_EQ(found.GetList(), (std::vector<Node*>{a, b, b}));
}

TEST_F(AgentTest, AQueryCapturesGroupsAndMatchesCaseAsAsked) {
    Node* note = Make("Chapter 12");
    std::vector<std::string> groups;
    AgentQuery exact(&larch, nullptr, "Name(^chapter (\\d+))", true);
    EXPECT_FALSE(exact.Eval(note, groups));
    AgentQuery loose(&larch, nullptr, "Name(^chapter (\\d+))", false);
    EXPECT_TRUE(loose.Eval(note, groups));
    ASSERT_EQ(groups.size(), 2u);
    // Index 1 holds the first parenthesised group, here the digits of "Chapter 12".
    EXPECT_EQ(groups[1], "12");
    // Without an owner the query belongs to the root.
    EXPECT_FALSE(loose.Eval(root, groups));
}

TEST_F(AgentTest, AQueryRefusesANullNoteAndASearchWithoutADocument) {
    AgentQuery query(nullptr, nullptr, "1", false);
    std::vector<std::string> groups;
    NodeVector found;
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and the braced list could not be deduced.
    for (auto call :
         {+[](AgentQuery&q, std::vector<std::string>&g, NodeVector&) { q.Eval(nullptr, g); },
          +[](AgentQuery&q, std::vector<std::string>&, NodeVector&f) { q.Search(f); }}) {
        try {
            call(query, groups, found);
            // ADD_FAILURE records the failure without leaving the test, so the second call is
            // still tried.
            ADD_FAILURE() << "no exception";
        } catch (const LException& e) {
            EXPECT_EQ(e.GetErrorCode(), err_AssertFailed);
        }
    }
}
