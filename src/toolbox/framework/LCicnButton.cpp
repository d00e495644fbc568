#include "toolbox/framework/LCicnButton.h"

#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/IconFamily.h"

namespace {

CGImage* LoadIcon(ResIDT id) {
    if (id == 0)
        return nullptr;
    const std::string* bytes = toolbox::ResourceStore::Get().LoadResource(FourCC("cicn"), id);
    if (!bytes)
        return nullptr;
    return toolbox::DecodeIconPNG(reinterpret_cast<const unsigned char*>(bytes->data()),
                                  bytes->size());
}

} // namespace

LCicnButton::LCicnButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT normalID,
                         ResIDT pushedID)
    : LControl(paneID, frame, message), mNormal(LoadIcon(normalID)),
      mPushedIcon(LoadIcon(pushedID)) {}

LCicnButton::~LCicnButton() {
    CGImageRelease(mNormal);
    CGImageRelease(mPushedIcon);
}

void LCicnButton::DrawSelf() {
    const CGImage* icon = mPushed && mPushedIcon ? mPushedIcon : mNormal;
    if (!icon)
        return;
    Rect frame;
    CalcLocalFrameRect(frame);
    DrawPicture(*icon, frame.left, frame.top);
}

void LCicnButton::SimulateHotSpotClick(SInt16) {
    if (IsEnabled())
        BroadcastValueMessage();
}

bool LCicnButton::PointInHotSpot(Point where, SInt16) const {
    if (!PointIsInFrame(where.h, where.v))
        return false;
    Rect frame;
    CalcLocalFrameRect(frame);
    if (!mNormal || frame.right - frame.left != mNormal->Width() ||
        frame.bottom - frame.top != mNormal->Height())
        return true;
    return mNormal->Pixels().PixelAt(where.h - frame.left, where.v - frame.top).a != 0;
}

void LCicnButton::HotSpotAction(SInt16, bool inside, bool) {
    if (inside == mPushed)
        return;
    mPushed = inside;
    Refresh();
}

void LCicnButton::HotSpotResult(SInt16) {
    HotSpotAction(1, false, true);
    BroadcastValueMessage();
}
