/*
 * Keeps the program's windows in one front-to-back list with one active window, builds them from
 * resources, and redraws their marked parts. CreateWindow has the registry make the window and its
 * panes, finishes them, and shows the window last. InvalPortRect gathers the area to redraw until
 * UpdatePort erases it and draws the panes over it. Select, PutOnDuty and SendBehindAll reorder
 * the list, and with Activate and Hide they keep the active window in step. A display is told of
 * changes when one is installed; without one the windows keep their state all the same.
 */
#include "toolbox/framework/LWindow.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LScroller.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

// Set only to a window that is not floating at that moment, and cleared when that window is hidden
// or destroyed.
LWindow* LWindow::sActive = nullptr;

namespace {
// Front window first. The list is made on the first call, so a window constructed during static
// initialisation still finds it ready.
std::vector<LWindow*>& WindowList() {
    static std::vector<LWindow*> list;
    return list;
}

UInt32 sNextEventRef = 1;

// Draws the visible panes below the view that overlap the area, each view before its panes.
void DrawPanesIn(LView& view, const Rect& area) {
    for (const auto& pane : view.GetSubPanes()) {
        // Skipping a pane skips everything below it too, so panes inside a hidden view stay
        // undrawn even when they are themselves shown.
        if (!pane->IsShown())
            continue;
        Rect frame, common;
        pane->CalcPortFrameRect(frame);
        if (!SectRect(&frame, &area, &common))
            continue;
        pane->Draw();
        if (auto* sub = dynamic_cast<LView*>(pane.get()))
            DrawPanesIn(*sub, area);
    }
}
} // namespace

// The global bounds give the port's place, while the view's frame starts at 0, 0: bounds with top
// 40, left 10, bottom 240, right 310 make a frame 200 high and 300 wide.
LWindow::LWindow(ResIDT windowID, const std::string& title, Rect globalBounds,
                 LCommander* superCommander)
    : LView(PaneIDT_Unspecified, Rect{0, 0, SInt16(globalBounds.bottom - globalBounds.top),
                                      SInt16(globalBounds.right - globalBounds.left)}),
      LCommander(superCommander), mWindowID(windowID), mGlobalBounds(globalBounds),
      mEventRef(sNextEventRef++) {
    SetDescriptor(title);
    // A window starts hidden. The call names LPane because LWindow::Hide would also tell the
    // display and look for another active window.
    LPane::Hide();
    WindowList().push_back(this);
}

LWindow::~LWindow() {
    // The display hears of it first, while the window is still in the list and its members still
    // exist.
    if (toolbox::Display* display = toolbox::Display::Installed())
        display->WindowDestroyed(*this);
    auto& list = WindowList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (sActive == this)
        sActive = nullptr;
}

std::unique_ptr<LWindow> LWindow::CreateWindow(ResIDT windowID, LCommander* superCommander) {
    const toolbox::WindowResource* resource = toolbox::ResourceStore::Get().FindWindow(windowID);
    if (resource == nullptr)
        Throw_(resNotFound);
    return CreateWindow(*resource, superCommander);
}

std::unique_ptr<LWindow> LWindow::CreateWindow(const toolbox::WindowResource& resource,
                                               LCommander* superCommander) {
    // Held here until it is complete, so an exception while the panes are built destroys the
    // partly built window.
    std::unique_ptr<LWindow> window =
        toolbox::PaneRegistry::Get().MakeWindow(resource, superCommander);
    if (window == nullptr)
        Throw_(err_AssertFailed); // unregistered window class
    window->SetModal(resource.modal);
    window->SetFloating(resource.floating);
    BuildPanes(*window, resource.panes, window.get());
    // Runs after the whole tree exists, so a pane's FinishCreate can find any other pane.
    // ForEachPane visits only what lies below the window, hence the separate call for the window
    // itself.
    window->ForEachPane([](LPane& pane) { pane.FinishCreate(); });
    window->FinishCreateSelf();
    if (resource.visible)
        window->Show();
    return window;
}

void LWindow::BuildPanes(LView& into, const std::vector<toolbox::PaneResource>& panes,
                         LCommander* commander) {
    for (const toolbox::PaneResource& r : panes) {
        std::unique_ptr<LPane> pane = toolbox::PaneRegistry::Get().MakePane(r, commander);
        if (pane == nullptr)
            Throw_(err_AssertFailed); // unregistered pane class
        // A scroller scrolls the first view among its panes.
        auto* scroller = dynamic_cast<LScroller*>(&into);
        // Null for a pane that is no view, and for later views once the scroller has one; those
        // are added as ordinary subpanes.
        auto* scrolled =
            scroller && !scroller->GetScrollingView() ? dynamic_cast<LView*>(pane.get()) : nullptr;
        LPane* added = nullptr;
        if (scrolled) {
            // Ownership passes from the LPane pointer to an LView pointer to the same object,
            // which InstallView requires.
            pane.release();
            added = scroller->InstallView(std::unique_ptr<LView>(scrolled));
        } else {
            added = into.AddSubPane(std::move(pane));
        }
        if (!r.visible)
            added->Hide();
        if (!r.enabled)
            added->Disable();
        for (const toolbox::AttachmentResource& a : r.attachments) {
            std::unique_ptr<LAttachment> attachment =
                toolbox::PaneRegistry::Get().MakeAttachment(a);
            if (attachment == nullptr)
                Throw_(err_AssertFailed); // unregistered attachment class
            added->AddAttachment(attachment.release());
        }
        // The same commander goes down through each level. Children listed under a pane that is no
        // view are not built here.
        if (auto* view = dynamic_cast<LView*>(added))
            BuildPanes(*view, r.children, commander);
    }
}

GrafPort* LWindow::GetMacPort() {
    GrafPort* port = KeepPortSized(mPort, mGlobalBounds.right - mGlobalBounds.left,
                                   mGlobalBounds.bottom - mGlobalBounds.top);
    // Set on each call, so the port follows a window that moved without changing size.
    port->globalOrigin = Point{mGlobalBounds.top, mGlobalBounds.left};
    return port;
}

void LWindow::DoSetBounds(const Rect& bounds) {
    const bool moved = bounds.top != mGlobalBounds.top || bounds.left != mGlobalBounds.left ||
                       bounds.bottom != mGlobalBounds.bottom || bounds.right != mGlobalBounds.right;
    // The old frame must be taken before the resize, since FollowSize needs the old size to tell
    // which panes reached the edges.
    const Rect was = GetFrame();
    mGlobalBounds = bounds;
    LPane::ResizeFrameTo(SInt16(bounds.right - bounds.left), SInt16(bounds.bottom - bounds.top));
    // The panes that fill the window to its edges follow them.
    FollowSize(SInt16(was.right - was.left), SInt16(was.bottom - was.top));
    if (toolbox::Display* display = toolbox::Display::Installed(); display && moved)
        display->WindowBoundsChanged(*this);
}

void LWindow::InvalPortRect(const Rect& area) {
    Rect port{0, 0, SInt16(mGlobalBounds.bottom - mGlobalBounds.top),
              SInt16(mGlobalBounds.right - mGlobalBounds.left)};
    // Only the part inside the port counts; an area wholly outside it marks nothing.
    Rect clipped;
    if (!SectRect(&area, &port, &clipped))
        return;
    // The display is told only when the first area is marked; later ones join the same pending
    // update. The union is one enclosing rectangle, so two small areas in opposite corners mark
    // the whole port.
    const bool wasEmpty = EmptyRect(&mInvalid);
    if (wasEmpty)
        mInvalid = clipped;
    else
        UnionRect(&mInvalid, &clipped, &mInvalid);
    if (toolbox::Display* display = toolbox::Display::Installed(); display && wasEmpty)
        display->WindowInvalidated(*this);
}

void LWindow::DrawNow() {
    UpdatePort();
    if (toolbox::Display* display = toolbox::Display::Installed())
        display->WindowDrawnNow(*this);
}

void LWindow::UpdatePort() {
    ++mUpdateCount;
    if (EmptyRect(&mInvalid))
        return;
    const Rect area = mInvalid;
    // Emptied before drawing, so that an area a pane marks while it draws is kept for the next
    // update and announced to the display.
    mInvalid = Rect{};
    GrafPort* port = GetMacPort();
    StGrafPortSaver saver(port);
    // The area is the window's: a pane drawn last may have left the port at its own origin.
    SetOrigin(0, 0);
    const toolbox::Region savedClip = port->clip;
    port->clip = toolbox::Region::FromRect(area);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBBackColor(&white);
    EraseRect(&area);
    if (IsShown())
        Draw();
    DrawPanesIn(*this, area);
    SetPort(port); // a pane may have left another port current, or its own origin
    SetOrigin(0, 0);
    port->clip = savedClip;
}

void LWindow::FlushPortBuffer() {
    ++mFlushCount;
    if (toolbox::Display* display = toolbox::Display::Installed())
        display->WindowInvalidated(*this);
}

// Answers null once the window is gone, so a late event cannot be taken for another window's.
LWindow* LWindow::FindByEventRef(UInt32 ref) {
    for (LWindow* w : WindowList())
        if (w->mEventRef == ref)
            return w;
    return nullptr;
}

void LWindow::MoveWindowTo(SInt16 left, SInt16 top) {
    const SInt16 width = SInt16(mGlobalBounds.right - mGlobalBounds.left);
    const SInt16 height = SInt16(mGlobalBounds.bottom - mGlobalBounds.top);
    DoSetBounds(Rect{top, left, SInt16(top + height), SInt16(left + width)});
}

void LWindow::ResizeWindowTo(SInt16 width, SInt16 height) {
    DoSetBounds(Rect{mGlobalBounds.top, mGlobalBounds.left, SInt16(mGlobalBounds.top + height),
                     SInt16(mGlobalBounds.left + width)});
}

void LWindow::ClickInGrow(const EventRecord& event) {
    // The extent is worked out as an int and limited before it is narrowed: a button released 30
    // to the right of the left edge gives a width of 64.
    const auto size = [](int extent) {
        return SInt16(std::clamp<int>(extent, kMinimumGrowSize, 32767));
    };
    ResizeWindowTo(size(event.where.h - mGlobalBounds.left),
                   size(event.where.v - mGlobalBounds.top));
}

void LWindow::Show() {
    LPane::Show();
    if (toolbox::Display* display = toolbox::Display::Installed())
        display->WindowShown(*this);
}

void LWindow::Hide() {
    LPane::Hide();
    if (toolbox::Display* display = toolbox::Display::Installed())
        display->WindowHidden(*this);
    if (sActive == this) {
        sActive = nullptr;
        // The next visible window in front becomes active.
        for (LWindow* w : WindowList())
            if (w != this && w->IsShown() && !w->IsFloating()) {
                w->Select();
                // Select has just reordered the list this loop walks, so the loop must end here.
                break;
            }
    }
}

void LWindow::Select() {
    auto& list = WindowList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.insert(list.begin(), this);
    if (!IsFloating()) {
        // Set before the target is restored, so that PutOnDuty, if reached from there, finds the
        // window already active and leaves the list alone.
        sActive = this;
        RestoreTarget();
    }
    if (toolbox::Display* display = toolbox::Display::Installed())
        display->WindowSelected(*this);
}

void LWindow::Activate() {
    LView::Activate();
    if (IsFloating() || sActive == this)
        return;
    sActive = this;
    RestoreTarget();
}

// No member may be touched after this call, and no unique_ptr may still own the window.
void LWindow::DoClose() { delete this; }

void LWindow::AttemptClose() {
    LCommander* super = GetSuperCommander();
    if (super == nullptr || super->AllowSubRemoval(this))
        LWindow::DoClose();
}

void LWindow::Collapse(bool collapse) {
    if (mCollapsable)
        mCollapsed = collapse;
}

void LWindow::PutOnDuty(LCommander* newTarget) {
    LCommander::PutOnDuty(newTarget);
    // Giving duty to a commander in an inactive window brings that window to the front and makes
    // it active.
    if (!IsFloating() && sActive != this) {
        auto& list = WindowList();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        list.insert(list.begin(), this);
        sActive = this;
    }
}

void LWindow::SendBehindAll() {
    auto& list = WindowList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
    if (sActive == this) {
        sActive = nullptr;
        // When this is the only regular window, it is found again itself and no window is active
        // afterwards.
        if (LWindow* front = FetchTopRegular(); front && front != this)
            front->Activate();
    }
}

// This is the live list: selecting, hiding or closing a window can change it under a caller that
// is walking it.
const std::vector<LWindow*>& LWindow::GetWindowList() { return WindowList(); }

Rect LWindow::GetStructureBounds() const {
    if (const toolbox::Display* display = toolbox::Display::Installed())
        if (const std::optional<Rect> shown = display->WindowStructure(*this))
            return *shown;
    // Without an answer from the display the frame is estimated: content with top 100, left 50,
    // bottom 300, right 450 gives 78, 49, 301, 451, or a top of 84 when floating.
    Rect frame = mGlobalBounds;
    frame.top = SInt16(frame.top - (mFloating ? kFloatingTitleBarHeight : kTitleBarHeight));
    --frame.left;
    ++frame.right;
    ++frame.bottom;
    return frame;
}

LWindow* LWindow::FetchTopRegular() {
    for (LWindow* w : WindowList())
        if (w->IsVisible() && !w->IsModal() && !w->IsFloating())
            return w;
    return nullptr;
}

// Several windows can be made from one resource; the frontmost of them is answered.
LWindow* LWindow::FindWindowByID(ResIDT windowID) {
    for (LWindow* w : WindowList())
        if (w->GetWindowID() == windowID)
            return w;
    return nullptr;
}
