#pragma once
// The floating tool window shared by every document: its buttons send their commands to the
// active document window, two of them change with the Shift key, a text field sends a line of
// typed text, and its link tunnel parks a link dragged onto it until it is dragged out again.
// At most one exists; the class-wide operations act on it, or do nothing when there is none.

#include "model/LinkRecord.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LPeriodical.h"
#include "views/Linkable.h"
#include "views/ParkedLink.h"

#include <memory>

class LBevelButton;
class LControl;
class LWindow;
class Node;
class PColor;

class Toolbar : public Linkable,
                public LListener,
                public LBroadcaster,
                public LCommander,
                public LPeriodical {
public:
    // Panes of the tool window.
    static constexpr PaneIDT kCreateModePane = 20;
    static constexpr PaneIDT kSelectModePane = 21;
    static constexpr PaneIDT kFirstShiftButton = 23;
    static constexpr PaneIDT kSecondShiftButton = 24;
    static constexpr PaneIDT kTunnelButton = 26;
    // Messages heard from the window's controls.
    static constexpr MessageT msg_TextField = 4;
    static constexpr MessageT msg_ShiftClick = 3010;
    // Messages broadcast to the active document window.
    static constexpr MessageT msg_FollowText = 1001;
    static constexpr MessageT msg_ToolbarHidden = 1213;
    static constexpr MessageT msg_ToolbarShown = 1214;

    Toolbar(ResIDT resourceID, LCommander* commander);
    ~Toolbar() override;

    // The toolbar of that kind (1, 2 or 3), made when there is none of it; any other kind
    // gives none.
    static Toolbar* Create(int kind, LCommander* commander);
    static Toolbar* Create(int kind);
    static Toolbar* Get(int kind);
    // The toolbar, made again of the last kind when there is none but a commander is known.
    static Toolbar* Get();
    // The toolbar, or none; never makes one.
    static Toolbar* Current() { return sToolbar; }

    static void Show();
    static void Hide();
    static bool ToolbarIsVisible();
    static bool IsCreating();
    static bool IsMarquee();
    // Tells the toolbar that the note (for null, the document) changed.
    static void Update(const Node* note);
    static Point Location();
    // Ignored for v of 0 or less.
    static void MoveTo(SInt16 h, SInt16 v);
    static bool IsToolbar(const LWindow* window);
    // Forgets the link parked in the tunnel.
    static void ClearTunnel();
    // The resource a kind's window is built from; 0 for none.
    static ResIDT ResourceForKind(int kind);

    // Parks a link dropped anywhere on the window; highlights the tunnel while one passes
    // over it, and never thickens the line.
    bool TrackingLink(Point where, const LinkRecord& record) override;
    void MakeLink(Point where, LinkRecord& record) override;
    void EndLinkTracking() override;

    virtual void ClearTunnelSelf();
    virtual void UpdateSelf(const Node* note);
    virtual void ShowSelf();
    virtual void HideSelf();
    virtual bool IsVisible() const;
    void SpendTime(const EventRecord& event) override;
    virtual void CreateMode(bool on);
    virtual bool isCreating() const { return mCreateMode; }
    virtual bool MarqueeMode() const { return false; }
    void ListenToMessage(MessageT message, void* ioParam) override;
    // Closing the tool window hides it.
    bool AllowSubRemoval(LCommander* sub) override;
    virtual void FinishCreateSelf();
    virtual Point GetLocation() const;
    virtual void SetLocation(SInt16 h, SInt16 v);
    virtual LWindow* GetWindow() const { return mWindow.get(); }
    virtual void HandleShiftKey(bool down);
    // Keeps the window 20 pixels in from the left of the screen's usable area and inside
    // its bottom and right; answers whether the point moved.
    virtual bool AllowForDock(SInt16& h, SInt16& v);

    // A click on the tunnel button: drags the parked link out again, as often as wanted.
    void DoTunnel();
    void AddToTunnel(const LinkRecord& record);
    void HighlightTunnel(bool on);
    void HighlightTunnel(Point where, const LinkRecord& record);
    PColor HighlightColor() const;

    // The parked link; empty once its source note or its document has gone.
    const LinkRecord& TunnelRecord() const { return mTunnel.Get(); }
    bool IsTunnelHighlighted() const { return mTunnelHighlighted; }
    static int Kind() { return sKind; }

protected:
    // A toolbar without a window of its own.
    Toolbar();

private:
    std::unique_ptr<LWindow> mWindow;
    bool mShiftAtClick = false;
    bool mShiftSeen = false;
    bool mCreateMode = false;
    ParkedLink mTunnel{[this] { ClearTunnelSelf(); }};
    LControl* mCreateModeControl = nullptr;
    LControl* mSelectModeControl = nullptr;
    LBevelButton* mFirstShiftButton = nullptr;
    LBevelButton* mSecondShiftButton = nullptr;
    LBevelButton* mTunnelButton = nullptr;
    bool mTunnelHighlighted = false;

    static Toolbar* sToolbar;
    static std::unique_ptr<Toolbar> sMade; // the toolbar Create made, when it is the one
    static int sKind;
    // The commander the last toolbar was made under, to make one again; never one that has gone.
    static std::weak_ptr<LCommander> sDefaultCommander;
};

// Tells the toolbar, before a Shift button handles a click, whether Shift was down.
class ShiftButtonAttachment : public LAttachment, public LBroadcaster {
public:
    explicit ShiftButtonAttachment(LListener* listener);

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
};
