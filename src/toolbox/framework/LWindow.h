#pragma once
// A window: a view that is also a commander, kept in the display's front-to-back list.

#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LView.h"

#include <memory>
#include <vector>

class GrafPort;

namespace toolbox {
struct PaneResource;
struct WindowResource;
} // namespace toolbox

class LWindow : public LView, public LCommander {
public:
    static constexpr ClassIDT class_ID = FourCC("wind");

    LWindow(ResIDT windowID, const std::string& title, Rect globalBounds,
            LCommander* superCommander);
    ~LWindow() override;

    // Builds the window and its panes from the window resource; throws resNotFound when
    // there is none.
    static std::unique_ptr<LWindow> CreateWindow(ResIDT windowID, LCommander* superCommander);
    // The same from a resource held by the caller.
    static std::unique_ptr<LWindow> CreateWindow(const toolbox::WindowResource& resource,
                                                 LCommander* superCommander);
    // Adds the panes a resource describes below a view.
    static void BuildPanes(LView& into, const std::vector<toolbox::PaneResource>& panes,
                           LCommander* commander);

    ResIDT GetWindowID() const { return mWindowID; }
    bool IsModal() const { return mModal; }
    bool IsFloating() const { return mFloating; }
    void SetModal(bool on) { mModal = on; }
    void SetFloating(bool on) { mFloating = on; }

    Rect GetGlobalBounds() const { return mGlobalBounds; }
    // The whole window on the screen: the content with its frame and title bar, as the display
    // shows them when it knows.
    Rect GetStructureBounds() const;
    static constexpr SInt16 kTitleBarHeight = 22;
    static constexpr SInt16 kFloatingTitleBarHeight = 16;
    virtual void DoSetBounds(const Rect& bounds);
    void MoveWindowTo(SInt16 left, SInt16 top);
    void ResizeWindowTo(SInt16 width, SInt16 height);
    // The user's drag of the grow box: the window's bottom right goes where the button came
    // up (the event's point, global), the window never smaller than kMinimumGrowSize.
    virtual void ClickInGrow(const EventRecord& event);
    static constexpr SInt16 kMinimumGrowSize = 64;

    void Show() override;
    void Hide() override;
    // Brings the window to the front and makes it the active window.
    virtual void Select();
    // Makes it the active window where it stands.
    void Activate() override;
    bool IsActive() const { return sActive == this; }
    static LWindow* GetActiveWindow() { return sActive; }

    // Collapsed to its title bar (minimised); only windows that allow it collapse.
    bool IsCollapsable() const { return mCollapsable; }
    void SetCollapsable(bool on) { mCollapsable = on; }
    bool IsCollapsed() const { return mCollapsed; }
    void Collapse(bool collapse);

    // Moves the window behind every other; the front regular window then becomes active.
    void SendBehindAll();

    // Every window, front first.
    static const std::vector<LWindow*>& GetWindowList();
    // The front visible window that is neither modal nor floating; null when there is none.
    static LWindow* FetchTopRegular();
    static LWindow* FindWindowByID(ResIDT windowID);

    // Draws what was marked for redrawing now, rather than on the next pass of the loop: the
    // marked part is erased and every visible pane over it draws, views before their panes.
    virtual void UpdatePort();
    // Sends what was drawn in the window's buffer to the screen.
    virtual void FlushPortBuffer();
    // Draws the window and has it on the screen before returning: for a message to be seen
    // while the program goes on working without turning the event loop.
    virtual void DrawNow();
    UInt32 GetUpdateCount() const { return mUpdateCount; }
    UInt32 GetFlushCount() const { return mFlushCount; }

    // The window's drawing port: a canvas of its size, white at first, made on first use and
    // made anew (blank) when the window changes size.
    GrafPort* GetMacPort();
    bool HoldsPort() const override { return true; }
    GrafPort* OwnPort() const override { return const_cast<LWindow*>(this)->GetMacPort(); }

    // The part of the port marked for redrawing since the last update; empty when none.
    Rect GetInvalidRect() const { return mInvalid; }
    void InvalPortRect(const Rect& area);

    // Names the window in the messages of update and activate events; never reused.
    UInt32 GetEventRef() const { return mEventRef; }
    static LWindow* FindByEventRef(UInt32 ref);

    // Called once its panes exist (after building from a resource).
    virtual void FinishCreateSelf() {}

    // Windows are made with new and belong to the framework: closing destroys the window.
    virtual void DoClose();
    // The user's close: destroys the window when its supercommander allows it.
    virtual void AttemptClose();

    // The mark in the close box of a window whose document has unsaved changes.
    bool HasModifiedMark() const { return mModifiedMark; }
    void SetModifiedMark(bool on) { mModifiedMark = on; }

protected:
    void PutOnDuty(LCommander* newTarget) override;

private:
    ResIDT mWindowID;
    Rect mGlobalBounds;
    bool mModal = false;
    bool mFloating = false;
    bool mCollapsable = true;
    bool mCollapsed = false;
    bool mModifiedMark = false;
    UInt32 mUpdateCount = 0;
    UInt32 mFlushCount = 0;
    std::unique_ptr<GrafPort> mPort;
    Rect mInvalid;
    UInt32 mEventRef;
    static LWindow* sActive;
};
