/*
 * Walks a document's notes from the root and applies the rule of each note that has a valid one,
 * passing over aliases. The cursor keeps the place between calls, and a null cursor makes the next
 * step start again from the root. A caller can take one step, a bounded number of steps or a
 * complete pass.
 */
#include "document/RuleManager.h"

#include "app/VersionInfo.h"
#include "document/HypertextDoc.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "language/Action.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "model/Value.h"
#include "toolbox/sys/Clock.h"

#include <string>
#include <vector>

namespace {

const char* const kRule = "Rule";

} // namespace

bool RuleManager::RulesRun() { return VersionInfo::GetVersion() >= Version(2, 4, 0); }

Action* RuleManager::GetRule(const Node* note) const {
    if (!note)
        return nullptr;
    Hypertext* h = note->GetHypertext();
    // The attribute is remembered once a valid one is found; until then the value is looked up by
    // name.
    if (!mRuleAttribute) {
        Attribute* a = h ? h->GetAttribute(kRule) : nullptr;
        if (a && a->IsValid())
            mRuleAttribute = a;
    }
    const Value* v = mRuleAttribute ? note->Get(mRuleAttribute) : note->Get(std::string(kRule));
    return v ? v->AsAgentAction(h) : nullptr;
}

void RuleManager::RunFor(Node* note) {
    if (Action* rule = GetRule(note)) {
        std::vector<std::string> groups;
        rule->Apply(note, groups);
    }
}

Node* RuleManager::Next() {
    if (!mCursor) {
        Hypertext* h = mDocument ? mDocument->GetHypertext() : nullptr;
        mCursor = h ? h->Root() : nullptr;
    }
    // The cursor moves before it is tested, so the root only marks the start and is not itself
    // returned.
    while (mCursor) {
        mCursor = mCursor->Next();
        if (!mCursor)
            break;
        if (mCursor->IsAlias())
            continue;
        if (const Action* rule = GetRule(mCursor); rule && rule->IsValid())
            return mCursor;
    }
    return nullptr;
}

RuleManager::Stamp RuleManager::Now() const {
    Hypertext* h = mDocument ? mDocument->GetHypertext() : nullptr;
    if (!h)
        return {};
    const Props* props = h->Attributes();
    return {h->ContentSerial(), props ? props->Generation() : 0};
}

void RuleManager::Run() {
    if (!RulesRun())
        return;
    // Noted before Next() moves the cursor, to tell a walk that ran out from one that found
    // nothing at all.
    const bool walking = mCursor != nullptr;
    if (!walking) {
        // No note holds a rule and none inherits one: there is nothing to walk for.
        const Hypertext* h = mDocument ? mDocument->GetHypertext() : nullptr;
        if (h && !h->MayHaveRules())
            return;
        const Stamp now = Now();
        // An equal stamp means neither the content serial nor the attribute generation has changed
        // since the fruitless walk, so another is skipped.
        if (mFoundNone && mFoundNoneAt == now)
            return;
        mFoundNone = false;
        mFoundNoneAt = now;
    }
    Next();
    // A walk from the root that ends without a rule: nothing changes while none runs.
    if (!walking && !mCursor)
        mFoundNone = true;
    if (walking && !mCursor)
        FinishScan();
    if (mCursor)
        RunFor(mCursor);
}

void RuleManager::Run(int count) {
    if (!RulesRun())
        return;
    StHoldChanges holding(mDocument ? mDocument->GetHypertext() : nullptr);
    // Reaching the end uses up a step: with two ruled notes, a fresh walk and a count of 5, the
    // third step finds the end and stops the loop.
    for (int done = 0; done < count;) {
        Run();
        ++done;
        if (!mCursor)
            break;
    }
}

void RuleManager::RunAll() {
    if (!RulesRun())
        return;
    StHoldChanges holding(mDocument ? mDocument->GetHypertext() : nullptr);
    mCursor = nullptr;
    while (Node* note = Next())
        RunFor(note);
}

// Clears a cursor that would otherwise point at the removed note; the next walk restarts from the
// root.
void RuleManager::Remove(Node* note) {
    if (note && note == mCursor)
        mCursor = nullptr;
}

void RuleManager::FinishScan() {
    const UInt32 now = toolbox::Clock::Ticks();
    // Unsigned subtraction stays right when the tick count wraps. A finish within the interval is
    // dropped, not postponed.
    if (now - mLastFinish <= kFinishInterval)
        return;
    mLastFinish = now;
    if (mDocument)
        mDocument->RulesHaveBeenUpdated();
}
