/*
 * Lays out two scroll bars and one installed view, and carries positions both ways between them.
 * InstallView, ResizeFrameTo and SubImageChanged lead to AdjustBars, which copies the view's image
 * size and scroll position into the bars. A bar's message arrives in ListenToMessage, which
 * scrolls the view by the difference. mAdjusting keeps the two directions apart, so that setting
 * the bars does not scroll the view in turn.
 */
#include "toolbox/framework/LScroller.h"

#include "toolbox/framework/LScrollBar.h"

#include <algorithm>

LScroller::LScroller(PaneIDT paneID, Rect frame) : LView(paneID, frame) {
    mHorizontal = static_cast<LScrollBar*>(AddSubPane(
        std::make_unique<LScrollBar>(PaneIDT_Unspecified, Rect{}, kHorizontalMessage, true)));
    mVertical = static_cast<LScrollBar*>(AddSubPane(
        std::make_unique<LScrollBar>(PaneIDT_Unspecified, Rect{}, kVerticalMessage, false)));
    mHorizontal->AddListener(this);
    mVertical->AddListener(this);
    // Both bars must exist by now, as PlaceParts uses them unchecked; the view is still null and
    // is passed over.
    PlaceParts();
}

LScroller::~LScroller() {
    // The bars may broadcast as they go; the view is gone by then.
    mView = nullptr;
}

LView* LScroller::InstallView(std::unique_ptr<LView> view) {
    if (mView)
        RemoveSubPane(mView);
    mView = static_cast<LView*>(AddSubPane(std::move(view)));
    PlaceParts();
    AdjustBars();
    return mView;
}

void LScroller::PlaceParts() {
    const Rect f = GetFrame();
    const SInt16 width = SInt16(f.right - f.left), height = SInt16(f.bottom - f.top);
    // A scroller of 200 by 100 leaves 185 by 85 for the view; a frame thinner than a bar leaves 0,
    // not a negative size.
    const SInt16 inner = SInt16(std::max(0, width - kBarWidth));
    const SInt16 innerHeight = SInt16(std::max(0, height - kBarWidth));
    // Frames of the parts are given in the scroller's own frame.
    mHorizontal->PlaceInSuperFrameAt(0, innerHeight);
    mHorizontal->ResizeFrameTo(inner, kBarWidth);
    mVertical->PlaceInSuperFrameAt(inner, 0);
    mVertical->ResizeFrameTo(kBarWidth, innerHeight);
    if (mView) {
        mView->PlaceInSuperFrameAt(0, 0);
        mView->ResizeFrameTo(inner, innerHeight);
    }
}

void LScroller::ResizeFrameTo(SInt16 width, SInt16 height) {
    LView::ResizeFrameTo(width, height);
    PlaceParts();
    AdjustBars();
}

void LScroller::SubImageChanged(LView* view) {
    if (view == mView)
        AdjustBars();
}

void LScroller::AdjustBars() {
    if (!mView)
        return;
    SDimension32 image;
    mView->GetImageSize(image);
    SPoint32 position;
    mView->GetScrollPosition(position);
    const Rect f = mView->GetFrame();
    const SInt32 width = f.right - f.left, height = f.bottom - f.top;
    mAdjusting = true;
    mHorizontal->SetPageSize(width);
    mVertical->SetPageSize(height);
    mHorizontal->SetMinValue(0);
    mVertical->SetMinValue(0);
    // The position counts in the maximum so that the value set below stays in range: an image 500
    // wide in a frame of 185 gives 315, but a view already scrolled to 400 gives 400.
    mHorizontal->SetMaxValue(std::max<SInt32>({0, image.width - width, position.h}));
    mVertical->SetMaxValue(std::max<SInt32>({0, image.height - height, position.v}));
    mHorizontal->SetValue(position.h);
    mVertical->SetValue(position.v);
    // The ranges changed too: the bars are shown again.
    mHorizontal->Refresh();
    mVertical->Refresh();
    mAdjusting = false;
}

void LScroller::ListenToMessage(MessageT message, void*) {
    if (mAdjusting || !mView)
        return;
    if (message != kHorizontalMessage && message != kVerticalMessage)
        return;
    SPoint32 position;
    mView->GetScrollPosition(position);
    // Only the axis whose bar reported moves: a horizontal bar at 60 over a view at 50 gives dx 10
    // and dy 0.
    const long dx = message == kHorizontalMessage ? mHorizontal->GetValue() - position.h : 0;
    const long dy = message == kVerticalMessage ? mVertical->GetValue() - position.v : 0;
    if (dx != 0 || dy != 0)
        mView->ScrollPinnedImageBy(dx, dy, true);
}
