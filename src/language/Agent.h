#pragma once
// A note whose children are aliases of the notes that match its query. It runs the query
// over the document in passes, a slice of notes per call of the scheduler, and at the end of
// a pass makes and removes aliases for the difference, applies its action, arranges and
// sorts them.

#include "language/AgentMatches.h"
#include "language/NodeSet.h"
#include "model/CNode.h"
#include "model/PointerTable.h"
#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>
#include <vector>

class AAValue;
class Action;

class Agent : public CNode {
public:
    using Captures = AgentMatches;

    // An unforced call stops examining notes once more ticks than this have passed.
    static constexpr UInt32 kSliceTicks = 6;

    // Raises 'asrt' for a null parent; the agent belongs to the note tree.
    static Agent* Create(const char* name, Node* parent, Node* after, double x, double y,
                         bool initialize);
    Agent(const char* name, Node* parent, Node* after, double x, double y);
    // The copy starts with no members and no pass, half a unit right of the source.
    Agent(const Agent& other);
    Agent& operator=(const Agent&) = delete;
    ~Agent() override;

    Node* Clone(bool) const override { return new Agent(*this); }
    std::string XMLKind() const override { return "agent"; }
    int Do(NodeVector& notes, bool force) override;
    bool HasBeenDone() const override { return mCursor == nullptr; }
    virtual bool Match(const Node* note, std::vector<std::string>& groups);
    bool CanBeAliased() const override { return true; }
    // Only its own aliases may be dragged about inside it.
    bool AcceptsDrop(const Node* note) const override;
    bool IsAgent() const override { return true; }
    // The user cannot file notes into an agent.
    bool CanReceiveChildren() const override { return false; }
    // "Sort" when it names a valid attribute, else "OutlineOrder": an agent always sorts.
    Attribute* SortAttribute() const override;
    void SetHypertext(Hypertext* hypertext) override;
    // The agent's property sheet, posted as an undoable change when the user accepts it.
    void Rename(bool flag) override;
    virtual void Rename() { Rename(false); }

    virtual bool CleaningUp() const { return false; }
    virtual bool IsReady();
    virtual bool Prepare();
    virtual void Clear();
    virtual Node* Add(Node* original, Node* after);
    virtual void RemoveAliasOf(Node* original);
    virtual bool CanSearch(Node* note) const;
    virtual void PerformActions(Captures& captures);
    // Destroys the aliases taken out, unless the user has moved one elsewhere meanwhile.
    virtual void Finalize();
    virtual bool PrepareToMatch();
    virtual bool Examine(Node* note);
    virtual NodeVector AliasesOf(const Node*) const { return NodeVector(); }

    // The note is being destroyed: the agent keeps no pointer to it, so that neither a
    // dangling pointer nor a new note at the same address passes for it.
    void Forget(const Node* note);

    // The originals that the agent holds aliases of.
    NodeSet Members() const;
    const NodeSet& Doomed() const { return mDoomed; }

private:
    // Whether a "CleanupAction" places each new alias clear of the others.
    static bool PlacesClear(const std::string& cleanup);
    void InitializeSelf();
    // The agent's action as its value holds it now; the value owns it. Read where it is
    // used, since the user may change it between the slices of a pass.
    Action* CurrentAction() const;
    void Watch(Hypertext* hypertext);
    void ForgetAll();

    // Hashed: a pass gathering every note of a large document looks each one up here. At
    // the end of a pass that changed them, the pass's matches become the members, their
    // groups with them.
    Captures mMembers;
    NodeSet mDoomed;
    std::string mQueryText;
    bool mCaseSensitive = true;
    std::unique_ptr<AAValue> mQuery;
    SInt32 mCounter = 0;
    Captures mCaptures;
    // Counts the notes taken out of the captures because they were destroyed.
    std::size_t mForgotten = 0;
    Node* mCursor = nullptr;
    UInt32 mSliceStart = 0;
    bool mPassChanged = false;
    // The number of the pass under way, for what its evaluations keep from note to note.
    UInt64 mPass = 0;
    // The document that tells this agent of destroyed notes.
    Hypertext* mWatched = nullptr;
};
