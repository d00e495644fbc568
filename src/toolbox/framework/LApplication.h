#pragma once
// The application object: the top of the commander chain and the event loop that takes the
// display's events to windows, panes, menus and commanders, and idle time to periodicals.

#include "toolbox/framework/LCommander.h"

#include <memory>

class LMenuBar;
class LPane;
class LWindow;
struct EventRecord;

class LApplication : public LCommander {
public:
    enum class State { Starting, Running, Quitting };

    LApplication();
    ~LApplication() override;

    // Makes the menu bar, initialises, starts up, then handles events until quitting.
    virtual void Run();
    // One pass of the loop: the next event is dispatched, or idle time is given when none
    // came within the sleep time.
    virtual void ProcessNextEvent();
    // Takes one event where it belongs.
    virtual void DispatchEvent(const EventRecord& event);

    // The application object, while one exists.
    static LApplication* GetApplication() { return sApplication; }

    State GetState() const { return mState; }
    // Ends the loop after the pass in progress.
    void SendQuit() { mState = State::Quitting; }
    // How long the loop waits for an event before it gives idle time, in ticks.
    UInt32 GetSleepTime() const { return mSleepTime; }
    void SetSleepTime(UInt32 ticks) { mSleepTime = ticks; }

    bool ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark, UInt16& outMark,
                           std::string& outName) override;

    // The deepest visible pane under a point of the window's port that takes clicks: the
    // search does not go past a disabled pane. Null outside the window.
    static LPane* FindPaneAt(LWindow& window, Point portPoint);
    // The command of a menu item: its own, or the one made of menu and item.
    static CommandT ItemCommand(ResIDT menuID, SInt16 item, CommandT own);

protected:
    // The menu bar the loop's menus mirror; by default an empty one, made current.
    virtual void MakeMenuBar();
    // Called once after the menu bar exists, then StartUp once as the program opens.
    virtual void Initialize() {}
    virtual void StartUp() {}
    // What opens the program once it is initialised: by default StartUp.
    virtual void HandleStartUpEvents() { StartUp(); }
    // The quit command's last step: answers whether the program may end.
    virtual bool AttemptQuitSelf(SInt32 saveOption);

    virtual void HandleMouseDown(const EventRecord& event);
    virtual void HandleKeyEvent(const EventRecord& event);
    virtual void HandleUpdate(const EventRecord& event);
    virtual void HandleActivate(const EventRecord& event);
    virtual void HandleOSEvent(const EventRecord& event);

private:
    State mState = State::Starting;
    UInt32 mSleepTime = 6;
    std::unique_ptr<LMenuBar> mMenuBar;
    static LApplication* sApplication;
};
