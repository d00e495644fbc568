#pragma once
// A rectangular element of a window, found by its pane id.

#include "toolbox/framework/LAttachment.h"
#include "toolbox/framework/MacTypes.h"

#include <string>

class GrafPort;
class LView;
class LWindow;
struct EventRecord;
struct SMouseDownEvent;
namespace toolbox {
class Region;
}

constexpr PaneIDT PaneIDT_Undefined = -1;
constexpr PaneIDT PaneIDT_Unspecified = 0;

// What a pane tells its attachments: a press on it (the parameter an SMouseDownEvent) and a
// key pressed while it is the target (an EventRecord).
constexpr MessageT msg_Click = 812;
constexpr MessageT msg_KeyPress = 814;

// A pane hosts attachments; a window shares one list between its pane and commander sides.
class LPane : public virtual LAttachable {
public:
    static constexpr ClassIDT class_ID = FourCC("pane");

    explicit LPane(PaneIDT paneID = PaneIDT_Unspecified, Rect frame = {});
    LPane(const LPane&) = delete;
    LPane& operator=(const LPane&) = delete;
    ~LPane() override;

    PaneIDT GetPaneID() const { return mPaneID; }
    void SetPaneID(PaneIDT id) { mPaneID = id; }
    // This pane when it has the id; views also search their subpanes.
    virtual LPane* FindPaneByID(PaneIDT id);
    // Called once every pane of the window built from a resource exists, before the
    // window's own FinishCreateSelf.
    virtual void FinishCreate() {}

    LView* GetSuperView() const { return mSuperView; }

    // The pane's text (a title, a label, a field's contents) is kept as UTF-8. The plain
    // forms take and give Mac Roman, converting at this boundary: a character Mac Roman lacks
    // reads back as its nearest one, else "?". The UTF-8 forms keep every character.
    virtual std::string GetUTF8Descriptor() const { return mDescriptor; }
    virtual void SetUTF8Descriptor(const std::string& text);
    std::string GetDescriptor() const;
    void SetDescriptor(const std::string& macRoman);

    virtual SInt32 GetValue() const { return 0; }
    virtual void SetValue(SInt32) {}

    Rect GetFrame() const { return mFrame; }
    virtual void ResizeFrameTo(SInt16 width, SInt16 height);
    virtual void PlaceInSuperFrameAt(SInt16 left, SInt16 top);

    bool IsVisible() const; // this pane and every view above it are shown
    bool IsShown() const { return mShown; }
    virtual void Show();
    virtual void Hide();
    void SetVisible(bool on) { on ? Show() : Hide(); }

    bool IsEnabled() const { return mEnabled; }
    virtual void Enable();
    virtual void Disable();

    // Marks the pane for redrawing; the display draws it on its next pass.
    virtual void Refresh();
    UInt32 GetRefreshCount() const { return mRefreshCount; }
    // Marks part of the pane, in port coordinates; the part is kept until the next one.
    virtual void RefreshRgn(const toolbox::Region* area);
    Rect GetLastRefreshedArea() const { return mLastRefreshed; }

    // The window the pane lies in (a window is its own), or null.
    LWindow* GetHostWindow() const;
    // The drawing port of the pane's window, or of the printout it is lent to; null when it
    // has none.
    GrafPort* GetMacPort() const;
    // Whether the pane is the root of a pane tree with a port of its own (a window, a
    // printout): its frame is then the whole port, and its panes draw into it.
    virtual bool HoldsPort() const { return false; }
    virtual GrafPort* OwnPort() const { return nullptr; }
    // Makes the pane's port current, its origin at the port's top left; false when the pane
    // has none.
    virtual bool FocusDraw();
    // The frame in the coordinates of the window's port.
    void CalcPortFrameRect(Rect& frame) const;
    // The frame in the pane's own coordinates: those of the port, except in a view that
    // scrolls its image, whose coordinates are the image's.
    virtual void CalcLocalFrameRect(Rect& frame) const { CalcPortFrameRect(frame); }
    // From the screen to the window's port; unchanged for a pane without a window.
    void GlobalToPortPoint(Point& p) const;
    // From the port to the screen; unchanged for a pane without a window.
    void PortToGlobalPoint(Point& p) const;
    // Between the port and the pane's own coordinates; the same but in a scrolling view.
    virtual void PortToLocalPoint(Point&) const {}
    virtual void LocalToPortPoint(Point&) const {}

    // Draws the pane now, when it is visible and has a port.
    virtual void Draw();
    virtual void DrawSelf() {}
    // The port's colours for drawing the pane: black on white.
    virtual void ApplyForeAndBackColors() const;

    // Panes start active; a change of state redraws through ActivateSelf or DeactivateSelf.
    bool IsActive() const { return mActive; }
    virtual void Activate();
    virtual void Deactivate();

    // A press on the pane: ClickSelf follows it, when the pane is enabled.
    virtual void Click(const SMouseDownEvent& event);
    virtual void ClickSelf(const SMouseDownEvent&) {}
    // The presses in a row, counting the one being handled: a press on the same pane within
    // the double-click time and a few pixels of the one before adds one.
    static UInt16 GetClickCount() { return sClickCount; }
    // The mouse over the pane, the button up: the arrow unless the pane says otherwise.
    virtual void AdjustMouseSelf(Point portPoint, const EventRecord& event,
                                 toolbox::Region* mouseRegion);
    // In local coordinates.
    virtual bool PointIsInFrame(SInt32 h, SInt32 v) const;
    // Whether a click at the port point is the pane's; one that is not goes to what lies
    // behind. Here, whether the point is in the frame.
    virtual bool IsHitBy(SInt32 h, SInt32 v);

    // The mouse came over the pane, stays over it, or left it (points in port coordinates).
    virtual void MouseEnter(Point, const EventRecord&) {}
    virtual void MouseWithin(Point, const EventRecord&) {}
    virtual void MouseLeave() {}
    // The pane the mouse was last over; none when it was destroyed since.
    static LPane* sLastPaneMoused;
    // Pixels a press may stray from the one before and still count with it.
    static constexpr SInt16 kClickSlop = 4;

    // Printing cuts what a pane shows into panels of its frame, numbered from 1 across and
    // down; a pane has one panel unless it says otherwise, and that one is on every page.
    virtual void CountPanels(UInt32& horizontal, UInt32& vertical);
    // Shows the panel in the frame; false when the pane has no such panel.
    virtual bool ScrollToPanel(UInt32 horizontal, UInt32 vertical);
    // Draws the panel shown, when the pane is visible: PrintPanelSelf, which draws as on the
    // screen unless the pane prints otherwise.
    virtual void PrintPanel(UInt32 horizontal, UInt32 vertical);
    virtual void PrintPanelSelf(UInt32 horizontal, UInt32 vertical);

    SInt32 GetUserCon() const { return mUserCon; }
    void SetUserCon(SInt32 con) { mUserCon = con; }

protected:
    friend class LView;
    // Counts the press as part of a run of clicks.
    void CountClick(const EventRecord& event);
    virtual void SetSuperView(LView* view) { mSuperView = view; }
    virtual void ActivateSelf() {}
    virtual void DeactivateSelf() {}

private:
    // Marks the area for the window's next update and tells the display of the change.
    void Invalidate(const Rect& portArea);

    PaneIDT mPaneID;
    Rect mFrame;
    LView* mSuperView = nullptr;
    std::string mDescriptor; // UTF-8
    bool mShown = true;
    bool mEnabled = true;
    bool mActive = true;
    UInt32 mRefreshCount = 0;
    Rect mLastRefreshed;
    SInt32 mUserCon = 0;

    static UInt16 sClickCount;
    static const LPane* sLastClickPane; // compared, never read
    static UInt32 sLastClickWhen;
    static Point sLastClickWhere; // global
};
