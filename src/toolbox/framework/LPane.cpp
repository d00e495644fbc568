/*
 * Keeps a pane's frame, text and state, and turns changes to them into redraw requests. A change
 * of frame, text, visibility or enabling ends in Refresh, which works out the frame in port
 * coordinates and passes it through Invalidate to the host window and the installed display. Draw
 * checks visibility, FocusDraw finds the port by walking up the superviews, and DrawSelf then
 * paints. Click runs are counted in statics shared by all panes, so the destructor clears those
 * that point at the dying pane.
 */
#include "toolbox/framework/LPane.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/UCursor.h"
#include "toolbox/gfx/MacRomanText.h"
#include "toolbox/gfx/QuickDraw.h"

#include <cstdlib>

LPane::LPane(PaneIDT paneID, Rect frame) : mPaneID(paneID), mFrame(frame) {}

LPane::~LPane() {
    // These statics hold bare pointers. A new pane could be allocated at the same address, and a
    // stale sLastClickPane would then let it continue the old pane's click run.
    if (sLastPaneMoused == this)
        sLastPaneMoused = nullptr;
    if (sLastClickPane == this)
        sLastClickPane = nullptr;
    if (toolbox::Display* display = toolbox::Display::Installed())
        display->PaneDestroyed(*this);
}

LPane* LPane::FindPaneByID(PaneIDT id) { return id == mPaneID ? this : nullptr; }

std::string LPane::GetDescriptor() const { return toolbox::UTF8ToMacRoman(GetUTF8Descriptor()); }

void LPane::SetDescriptor(const std::string& macRoman) {
    SetUTF8Descriptor(toolbox::MacRomanToUTF8(macRoman));
}

void LPane::SetUTF8Descriptor(const std::string& text) {
    if (text == mDescriptor)
        return;
    mDescriptor = text;
    Refresh();
}

void LPane::ResizeFrameTo(SInt16 width, SInt16 height) {
    mFrame.right = SInt16(mFrame.left + width);
    mFrame.bottom = SInt16(mFrame.top + height);
    Refresh();
}

// Moves the frame and keeps its size: top 10, left 20, bottom 40, right 100 placed at left 5, top
// 7 gives top 7, left 5, bottom 37, right 85.
void LPane::PlaceInSuperFrameAt(SInt16 left, SInt16 top) {
    const SInt16 width = SInt16(mFrame.right - mFrame.left);
    const SInt16 height = SInt16(mFrame.bottom - mFrame.top);
    mFrame = Rect{top, left, SInt16(top + height), SInt16(left + width)};
    Refresh();
}

bool LPane::IsVisible() const {
    if (!mShown)
        return false;
    return mSuperView == nullptr || mSuperView->IsVisible();
}

void LPane::Show() {
    if (!mShown) {
        mShown = true;
        Refresh();
    }
}

// Refresh does not test visibility, so the area of a pane just hidden is still marked and what
// lies behind it can be redrawn.
void LPane::Hide() {
    if (mShown) {
        mShown = false;
        Refresh();
    }
}

void LPane::Enable() {
    if (!mEnabled) {
        mEnabled = true;
        Refresh();
    }
}

void LPane::Disable() {
    if (mEnabled) {
        mEnabled = false;
        Refresh();
    }
}

void LPane::Refresh() {
    ++mRefreshCount;
    Rect frame;
    CalcPortFrameRect(frame);
    Invalidate(frame);
}

void LPane::RefreshRgn(const toolbox::Region* area) {
    if (!area) {
        Refresh();
        return;
    }
    // Only the bounding rectangle is kept, so an irregular region marks more than its own shape.
    // The count is raised here because this path bypasses Refresh.
    mLastRefreshed = area->Bounds();
    ++mRefreshCount;
    Invalidate(mLastRefreshed);
}

void LPane::Invalidate(const Rect& portArea) {
    if (LWindow* window = GetHostWindow())
        window->InvalPortRect(portArea);
    if (toolbox::Display* display = toolbox::Display::Installed())
        display->PaneChanged(*this);
}

LWindow* LPane::GetHostWindow() const {
    for (const LPane* p = this; p != nullptr; p = p->mSuperView)
        if (auto* window = dynamic_cast<const LWindow*>(p))
            return const_cast<LWindow*>(window);
    return nullptr;
}

// The nearest port holder wins. The port is looked up on each call, so a pane moved to another
// tree draws into that tree's port.
GrafPort* LPane::GetMacPort() const {
    for (const LPane* p = this; p != nullptr; p = p->mSuperView)
        if (p->HoldsPort())
            return p->OwnPort();
    return nullptr;
}

bool LPane::FocusDraw() {
    GrafPort* port = GetMacPort();
    if (!port)
        return false;
    // SetOrigin acts on the current port, so SetPort has to come first.
    SetPort(port);
    SetOrigin(0, 0);
    return true;
}

void LPane::Draw() {
    if (IsVisible() && FocusDraw())
        DrawSelf();
}

void LPane::CountPanels(UInt32& horizontal, UInt32& vertical) {
    horizontal = 1;
    vertical = 1;
}

// There is no upper limit: panels 2, 3 and so on are accepted as well, and only a zero is refused.
// This is what repeats a one-panel pane on each page.
bool LPane::ScrollToPanel(UInt32 horizontal, UInt32 vertical) {
    return horizontal >= 1 && vertical >= 1;
}

void LPane::PrintPanel(UInt32 horizontal, UInt32 vertical) {
    if (IsVisible() && FocusDraw())
        PrintPanelSelf(horizontal, vertical);
}

void LPane::PrintPanelSelf(UInt32, UInt32) { DrawSelf(); }

void LPane::ApplyForeAndBackColors() const {
    const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
}

void LPane::Activate() {
    if (mActive)
        return;
    // Set before the hook runs, so ActivateSelf already sees IsActive as true. Deactivate keeps
    // the same order.
    mActive = true;
    ActivateSelf();
}

void LPane::Deactivate() {
    if (!mActive)
        return;
    mActive = false;
    DeactivateSelf();
}

LPane* LPane::sLastPaneMoused = nullptr;

UInt16 LPane::sClickCount = 0;
const LPane* LPane::sLastClickPane = nullptr;
UInt32 LPane::sLastClickWhen = 0;
Point LPane::sLastClickWhere{0, 0};

void LPane::CountClick(const EventRecord& event) {
    // Each press is compared with the one before it, not with the first of the run. The slop is
    // inclusive: after a press at h 100, one at 104 continues the run and one at 105 starts a new
    // one.
    const bool again = sClickCount > 0 && sLastClickPane == this &&
                       event.when - sLastClickWhen <= toolbox::Display::Get().DoubleClickTicks() &&
                       std::abs(event.where.h - sLastClickWhere.h) <= kClickSlop &&
                       std::abs(event.where.v - sLastClickWhere.v) <= kClickSlop;
    // A run at 0xFFFF restarts at 1 instead of wrapping to 0.
    sClickCount = again && sClickCount < 0xFFFF ? UInt16(sClickCount + 1) : UInt16(1);
    sLastClickPane = this;
    sLastClickWhen = event.when;
    sLastClickWhere = event.where;
}

void LPane::Click(const SMouseDownEvent& event) {
    // Counted before the enabled test, so presses on a disabled pane or ones an attachment stops
    // also belong to the run.
    CountClick(event.macEvent);
    if (IsEnabled() && ExecuteAttachments(msg_Click, const_cast<SMouseDownEvent*>(&event)))
        ClickSelf(event);
}

void LPane::AdjustMouseSelf(Point, const EventRecord&, toolbox::Region*) { UCursor::SetArrow(); }

bool LPane::PointIsInFrame(SInt32 h, SInt32 v) const {
    Rect frame;
    CalcLocalFrameRect(frame);
    // Right and bottom are outside: a frame from left 10 to right 20 holds h 10 to 19, so
    // adjoining panes never share a point.
    return h >= frame.left && h < frame.right && v >= frame.top && v < frame.bottom;
}

bool LPane::IsHitBy(SInt32 h, SInt32 v) {
    Rect frame;
    CalcPortFrameRect(frame);
    return h >= frame.left && h < frame.right && v >= frame.top && v < frame.bottom;
}

void LPane::GlobalToPortPoint(Point& p) const {
    if (LWindow* window = GetHostWindow()) {
        const Rect bounds = window->GetGlobalBounds();
        p.h = SInt16(p.h - bounds.left);
        p.v = SInt16(p.v - bounds.top);
    }
}

void LPane::PortToGlobalPoint(Point& p) const {
    if (LWindow* window = GetHostWindow()) {
        const Rect bounds = window->GetGlobalBounds();
        p.h = SInt16(p.h + bounds.left);
        p.v = SInt16(p.v + bounds.top);
    }
}

void LPane::CalcPortFrameRect(Rect& frame) const {
    frame = mFrame;
    // A window's (or a printout's) frame is its port; every view between adds its place in
    // its own view.
    if (HoldsPort())
        return;
    // For a pane at left 5, in a view at left 20, in a view at left 100 of the window, the result
    // is left 125. The port holder's own frame is not added, since the port's coordinates start at
    // its top left.
    for (const LView* v = mSuperView; v != nullptr; v = v->GetSuperView()) {
        if (v->HoldsPort())
            break;
        const Rect f = v->GetFrame();
        OffsetRect(&frame, f.left, f.top);
    }
}
