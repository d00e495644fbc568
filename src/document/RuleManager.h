#pragma once
// Runs the rules of a document: the action in a note's "Rule" attribute, applied to the note
// itself. A walk goes through the tree in pre-order, a number of rules per idle call, and
// the views hear of completed walks at most every 15 seconds.

#include "toolbox/framework/MacTypes.h"

class Action;
class Attribute;
class HypertextDoc;
class Node;

class RuleManager {
public:
    // Completed walks reach the views after at least this many ticks since the last.
    static constexpr UInt32 kFinishInterval = 899;

    explicit RuleManager(HypertextDoc* document) : mDocument(document) {}
    RuleManager(const RuleManager&) = delete;
    RuleManager& operator=(const RuleManager&) = delete;
    virtual ~RuleManager() = default;

    // Every rule once, in pre-order.
    virtual void RunAll();
    // One rule; a call with no walk under way starts one at the root.
    virtual void Run();
    // Up to count rules, stopping where the walk completes.
    virtual void Run(int count);
    // The note is leaving the document: a walk standing on it starts again.
    virtual void Remove(Node* note);
    // The "Rule" attribute is looked up again when next needed.
    virtual void Cleanup() { mRuleAttribute = nullptr; }
    virtual void RunFor(Node* note);
    // The note's rule, owned by its value; none for a null note or a note without one.
    virtual Action* GetRule(const Node* note) const;
    // The next note after the cursor with a valid rule, never an alias; none at the end.
    virtual Node* Next();
    virtual void FinishScan();

    Node* Cursor() const { return mCursor; }

private:
    // Rules run in applications from this version on.
    static bool RulesRun();
    // What the document's notes and attributes are now, as far as a walk can tell.
    struct Stamp {
        UInt64 content = 0;
        unsigned long long attributes = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp Now() const;

    UInt32 mLastFinish = 0;
    HypertextDoc* mDocument; // not owned
    Node* mCursor = nullptr; // not owned
    mutable Attribute* mRuleAttribute = nullptr;
    // A walk that found no rule: none is walked again until a value, a prototype, an
    // attribute or the tree changes. A document none of whose notes holds a rule is not
    // walked at all.
    bool mFoundNone = false;
    Stamp mFoundNoneAt;
};
