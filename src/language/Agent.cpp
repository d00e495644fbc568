#include "language/Agent.h"

#include "actions/AgentSpec.h"
#include "actions/ModifyNoteAction.h"
#include "actions/NodeCleanupAction.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "language/AAValue.h"
#include "language/Action.h"
#include "language/AgentActionExpressionParser.h"
#include "language/LogicalResult.h"
#include "language/SimilarRanking.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/CollisionSweep.h"
#include "model/Value.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Clock.h"

Agent* Agent::Create(const char* name, Node* parent, Node* after, double x, double y,
                     bool initialize) {
    ThrowIf_(parent == nullptr);
    Agent* agent = new Agent(name, parent, after, x, y);
    if (initialize)
        agent->Initialize();
    return agent;
}

Agent::Agent(const char* name, Node* parent, Node* after, double x, double y)
    : CNode(name, parent, after, x, y) {
    Watch(GetHypertext());
    InitializeSelf();
}

Agent::Agent(const Agent& other) : CNode(other) {
    double x, y;
    other.GetPosition(x, y);
    SetPosition(x + 0.5, y);
    Watch(GetHypertext());
    InitializeSelf();
}

Agent::~Agent() { Watch(nullptr); }

void Agent::InitializeSelf() {
    SetBoolean("Agent", true);
    SetDouble("Width", 3.0);
    SetDouble("Height", 3.0);
    SetBoolean("HTMLExportChildren", false);
    Changed(kChangeGeometry);
}

void Agent::Watch(Hypertext* hypertext) {
    if (hypertext == mWatched)
        return;
    if (mWatched)
        mWatched->RemoveAgent(this);
    mWatched = hypertext;
    if (mWatched)
        mWatched->AddAgent(this);
}

void Agent::SetHypertext(Hypertext* hypertext) {
    if (hypertext != GetHypertext())
        ForgetAll(); // the notes it knew stay behind in the other document
    CNode::SetHypertext(hypertext);
    Watch(GetHypertext());
}

void Agent::ForgetAll() {
    mMembers.clear();
    mDoomed.clear();
    mPrevious.clear();
    mMatches.clear();
    mCaptures.clear();
    mCursor = nullptr;
}

void Agent::Forget(const Node* note) {
    Node* n = const_cast<Node*>(note);
    mMembers.erase(n);
    mDoomed.erase(n);
    mPrevious.erase(n);
    mMatches.erase(n);
    mCaptures.erase(n);
    // The pass cannot go on from a note that is gone; the next call starts a fresh one.
    if (mCursor == note)
        mCursor = nullptr;
}

bool Agent::AcceptsDrop(const Node* note) const { return note && note->Father() == this; }

Attribute* Agent::SortAttribute() const {
    Attribute* a = GetAttribute(GetString("Sort"));
    if (a && a->IsValid())
        return a;
    return GetAttribute("OutlineOrder");
}

// Queries and matching

bool Agent::IsReady() {
    if (mQuery && mQuery->IsValid())
        return true;
    Prepare();
    return mQuery && mQuery->IsValid();
}

bool Agent::Prepare() {
    const std::string text = GetString("AgentQuery");
    const bool caseSensitive = GetBoolean("AgentCaseSensitive");
    if (text != mQueryText || caseSensitive != mCaseSensitive) {
        mQuery.reset();
        mQuery.reset(AgentActionExpressionParser::Parse(text, caseSensitive));
        mQueryText = text;
        mCaseSensitive = caseSensitive;
    }
    return true;
}

Action* Agent::CurrentAction() const {
    const Value* v = Get("AgentAction");
    return v ? v->AsAgentAction(GetHypertext()) : nullptr;
}

bool Agent::CanSearch(Node* note) const {
    return note && !note->IsRoot() && !note->IsHidden() && note->Father() != this &&
           note->CanBeAliased() && !note->IsAlias();
}

bool Agent::Match(const Node* note, std::vector<std::string>& groups) {
    if (!IsReady() || note == this)
        return false;
    return LogicalResult(mQuery->Get(const_cast<Node*>(note), std::string(), groups)).IsTrue();
}

bool Agent::Examine(Node* note) {
    if (!CanSearch(note))
        return false;
    Node* original = note->Original();
    std::vector<std::string> groups;
    if (Match(note, groups)) {
        mCaptures[original] = std::move(groups);
        mMatches.insert(original);
        return true;
    }
    return mPrevious.contains(original);
}

// Passes

bool Agent::PrepareToMatch() {
    mCounter = 1;
    mPrevious = mMembers;
    mMatches.clear();
    mCaptures.clear();
    const bool flagged = NeedsUpdate();
    mPass = SimilarRanking::NewPass();
    Prepare();
    Finalize();
    // After reading, the members are empty while the aliases read are already here: adopt
    // them, so that they are kept and not made twice.
    if (mMembers.size() != std::size_t(ChildCount())) {
        for (Node* child = Son(); child; child = child->Brother())
            mMembers.insert(child->Original());
        mPrevious = mMembers;
    }
    Hypertext* h = GetHypertext();
    mCursor = h ? h->Root() : nullptr;
    return flagged;
}

int Agent::Do(NodeVector&, bool force) {
    const long priority = GetLong("AgentPriority");
    if (priority < 0)
        return true;
    if (!force) {
        if (priority > mCounter && mCounter != 0) {
            ++mCounter;
            return true;
        }
        if (priority <= mCounter)
            mCounter = 0;
    }
    Hypertext* h = GetHypertext();
    Watch(h);
    if (mCursor && (!h || !h->HasNode(mCursor)))
        mCursor = nullptr;
    if (!mCursor)
        mPassChanged = PrepareToMatch();
    if (!IsReady()) {
        mCursor = nullptr;
        return false;
    }
    if (!mCursor || !h)
        return false;

    mSliceStart = toolbox::Clock::Ticks();
    h->CurrentAgent(this);
    {
        const StEvaluation evaluation;
        const SimilarRanking::StPass pass(mPass);
        try {
            while (mCursor) {
                mPassChanged = Examine(mCursor) || mPassChanged;
                mCursor = mCursor->Next();
                // Out of time after the last note, the pass still ends here, or it would
                // start afresh next time and never end.
                if (mCursor && !force && toolbox::Clock::Ticks() - mSliceStart > kSliceTicks)
                    return mPassChanged;
            }
        } catch (const CommandRefusedException&) {
            if (!evaluation.Outermost())
                throw;
            // As for a query that does not parse: the pass ends, and the aliases stay.
            mCursor = nullptr;
            h->CurrentAgent(nullptr);
            return false;
        }
    }

    NeedsUpdate(false);
    StChanges batch(this);
    if (!mPassChanged) {
        PerformActions(mCaptures);
        h->CurrentAgent(nullptr);
        return false;
    }
    for (Node* original : mPrevious) {
        if (!mMatches.contains(original)) {
            RemoveAliasOf(original);
            mMembers.erase(original);
        }
    }
    const std::string cleanup = GetString("CleanupAction");
    // The new aliases go in front of the others one after another: one walk places them
    // all where a walk of the children for each would.
    FrontPlacement placement(this, this, 0.0, 0.0);
    Node* after = nullptr;
    for (Node* original : mMatches) {
        if (mPrevious.contains(original))
            continue;
        double x = 0.0, y = 0.0;
        if (PlacesClear(cleanup))
            placement.Next(x, y);
        if (Node* alias = AliasNode::CreateFor(original, this, after, x, y, true)) {
            after = alias;
            placement.Placed(alias);
        }
        mMembers.insert(original);
    }
    if (cleanup == "grid") {
        // Arranged at once and not posted: the arrangement is no step of the undo list.
        NodeCleanupAction arrange(this, 0.5, false);
        arrange.Redo();
    }
    PerformActions(mCaptures);
    SortNow();
    Finalize();
    Changed(kChangeChildren);
    h->CurrentAgent(nullptr);
    return true;
}

// Aliases

bool Agent::PlacesClear(const std::string& cleanup) { return cleanup.empty() || cleanup == "none"; }

Node* Agent::Add(Node* original, Node* after) {
    double x = 0.0, y = 0.0;
    if (PlacesClear(GetString("CleanupAction")))
        AvoidCollision(this, x, y);
    return AliasNode::CreateFor(original, this, after, x, y, true);
}

void Agent::RemoveAliasOf(Node* original) {
    for (Node* child = Son(); child; child = child->Brother()) {
        if (child->IsAliasFor(original)) {
            child->Hide(true);
            mDoomed.insert(child);
            return;
        }
    }
}

void Agent::PerformActions(Captures& captures) {
    if (!CurrentAction())
        return;
    for (Node* child = Son(); child;) {
        Node* next = child->Brother();
        if (auto found = captures.find(child->Original()); found != captures.end()) {
            // Read for every alias: a statement may have replaced the value that held it.
            std::vector<std::string> groups = found->second;
            if (Action* action = CurrentAction())
                action->Apply(child, groups);
        }
        child = next;
    }
}

void Agent::Finalize() {
    // Destroying an alias tells this agent to forget it, so the set is taken over first.
    NodeSet doomed;
    doomed.swap(mDoomed);
    for (Node* alias : doomed) {
        if (alias->Father() == this || alias->IsHidden()) {
            alias->Hide(true);
            delete alias;
        }
    }
}

void Agent::Clear() {
    for (Node* child = Son(); child;) {
        Node* next = child->Brother();
        child->Hide(true);
        if (child->IsAlias())
            delete child;
        child = next;
    }
}

void Agent::Rename(bool) {
    if (IsRoot() || !CanEdit())
        return;
    AgentSpec sheet(this);
    if (sheet.Ask(GetHypertext()))
        PostAction(new ModifyAgentAction(this, sheet));
}
