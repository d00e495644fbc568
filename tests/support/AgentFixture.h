#pragma once
// A document of concrete notes with the attributes that agents read, on a frozen clock, and
// helpers that make agents and read what they gathered.

#include "document/HypertextDoc.h"
#include "language/Agent.h"
#include "model/NodeVector.h"
#include "support/ConcreteFixture.h"
#include "support/TimeEnvironment.h"

#include <vector>

// A note that counts the reads of its "Status" and can make each read take some ticks.
struct CountingNote : CNode {
    mutable int reads = 0;
    UInt32 ticksPerRead = 0;
    CountingNote(const char* name, Node* parent)
        : CNode(name, parent, parent->YoungestSon(), 0, 0) {}
    // Queries read values through the attribute they resolved once.
    const Value* Get(const Attribute* a) const override {
        if (a && a->GetName() == "Status") {
            ++reads;
            toolbox::Clock::Advance(ticksPerRead);
        }
        return CNode::Get(a);
    }
    using CNode::Get;
};

struct AgentTest : ConcreteTest {
    TimeEnvironment time{"UTC", "en_US"};

    AgentTest() {
        TimeEnvironment::FreezeAt(2024, 3, 15, 10, 0, 0);
        Props* props = larch.Attributes();
        for (const char* name : {"Agent", "HTMLExportChildren"})
            props->CreateBasicAttribute(name, "System", true, Attribute::kBooleanType);
        for (const char* name : {"CleanupAction", "Status"})
            props->CreateBasicAttribute(name, "System", true, Attribute::kStringType);
        props->CreateBasicAttribute("OutlineOrder", "System", true, Attribute::kNumberType);
        props->CreateBasicAttribute("AgentAction", "System", true, Attribute::kActionType);
    }

    Agent* MakeAgent(const char* query, long priority = 0, Node* parent = nullptr) {
        parent = parent ? parent : root;
        Agent* agent = Agent::Create("agent", parent, parent->YoungestSon(), 0, 0, true);
        agent->Set("AgentQuery", std::string(query));
        agent->SetLong("AgentPriority", priority);
        return agent;
    }

    CNode* MakeWith(const char* name, const char* status, Node* parent = nullptr) {
        CNode* n = Make(name, parent);
        n->Set("Status", std::string(status));
        return n;
    }

    static int Run(Agent* agent, bool force = true) {
        NodeVector unused;
        return agent->Do(unused, force);
    }

    // The originals of the agent's children, in child order.
    static std::vector<Node*> Gathered(const Node* agent) {
        std::vector<Node*> found;
        for (Node* child = agent->Son(); child; child = child->Brother())
            found.push_back(child->Original());
        return found;
    }

    static Node* AliasOf(const Node* agent, const Node* original) {
        for (Node* child = agent->Son(); child; child = child->Brother())
            if (child->IsAliasFor(original))
                return child;
        return nullptr;
    }
};
