#pragma once
// The commander chain: keys and menu commands go to the target commander and climb
// through its supercommanders until one handles them.

#include "toolbox/framework/LAttachment.h"
#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>
#include <vector>

class LAction;
struct EventRecord;

// Framework command numbers.
constexpr CommandT cmd_Nothing = 0;
constexpr CommandT cmd_About = 1;
constexpr CommandT cmd_New = 2;
constexpr CommandT cmd_Open = 3;
constexpr CommandT cmd_Close = 4;
constexpr CommandT cmd_Save = 5;
constexpr CommandT cmd_SaveAs = 6;
constexpr CommandT cmd_Revert = 7;
constexpr CommandT cmd_PageSetup = 8;
constexpr CommandT cmd_Print = 9;
constexpr CommandT cmd_PrintOne = 17;
constexpr CommandT cmd_Quit = 10;
constexpr CommandT cmd_Undo = 11;
constexpr CommandT cmd_Cut = 12;
constexpr CommandT cmd_Copy = 13;
constexpr CommandT cmd_Paste = 14;
constexpr CommandT cmd_Clear = 15;
constexpr CommandT cmd_SelectAll = 16;

class LCommander : public virtual LAttachable {
public:
    explicit LCommander(LCommander* superCommander = nullptr);
    LCommander(const LCommander&) = delete;
    LCommander& operator=(const LCommander&) = delete;
    virtual ~LCommander();

    LCommander* GetSuperCommander() const { return mSuperCommander; }
    virtual void SetSuperCommander(LCommander* superCommander);
    const std::vector<LCommander*>& GetSubCommanders() const { return mSubCommanders; }

    // Handles the command or passes it up; answers whether some commander handled it.
    virtual bool ObeyCommand(CommandT command, void* ioParam);
    // The command as it reaches this commander: its attachments first, then ObeyCommand.
    bool DispatchCommand(CommandT command, void* ioParam);
    void DispatchCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                               UInt16& outMark, std::string& outName);
    // Hands the action up the chain to the first undoer attached on the way, which takes it
    // over; with none, the action is performed once and deleted. Null clears the undoer.
    virtual void PostAction(LAction* action);
    // Fills in the command's status or passes the question up.
    virtual void FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                                   UInt16& outMark, std::string& outName);
    // Handles the key or passes it up.
    virtual bool HandleKeyPress(const EventRecord& event);
    // Whether the commander below may close; a document may ask to save first.
    virtual bool AllowSubRemoval(LCommander*) { return true; }

    // The target and the chain above it are on duty.
    bool IsTarget() const { return sTarget == this; }
    bool IsOnDuty() const { return mOnDuty; }
    // Set when the menus' command states must be worked out again.
    static bool sUpdateCommandStatus;

    static LCommander* GetTarget() { return sTarget; }
    // Makes the commander the target; answers false when a commander refused to give up.
    static bool SwitchTarget(LCommander* newTarget);

    // The commander below this one that takes the keys when this one is made target again.
    void SetLatentSub(LCommander* sub);
    // Makes the latent commander below this one (or this one) the target.
    bool RestoreTarget();
    LCommander* GetLatentSub() const { return mLatentSub; }

    // A link to this commander for holders that may outlive it: it reads null once the
    // commander is destroyed.
    std::weak_ptr<LCommander> Watch();

    static LCommander* GetDefaultCommander() { return sDefaultCommander; }
    static void SetDefaultCommander(LCommander* commander) { sDefaultCommander = commander; }
    // Sends a command to the target (or the default commander when there is none).
    static bool ProcessCommand(CommandT command, void* ioParam = nullptr);
    // Commands made up of a menu id and an item, for items bound to no command of their
    // own: -(menu id << 16 | item).
    static bool IsSyntheticCommand(CommandT command, ResIDT& menuID, SInt16& item);
    static void ProcessCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                                     UInt16& outMark, std::string& outName);

protected:
    virtual bool AllowDontBeTarget(LCommander* newTarget);
    virtual void BeTarget() {}
    virtual void DontBeTarget() {}
    virtual void PutOnDuty(LCommander* newTarget);
    virtual void TakeOffDuty();

private:
    void AddSubCommander(LCommander* sub);
    void RemoveSubCommander(LCommander* sub);
    bool IsAbove(const LCommander* other) const; // other is this or below it

    LCommander* mSuperCommander;
    std::vector<LCommander*> mSubCommanders;
    LCommander* mLatentSub = nullptr;
    bool mOnDuty = false;
    std::shared_ptr<char> mAlive; // what Watch's links share; goes with the commander

    static LCommander* sTarget;
    static LCommander* sDefaultCommander;
};
