/*
 * Shrinks a snapshot of the pane inside a work picture and copies the finished frame to the
 * window, so that the erasing is never seen. ComputeCurve has to run before PrepareOffscreen,
 * which sizes the work picture by the rectangle recorded there.
 */
#include "views/GoUpEnactment.h"

#include "map/pane/EnactmentPane.h"
#include "model/Node.h"
#include "platform/Offscreen.h"
#include "views/HypertextView.h"

#include <cmath>

GoUpEnactment::GoUpEnactment(HypertextView* view) : Enactment(view) {}

GoUpEnactment::~GoUpEnactment() = default;

void GoUpEnactment::Cleanup() {
    mSnapshot.reset();
    mWork.reset();
}

bool GoUpEnactment::CanEnact() {
    const Node* parent = mView ? mView->GetParentNode() : nullptr;
    return mFrames != 0 && parent && !parent->IsRoot();
}

void GoUpEnactment::ComputeCurve() {
    if (EnactmentPane* pane = PaneOf(mView)) {
        mRect = pane->PortFrame();
        pane->DontRefresh(false);
    }
    const double n = mFrames;
    mCurve.assign(std::size_t(mFrames) + 1, 0.0);
    // The share taken off each side grows with the square of the frame and stays below one half:
    // of 10 frames, frame 5 gives 25/201, about 0.12, and frame 10 gives 100/201, about 0.498.
    for (int i = 1; i <= mFrames; ++i)
        mCurve[std::size_t(i)] = double(i) * i / (2 * n * n + 1);
}

bool GoUpEnactment::PrepareOffscreen() {
    EnactmentPane* pane = PaneOf(mView);
    if (!pane)
        return false;
    // A snapshot kept from an earlier call is drawn over again; the work picture is made anew.
    if (!mSnapshot)
        mSnapshot = Offscreen::Create(pane->LocalFrame());
    if (!mSnapshot)
        return false;
    pane->DrawOffscreen(mSnapshot.get());
    pane->FocusDraw();
    mWork = Offscreen::Create(mRect);
    return mWork != nullptr;
}

SRect GoUpEnactment::ShrunkRect(int frame) const {
    SRect r = mRect;
    if (frame < 0 || std::size_t(frame) >= mCurve.size())
        return r;
    const double c = mCurve[std::size_t(frame)];
    r.Inset(short(std::lround(r.Width() * c)), short(std::lround(r.Height() * c)));
    return r;
}

void GoUpEnactment::Draw(int frame) {
    if (!mSnapshot || !mWork)
        return;
    const SRect shrunk = ShrunkRect(frame);
    if (mWork->BeginDrawing()) {
        // Clears what the larger picture of the frame before left around this one.
        mRect.Erase();
        mSnapshot->Draw(mWork.get(), shrunk);
        mWork->EndDrawing();
    }
    Wait();
    mWork->Draw(mView->GetWindow(), mRect);
}
