#include "language/Agent.h"
#include "model/NodeVector.h"
#include "support/ConcreteFixture.h"

#include <string>
#include <vector>

namespace {

// An agent over a document with the built-in attributes, whose counting attributes and
// display name are worked out afresh on every request.
struct AgentSorts : ConcreteTest {
    CNode* shelf = Make("shelf");
    AgentSorts() {
        // Made out of their outline order's reverse alphabet, with their words in another.
        const struct {
            const char* name;
            const char* text;
        } notes[] = {{"kiwi", "a b c"}, {"fig", ""}, {"lime", "a b c d"}, {"date", "a"}};
        for (const auto& n : notes) {
            CNode* note = Make(n.name, shelf);
            note->Set("Colour", std::string("picked"));
            note->SetText(n.text);
        }
        // The places in the outline, as the document numbers them before its passes.
        larch.UpdateOutlineOrder();
    }
    std::vector<std::string> FirstPass(const char* sort) {
        Agent* agent = Agent::Create("agent", root, root->YoungestSon(), 0, 0, true);
        agent->Set("AgentQuery", std::string("$Colour==\"picked\""));
        agent->Set("CleanupAction", std::string("none"));
        if (sort)
            agent->Set("Sort", std::string(sort));
        NodeVector unused;
        agent->Do(unused, true);
        std::vector<std::string> names;
        for (Node* child = agent->Son(); child; child = child->Brother())
            names.push_back(child->Original()->Name());
        return names;
    }
};

} // namespace

TEST_F(AgentSorts, TheFirstPassSortsTheAliasesByWhatTheirOriginalsHave) {
    const struct {
        const char* sort; // none: the outline order
        std::vector<std::string> names;
    } cases[] = {
        {nullptr, {"kiwi", "fig", "lime", "date"}},
        {"WordCount", {"fig", "date", "kiwi", "lime"}},
        {"TextLength", {"fig", "date", "kiwi", "lime"}},
        {"DisplayName", {"date", "fig", "kiwi", "lime"}},
        {"OutlineOrder", {"kiwi", "fig", "lime", "date"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstPass(c.sort), c.names) << (c.sort ? c.sort : "none");
}
