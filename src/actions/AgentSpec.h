#pragma once
// The property sheet of an agent: its name, query with its case sensitivity, action,
// priority, colour, rule and sort, shown in the agent dialog and written into an agent.

#include "actions/AbstractSpec.h"

#include <string>

class Hypertext;
class Node;
class PDialog;

class AgentSpec : public AbstractSpec {
public:
    static constexpr short kDialogID = 241;

    // The priorities the items of the priority pop-up stand for, item 1 first.
    static constexpr long kPriorities[] = {0, 1, 4, 10, -1};
    // The item of a priority; 0 for a priority none of the items stands for.
    static int PriorityItem(long priority);

    AgentSpec();
    explicit AgentSpec(Node* agent);
    AgentSpec(const AgentSpec&) = default;
    AgentSpec& operator=(const AgentSpec&) = default;
    ~AgentSpec() override;

    // The agent dialog; true when it ended with an accepted OK.
    bool Ask(Hypertext* hypertext);
    virtual void DoChoosePrototype(PDialog& dialog, Node* prototype);
    // Raises 'asrt' for a null agent. Making the agent search again is the caller's business.
    void Set(Node* agent) const;

    const std::string& Name() const { return mName; }
    void SetName(const std::string& name) { mName = name; }
    const std::string& Query() const { return mQuery; }
    void SetQuery(const std::string& query) { mQuery = query; }
    const std::string& Action() const { return mAction; }
    const SortSettings& Sorting() const { return mSort; }
    const std::string& Sort() const { return mSort.sort; }
    const std::string& SortTransform() const { return mSort.transform; }
    const std::string& Color() const { return mColor; }
    const std::string& Rule() const { return mRule; }
    bool CaseSensitive() const { return mCaseSensitive; }
    Node* GetNote() const { return mNote; }
    long Priority() const { return mPriority; }

private:
    std::string mName;
    std::string mQuery;
    std::string mAction;
    SortSettings mSort{{}, {}, "normal", "normal", false, false};
    std::string mColor = "normal";
    std::string mRule;
    bool mCaseSensitive = true;
    Node* mNote = nullptr; // not owned
    long mPriority = 1;
};
