#include "language/Agent.h"

#include "actions/AgentSpec.h"
#include "actions/ModifyNoteAction.h"
#include "actions/NodeCleanupAction.h"
#include "foundation/Change.h"
#include "foundation/RadixSort.h"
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

#include <cstdint>
#include <vector>

namespace {

// The keys of the table that pass the test, in the order of their addresses: sorted by the
// address bits, in time linear in their number.
template <class Table, class Test> std::vector<Node*> InAddressOrder(Table& table, Test test) {
    std::vector<Node*> notes;
    notes.reserve(table.size());
    table.ForEach([&](const Node* note, auto&) {
        if (test(note))
            notes.push_back(const_cast<Node*>(note));
    });
    std::vector<Node*> scratch;
    radix_sort::SortBy(notes, scratch, [](const Node* n) { return std::uintptr_t(n); });
    return notes;
}

} // namespace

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
    mMembers.Clear();
    mDoomed.clear();
    mCaptures.Clear();
    mCursor = nullptr;
}

void Agent::Forget(const Node* note) {
    Node* n = const_cast<Node*>(note);
    mMembers.Erase(n);
    mDoomed.erase(n);
    if (mCaptures.Erase(n))
        ++mForgotten;
    // The pass cannot go on from a note that is gone; the next call starts a fresh one.
    if (mCursor == note)
        mCursor = nullptr;
}

NodeSet Agent::Members() const {
    NodeSet members;
    const_cast<Captures&>(mMembers).ForEach(
        [&](const Node* original, auto&) { members.insert(const_cast<Node*>(original)); });
    return members;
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
        mCaptures.Add(original, std::move(groups));
        return true;
    }
    return mMembers.contains(original);
}

// Passes

bool Agent::PrepareToMatch() {
    mCounter = 1;
    mCaptures.Clear();
    const bool flagged = NeedsUpdate();
    mPass = SimilarRanking::NewPass();
    Prepare();
    Finalize();
    // After reading, the members are empty while the aliases read are already here: adopt
    // them, so that they are kept and not made twice.
    if (mMembers.size() != std::size_t(ChildCount())) {
        for (Node* child = Son(); child; child = child->Brother())
            mMembers.Keep(child->Original());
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
    // The members stay as they were through the pass: those that no longer match go, then
    // the new matches come, each run in the order of the notes' addresses.
    for (Node* original :
         InAddressOrder(mMembers, [&](const Node* n) { return !mCaptures.contains(n); })) {
        RemoveAliasOf(original);
        mMembers.Erase(original);
    }
    const std::string cleanup = GetString("CleanupAction");
    // The new aliases go in front of the others one after another: one walk places them
    // all where a walk of the children for each would.
    FrontPlacement placement(this, this, 0.0, 0.0);
    Node* after = nullptr;
    const std::size_t forgotten = mForgotten;
    for (Node* original :
         InAddressOrder(mCaptures, [&](const Node* n) { return !mMembers.contains(n); })) {
        // A note destroyed while the aliases are made is passed by.
        if (mForgotten != forgotten && !mCaptures.contains(original))
            continue;
        double x = 0.0, y = 0.0;
        if (PlacesClear(cleanup))
            placement.Next(x, y);
        if (Node* alias = AliasNode::CreateFor(original, this, after, x, y, true)) {
            after = alias;
            placement.Placed(alias);
        }
    }
    // The members are now the matches, those whose alias could not be made included: the
    // pass's table becomes theirs, and what it held is dropped, with no key added one by one.
    mMembers.swap(mCaptures);
    mCaptures.Clear();
    if (cleanup == "grid") {
        // Arranged at once and not posted: the arrangement is no step of the undo list.
        NodeCleanupAction arrange(this, 0.5, false);
        arrange.Redo();
    }
    PerformActions(mMembers);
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
    // The original knows its few aliases: a pass that drops many members walks no list of
    // children for each. Only when several are here does child order pick the first.
    Node* doomed = nullptr;
    int here = 0;
    if (original)
        for (AliasNode* alias : original->Aliases())
            if (alias->Father() == this && alias->IsAliasFor(original) && ++here == 1)
                doomed = alias;
    if (here > 1)
        for (Node* child = Son(); child; child = child->Brother())
            if (child->IsAliasFor(original)) {
                doomed = child;
                break;
            }
    if (!doomed)
        return;
    doomed->Hide(true);
    mDoomed.insert(doomed);
}

void Agent::PerformActions(Captures& captures) {
    // Without a statement to run, no alias need be looked up among the matches.
    if (const Action* action = CurrentAction(); !action || action->DoesNothing())
        return;
    for (Node* child = Son(); child;) {
        Node* next = child->Brother();
        if (const std::vector<std::string>* found = captures.Find(child->Original())) {
            // Copied: the action may destroy notes, which moves what the table holds. Read
            // for every alias: a statement may have replaced the value that held it.
            std::vector<std::string> groups = *found;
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
