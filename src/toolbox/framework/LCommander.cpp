/*
 * Commands enter at the target, or at the default commander when there is no target, and climb the
 * mSuperCommander links. At each commander DispatchCommand lets the attachments go first, then the
 * virtual ObeyCommand handles the command or dispatches it to the supercommander. Status questions
 * and posted actions climb in the same way. sTarget is shared by the whole program; SwitchTarget
 * moves it and updates the duty flags and latent links along the old and new chains. The links are
 * plain pointers, so the destructor has to clear those that lead to the dying commander.
 */
#include "toolbox/framework/LCommander.h"

#include "toolbox/framework/LAction.h"

#include <algorithm>
#include <memory>

LCommander* LCommander::sTarget = nullptr;
bool LCommander::sUpdateCommandStatus = false;
LCommander* LCommander::sDefaultCommander = nullptr;

LCommander::LCommander(LCommander* superCommander) : mSuperCommander(nullptr) {
    // During construction the virtual call still resolves to this class, so an override in a
    // subclass does not see this first link being made.
    SetSuperCommander(superCommander);
}

LCommander::~LCommander() {
    mAlive.reset();
    // Subcommanders normally die first; any left over are cut loose.
    for (LCommander* sub : std::vector<LCommander*>(mSubCommanders))
        sub->mSuperCommander = nullptr;
    mSubCommanders.clear();
    // IsAbove counts a commander as above itself, so this covers the case where the dying
    // commander is the target.
    if (sTarget != nullptr && IsAbove(sTarget)) {
        // With the target cleared first, SwitchTarget finds no old target and calls none of the
        // hooks on this half-destroyed commander.
        sTarget = nullptr;
        if (mSuperCommander != nullptr)
            SwitchTarget(mSuperCommander);
    }
    if (sTarget == this)
        sTarget = nullptr;
    if (mSuperCommander != nullptr) {
        if (mSuperCommander->mLatentSub == this)
            mSuperCommander->mLatentSub = nullptr;
        mSuperCommander->RemoveSubCommander(this);
    }
    if (sDefaultCommander == this)
        sDefaultCommander = nullptr;
}

std::weak_ptr<LCommander> LCommander::Watch() {
    if (!mAlive)
        mAlive = std::make_shared<char>();
    // The link shares ownership of the mAlive byte but points at the commander. Locking it does
    // not keep the commander alive, so a locked pointer must not be held across anything that may
    // destroy it.
    return std::shared_ptr<LCommander>(mAlive, this);
}

// The new supercommander must not lie below this one, since walks up the chain end only at a null
// link.
void LCommander::SetSuperCommander(LCommander* superCommander) {
    if (mSuperCommander == superCommander)
        return;
    if (mSuperCommander != nullptr)
        mSuperCommander->RemoveSubCommander(this);
    mSuperCommander = superCommander;
    if (mSuperCommander != nullptr)
        mSuperCommander->AddSubCommander(this);
}

void LCommander::AddSubCommander(LCommander* sub) { mSubCommanders.push_back(sub); }

void LCommander::RemoveSubCommander(LCommander* sub) {
    mSubCommanders.erase(std::remove(mSubCommanders.begin(), mSubCommanders.end(), sub),
                         mSubCommanders.end());
}

bool LCommander::IsAbove(const LCommander* other) const {
    for (const LCommander* c = other; c != nullptr; c = c->mSuperCommander)
        if (c == this)
            return true;
    return false;
}

bool LCommander::ObeyCommand(CommandT command, void* ioParam) {
    return mSuperCommander != nullptr && mSuperCommander->DispatchCommand(command, ioParam);
}

bool LCommander::DispatchCommand(CommandT command, void* ioParam) {
    // False from the attachments means that one of them dealt with the command, so it is reported
    // as handled.
    if (!ExecuteAttachments(command, ioParam))
        return true;
    return ObeyCommand(command, ioParam);
}

void LCommander::DispatchCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                                       UInt16& outMark, std::string& outName) {
    // The attachments get the addresses of the caller's variables, and what they write there
    // stands as the answer when they stop the message.
    SCommandStatus status{command, &outEnabled, &outUsesMark, &outMark, &outName};
    if (!ExecuteAttachments(msg_CommandStatus, &status))
        return;
    FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

void LCommander::PostAction(LAction* action) {
    if (!ExecuteAttachments(msg_PostAction, action))
        return;
    if (mSuperCommander != nullptr) {
        mSuperCommander->PostAction(action);
        return;
    }
    if (action == nullptr)
        return;
    // Finalize runs whether Redo returns or throws, and the action is deleted only after it.
    std::unique_ptr<LAction> owned(action);
    try {
        action->Redo();
    } catch (...) {
        action->Finalize();
        throw;
    }
    action->Finalize();
}

void LCommander::FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                                   UInt16& outMark, std::string& outName) {
    if (mSuperCommander != nullptr) {
        mSuperCommander->DispatchCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
        return;
    }
    // At the top of the chain the command is disabled and unmarked, while outMark and outName keep
    // what the caller put there.
    outEnabled = false;
    outUsesMark = false;
}

bool LCommander::HandleKeyPress(const EventRecord& event) {
    return mSuperCommander != nullptr && mSuperCommander->HandleKeyPress(event);
}

bool LCommander::AllowDontBeTarget(LCommander*) { return true; }

// An override has to call this version, or mOnDuty stays false and the next switch puts the
// commander on duty again.
void LCommander::PutOnDuty(LCommander*) { mOnDuty = true; }

void LCommander::TakeOffDuty() { mOnDuty = false; }

bool LCommander::SwitchTarget(LCommander* newTarget) {
    if (newTarget == sTarget)
        return true;
    // Only the old target is asked, and before anything changes, so a refusal leaves the chain as
    // it was.
    if (sTarget != nullptr && !sTarget->AllowDontBeTarget(newTarget))
        return false;

    LCommander* old = sTarget;
    if (old != nullptr) {
        old->DontBeTarget();
        // Take off duty everything above the old target that is not above the new one.
        for (LCommander* c = old; c != nullptr; c = c->mSuperCommander) {
            // If A is above both B and C, a switch from B to C takes B off duty and stops at A,
            // which stays on duty without a new PutOnDuty. A null new target takes the whole old
            // chain off duty.
            if (newTarget != nullptr && c->IsAbove(newTarget))
                break;
            c->TakeOffDuty();
        }
    }
    sTarget = newTarget;
    if (newTarget != nullptr) {
        for (LCommander* c = newTarget; c != nullptr; c = c->mSuperCommander) {
            // Recorded at each level, so RestoreTarget can find its way back down from any
            // commander on this chain.
            if (c->mSuperCommander != nullptr)
                c->mSuperCommander->mLatentSub = c;
            if (!c->mOnDuty)
                c->PutOnDuty(newTarget);
        }
        newTarget->BeTarget();
    }
    return true;
}

bool LCommander::RestoreTarget() {
    // The latent chain remembers which commander below this one last had the keys.
    LCommander* target = this;
    while (target->mLatentSub != nullptr)
        target = target->mLatentSub;
    return SwitchTarget(target);
}

void LCommander::SetLatentSub(LCommander* sub) {
    // A commander that is not directly below this one is ignored; null clears the link.
    if (sub == nullptr || sub->mSuperCommander == this)
        mLatentSub = sub;
}

bool LCommander::ProcessCommand(CommandT command, void* ioParam) {
    LCommander* c = sTarget != nullptr ? sTarget : sDefaultCommander;
    return c != nullptr && c->DispatchCommand(command, ioParam);
}

void LCommander::ProcessCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                                      UInt16& outMark, std::string& outName) {
    outEnabled = false;
    outUsesMark = false;
    outMark = 0;
    LCommander* c = sTarget != nullptr ? sTarget : sDefaultCommander;
    if (c != nullptr)
        c->DispatchCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
}

bool LCommander::IsSyntheticCommand(CommandT command, ResIDT& menuID, SInt16& item) {
    if (command >= 0)
        return false;
    // Widening before the negation keeps the lowest 32-bit value in range. For menu 128, item 3,
    // the command is -8388611: made is 8388611, its high half is 128 and its low half 3.
    const UInt32 made = UInt32(-SInt64(command));
    // Commands from -1 to -65535 have no menu id in the high half, so they are refused and the
    // outputs stay untouched.
    if ((made >> 16) == 0)
        return false;
    menuID = ResIDT(made >> 16);
    item = SInt16(made & 0xFFFF);
    return true;
}
