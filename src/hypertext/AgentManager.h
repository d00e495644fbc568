#pragma once
// The scheduler of a document's background note work: a cursor walks the notes in pre-order
// across idle calls, each call spending a few ticks, and each note it reaches does its share
// of agent work. A process-wide switch stops all of it.

#include "toolbox/framework/MacTypes.h"

class Hypertext;
class HypertextDoc;
class Node;
class NodeVector;

class AgentManager {
public:
    // One idle call stops stepping once more ticks than this have passed.
    static constexpr UInt32 kSliceTicks = 5;
    // Background agent work in every document.
    static bool sEnabled;

    AgentManager() = default;
    AgentManager(const AgentManager&) = delete;
    AgentManager& operator=(const AgentManager&) = delete;
    virtual ~AgentManager() = default;

    // One idle call; with `all`, every note does its work at once.
    virtual void Update(HypertextDoc* doc, bool all);
    virtual void UpdateAll(HypertextDoc* doc);
    // One step of the cursor's note.
    virtual void UpdateOne(HypertextDoc* doc, NodeVector& changed);
    virtual bool IsEnabled() const { return mEnabled; }
    virtual void Enable(bool on) { mEnabled = on; }
    // The note is leaving the document: the cursor moves off it first.
    virtual void Deleting(const Node* note);
    // The next update begins a new pass at the root.
    virtual void Reset() { mCursor = nullptr; }
    // The cursor moves to the next note that is neither an alias nor hidden, after the last
    // one to the root.
    virtual void Next(Hypertext* hypertext);

    Node* Cursor() const { return mCursor; }

private:
    bool mEnabled = true;
    Node* mCursor = nullptr; // not owned
};

// The manager of a document that runs no agents.
class NullAgentManager : public AgentManager {
public:
    void Update(HypertextDoc*, bool) override {}
};

// Turns background agent work off for its scope; guards nest, each restoring what it found.
class StDisableAgents {
public:
    StDisableAgents() : mSaved(AgentManager::sEnabled) { AgentManager::sEnabled = false; }
    ~StDisableAgents() { AgentManager::sEnabled = mSaved; }
    StDisableAgents(const StDisableAgents&) = delete;
    StDisableAgents& operator=(const StDisableAgents&) = delete;

private:
    bool mSaved;
};
