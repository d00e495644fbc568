/*
 * Animates a word over a saved picture of the pane. ComputeCurve must run first, since size,
 * rectangle and grey depend on what it sets. PrepareOffscreen then saves the pane with the teal
 * frame painted into the picture, and Draw alternates the message with that picture. Finish has
 * the pane redraw itself, which takes the frame away.
 */
#include "views/URLEnactment.h"

#include "map/pane/EnactmentPane.h"
#include "platform/Offscreen.h"
#include "platform/PColor.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/HypertextView.h"

#include <cmath>

namespace {

constexpr short kFrameInset = 10;
constexpr SInt16 kMessageFont = 1;
constexpr SInt16 kSourceOr = 1;
constexpr int kCentred = 1;
constexpr int kLightestGrey = 12;
constexpr int kGreySteps = 6;

} // namespace

URLEnactment::URLEnactment(HypertextView* view, const SPoint& point, const std::string& message)
    : Enactment(view), mPoint(point), mPane(PaneOf(view)), mMessage(message) {}

URLEnactment::~URLEnactment() = default;

void URLEnactment::Cleanup() { mImage.reset(); }

void URLEnactment::ComputeCurve() {
    mFrames = kFrames;
    mCurve.assign(std::size_t(mFrames) + 1, 0.0);
    // The value falls by 5 a frame and ends at 15, so the text, set at twice the value, ends at
    // size 30.
    for (int i = 0; i <= mFrames; ++i)
        mCurve[std::size_t(i)] = (kFrames - i) * 5 + 15;
}

double URLEnactment::CurveAt(int frame) const {
    if (frame < 0 || std::size_t(frame) >= mCurve.size())
        return 0.0;
    return mCurve[std::size_t(frame)];
}

// At the last frame c is 15, so the point is inflated by 75 across and 15 down.
SRect URLEnactment::GetRect(int frame) const {
    SRect r(mPoint.x, mPoint.y, mPoint.x, mPoint.y);
    const double c = CurveAt(frame);
    r.Inflate(short(5 * c), short(c));
    return r;
}

// Goes from 12 at frame 0 through 9 halfway to 6 at frame mFrames, which is the divisor.
int URLEnactment::GreyAt(int frame) const {
    return kLightestGrey - int(std::lround(double(kGreySteps) * frame / mFrames));
}

PColor URLEnactment::GetColor(int frame) const { return PColor::Gray(GreyAt(frame)); }

bool URLEnactment::PrepareOffscreen() {
    if (!mPane)
        return false;
    mImage = Offscreen::Create(mPane->LocalFrame());
    if (!mImage)
        return false;
    mPane->DrawOffscreen(mImage.get());
    if (mImage->BeginDrawing()) {
        StColorState colours;
        const RGBColor teal{0, 0x8000, 0x8000};
        RGBForeColor(&teal);
        SRect frame = mPane->LocalFrame();
        frame.Inset(kFrameInset, kFrameInset);
        frame.Frame();
        mImage->EndDrawing();
    }
    // The picture is put back in the window's port, so its place is kept in port coordinates, not
    // the local ones used above.
    mRect = mPane->PortFrame();
    return true;
}

void URLEnactment::DrawMessage(int frame) {
    StColorState colours;
    StPenState pen;
    StTextState text;
    TextFont(kMessageFont);
    TextSize(SInt16(2 * CurveAt(frame)));
    TextMode(kSourceOr);
    GetColor(frame).Foreground();
    GetRect(frame).Draw(mMessage, kCentred);
}

void URLEnactment::Draw(int frame) {
    if (!mPane || !mImage)
        return;
    // Focus comes first because the message is drawn in the pane's local coordinates.
    mPane->FocusDraw();
    DrawMessage(frame);
    mPane->ToScreen();
    Wait();
    // The saved picture goes back over the message at once.
    mImage->Draw(mView ? mView->GetWindow() : nullptr, mRect);
    mPane->ToScreen();
}

void URLEnactment::Finish() {
    if (mPane)
        mPane->Refresh();
}
