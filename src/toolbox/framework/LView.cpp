/*
 * Owns a list of subpanes and shows a window onto an image that may be larger than its frame.
 * Scrolling comes down to ScrollImageBy, which moves mScrollPosition and tells the superview.
 * mScrolls is set once an image size is given or the view is scrolled; until then local and port
 * coordinates are the same, afterwards they differ by PortOrigin. When the frame has changed size,
 * FollowSize passes the change down to the subpanes that touch the old right or bottom edge.
 */
#include "toolbox/framework/LView.h"

#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

namespace {

// Points and rectangles of the pane are 16-bit: further points are held at the edge.
SInt16 Clamp16(long long v) { return SInt16(std::clamp<long long>(v, -32768, 32767)); }

} // namespace

LView::LView(PaneIDT paneID, Rect frame) : LPane(paneID, frame) {}

LView::~LView() {
    // Panes may look at their view while they die, so they go first, last made first.
    while (!mSubPanes.empty())
        mSubPanes.pop_back();
}

// Searches depth first, beginning with the view itself, so of several panes with the same ID the
// first in that order is found.
LPane* LView::FindPaneByID(PaneIDT id) {
    if (id == GetPaneID())
        return this;
    for (auto& pane : mSubPanes)
        if (LPane* found = pane->FindPaneByID(id))
            return found;
    return nullptr;
}

LPane* LView::AddSubPane(std::unique_ptr<LPane> pane) {
    LPane* p = pane.get();
    if (p == nullptr)
        return nullptr;
    p->SetSuperView(this);
    mSubPanes.push_back(std::move(pane));
    return p;
}

// An index past the end appends. IndexOfSubPane answers the list's size for an unknown pane, so
// its result can be passed on here.
LPane* LView::InsertSubPane(std::unique_ptr<LPane> pane, std::size_t index) {
    LPane* p = pane.get();
    if (p == nullptr)
        return nullptr;
    p->SetSuperView(this);
    mSubPanes.insert(mSubPanes.begin() + std::ptrdiff_t(std::min(index, mSubPanes.size())),
                     std::move(pane));
    return p;
}

std::size_t LView::IndexOfSubPane(const LPane* pane) const {
    std::size_t i = 0;
    while (i < mSubPanes.size() && mSubPanes[i].get() != pane)
        ++i;
    return i;
}

// Looks at direct subpanes only. Ownership passes to the caller, and ignoring the result destroys
// the pane.
std::unique_ptr<LPane> LView::RemoveSubPane(LPane* pane) {
    for (auto it = mSubPanes.begin(); it != mSubPanes.end(); ++it) {
        if (it->get() == pane) {
            std::unique_ptr<LPane> owned = std::move(*it);
            mSubPanes.erase(it);
            owned->SetSuperView(nullptr);
            return owned;
        }
    }
    return nullptr;
}

// Visits each pane before the panes inside it, and not the view itself. The visitor must not add
// or remove subpanes of a view being walked, as that would invalidate the loop over its list.
void LView::ForEachPane(const std::function<void(LPane&)>& visit) {
    for (auto& pane : mSubPanes) {
        visit(*pane);
        if (auto* view = dynamic_cast<LView*>(pane.get()))
            view->ForEachPane(visit);
    }
}

void LView::ResizeImageTo(SInt32 width, SInt32 height, bool refresh) {
    // Set even when the size turns out unchanged, so any call switches the view to image
    // coordinates. The scroll position is not adjusted here.
    mScrolls = true;
    const SDimension32 size{std::max<SInt32>(width, 0), std::max<SInt32>(height, 0)};
    if (size.width == mImageSize.width && size.height == mImageSize.height)
        return;
    mImageSize = size;
    if (refresh)
        Refresh();
    TellSuperView();
}

void LView::ScrollImageTo(long left, long top, bool refresh) {
    ScrollImageBy(left - mScrollPosition.h, top - mScrollPosition.v, refresh);
}

void LView::ScrollImageBy(long dx, long dy, bool refresh) {
    if (dx == 0 && dy == 0)
        return;
    mScrolls = true;
    mScrollPosition.h =
        SInt32(std::clamp<long long>(mScrollPosition.h + (long long)dx, INT32_MIN, INT32_MAX));
    mScrollPosition.v =
        SInt32(std::clamp<long long>(mScrollPosition.v + (long long)dy, INT32_MIN, INT32_MAX));
    if (refresh)
        ScrollBits(dx, dy);
    TellSuperView();
}

void LView::ScrollPinnedImageTo(long left, long top, bool refresh) {
    ScrollPinnedImageBy(left - mScrollPosition.h, top - mScrollPosition.v, refresh);
}

// With an image 500 wide in a frame 200 wide, the position stays within 0 to 300: from 250, a dx
// of 100 scrolls by only 50. An image smaller than the frame is held at 0. A zero delta still
// pulls back a position that lies out of range, which ResizeFrameTo relies on.
void LView::ScrollPinnedImageBy(long dx, long dy, bool refresh) {
    const Rect frame = GetFrame();
    const long long maxH =
        std::max<long long>(0, (long long)mImageSize.width - (frame.right - frame.left));
    const long long maxV =
        std::max<long long>(0, (long long)mImageSize.height - (frame.bottom - frame.top));
    const long long h = std::clamp<long long>((long long)mScrollPosition.h + dx, 0, maxH);
    const long long v = std::clamp<long long>((long long)mScrollPosition.v + dy, 0, maxV);
    ScrollImageBy(long(h - mScrollPosition.h), long(v - mScrollPosition.v), refresh);
}

void LView::ScrollBits(long, long) { Refresh(); }

// Hook for a superview that tracks a scrolling subview; called after its image size, scroll
// position or frame size changed.
void LView::SubImageChanged(LView*) {}

void LView::TellSuperView() {
    if (LView* super = GetSuperView())
        super->SubImageChanged(this);
}

// The local coordinate that falls on the port's 0,0. With the frame at port left 30 and a scroll
// position of 100 it is 70, so the frame's left edge shows local 100.
SPoint32 LView::PortOrigin() const {
    Rect port;
    CalcPortFrameRect(port);
    return SPoint32{mScrollPosition.h - port.left, mScrollPosition.v - port.top};
}

void LView::CalcLocalFrameRect(Rect& frame) const {
    CalcPortFrameRect(frame);
    if (!mScrolls)
        return;
    const SPoint32 o = PortOrigin();
    frame = Rect{Clamp16((long long)frame.top + o.v), Clamp16((long long)frame.left + o.h),
                 Clamp16((long long)frame.bottom + o.v), Clamp16((long long)frame.right + o.h)};
}

void LView::PortToLocalPoint(Point& p) const {
    if (!mScrolls)
        return;
    const SPoint32 o = PortOrigin();
    p = Point{Clamp16((long long)p.v + o.v), Clamp16((long long)p.h + o.h)};
}

void LView::LocalToPortPoint(Point& p) const {
    if (!mScrolls)
        return;
    const SPoint32 o = PortOrigin();
    p = Point{Clamp16((long long)p.v - o.v), Clamp16((long long)p.h - o.h)};
}

bool LView::FocusDraw() {
    if (!LPane::FocusDraw())
        return false;
    if (mScrolls) {
        // Moves the port's origin so that drawing in local coordinates lands inside the frame.
        const SPoint32 o = PortOrigin();
        SetOrigin(Clamp16(o.h), Clamp16(o.v));
    }
    return true;
}

void LView::ResizeFrameTo(SInt16 width, SInt16 height) {
    LPane::ResizeFrameTo(width, height);
    if (mScrolls) {
        // The frame may now show past the image: back inside it.
        ScrollPinnedImageBy(0, 0, false);
        // Needed even if the position did not move, since the part of the image in view has
        // changed.
        TellSuperView();
    }
}

// Call it after the view has its new frame, passing the size from before. If the width goes from
// 200 to 260, a subpane spanning 20 to 200 grows from 180 to 240, while one ending at 150 keeps
// its width. A change that would leave a subpane with no width or height is not applied in that
// direction.
void LView::FollowSize(SInt16 oldWidth, SInt16 oldHeight) {
    const Rect now = GetFrame();
    const int dw = (now.right - now.left) - oldWidth, dh = (now.bottom - now.top) - oldHeight;
    if (dw == 0 && dh == 0)
        return;
    for (const auto& sub : mSubPanes) {
        const Rect f = sub->GetFrame();
        const auto width = SInt16(f.right - f.left), height = SInt16(f.bottom - f.top);
        // A subpane's frame is placed from the view's top left.
        const bool right = f.right >= oldWidth && width + dw > 0;
        const bool bottom = f.bottom >= oldHeight && height + dh > 0;
        if (!right && !bottom)
            continue;
        auto* view = dynamic_cast<LView*>(sub.get());
        // The inner frames are recorded before the resize, to tell afterwards whether the subview
        // moved any of them itself.
        std::vector<Rect> inside;
        if (view != nullptr)
            for (const auto& p : view->GetSubPanes())
                inside.push_back(p->GetFrame());
        sub->ResizeFrameTo(SInt16(width + (right ? dw : 0)), SInt16(height + (bottom ? dh : 0)));
        // A view that lays out its own panes as it is resized (a scroller) has done so.
        bool laidOut = false;
        for (std::size_t i = 0; view != nullptr && i < inside.size(); ++i) {
            const Rect f2 = view->GetSubPanes()[i]->GetFrame();
            laidOut = laidOut || f2.left != inside[i].left || f2.top != inside[i].top ||
                      f2.right != inside[i].right || f2.bottom != inside[i].bottom;
        }
        // Passes the subview's own old size, so the next level works out its own change.
        if (view != nullptr && !laidOut)
            view->FollowSize(width, height);
    }
}

void LView::CountPanels(UInt32& horizontal, UInt32& vertical) {
    LPane::CountPanels(horizontal, vertical);
    const Rect frame = GetFrame();
    const long long width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (!mScrolls || width <= 0 || height <= 0)
        return;
    // Whole panels, the last one showing what is left.
    horizontal = UInt32(std::max<long long>(1, (mImageSize.width + width - 1) / width));
    vertical = UInt32(std::max<long long>(1, (mImageSize.height + height - 1) / height));
}

bool LView::ScrollToPanel(UInt32 horizontal, UInt32 vertical) {
    if (!mScrolls)
        return LPane::ScrollToPanel(horizontal, vertical);
    UInt32 across = 1, down = 1;
    CountPanels(across, down);
    if (horizontal < 1 || vertical < 1 || horizontal > across || vertical > down)
        return false;
    const Rect frame = GetFrame();
    // Panels count from 1. The scroll is not pinned, so the last panel starts on its own boundary:
    // panel 3 of that 500-wide image is at 400, where pinning would stop at 300 and repeat part of
    // panel 2.
    ScrollImageTo(long(horizontal - 1) * (frame.right - frame.left),
                  long(vertical - 1) * (frame.bottom - frame.top), false);
    return true;
}
