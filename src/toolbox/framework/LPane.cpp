#include "toolbox/framework/LPane.h"

#include "toolbox/framework/LView.h"

LPane::LPane(PaneIDT paneID, Rect frame) : mPaneID(paneID), mFrame(frame) {}

LPane* LPane::FindPaneByID(PaneIDT id) { return id == mPaneID ? this : nullptr; }

void LPane::SetDescriptor(const std::string& text) {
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

void LPane::Refresh() { ++mRefreshCount; }
