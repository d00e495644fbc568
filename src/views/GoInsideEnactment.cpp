/*
 * Grows a picture of the note, frame by frame, from the note's rectangle on the map. ComputeCurve
 * records that rectangle and a growth amount for each frame, PrepareOffscreen makes the picture,
 * and Draw needs both.
 */
#include "views/GoInsideEnactment.h"

#include "map/pane/EnactmentPane.h"
#include "platform/Offscreen.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/HypertextView.h"

#include <cmath>

GoInsideEnactment::GoInsideEnactment(HypertextView* view, Node* note)
    : Enactment(view), mNote(note) {}

GoInsideEnactment::~GoInsideEnactment() = default;

void GoInsideEnactment::Cleanup() { mImage.reset(); }

bool GoInsideEnactment::CanEnact() { return mNote != nullptr && mFrames != 0; }

bool GoInsideEnactment::PrepareOffscreen() {
    EnactmentPane* pane = PaneOf(mView);
    if (pane)
        mImage = pane->DrawItemOffscreen(mNote);
    return mImage != nullptr;
}

void GoInsideEnactment::ComputeCurve() {
    EnactmentPane* pane = PaneOf(mView);
    mRect = pane ? pane->GetRect(mNote) : SRect();
    // Left empty, the curve makes Draw return at once for every frame.
    mCurve.clear();
    // A note that is not shown has nowhere to grow from.
    if (mRect.IsEmpty())
        return;
    mCurve.assign(std::size_t(mFrames) + 1, 0.0);
    // Growth speeds up with the frame: frame 1 gives 1 and frame 4 gives 4 * 2 = 8, which
    // GrownRect turns into 16 across and 8 down. Entry 0 stays 0, the note's own size.
    for (int i = 1; i <= mFrames; ++i)
        mCurve[std::size_t(i)] = i * std::sqrt(double(i));
}

SRect GoInsideEnactment::GrownRect(int frame) const {
    SRect r = mRect;
    if (frame < 0 || std::size_t(frame) >= mCurve.size())
        return r;
    const short d = short(std::lround(mCurve[std::size_t(frame)]));
    r.Inflate(short(2 * d), d);
    return r;
}

void GoInsideEnactment::Draw(int frame) {
    EnactmentPane* pane = PaneOf(mView);
    if (!pane || !mImage || frame < 0 || std::size_t(frame) >= mCurve.size())
        return;
    const SRect grown = GrownRect(frame);
    Wait();
    pane->FocusDraw();
    const SRect paneFrame = pane->PortFrame();
    // Keeps the growing picture from painting outside the pane.
    StClipRgnState clipping(*paneFrame.GetMacRect());
    mImage->Draw(mView->GetWindow(), grown);
}
