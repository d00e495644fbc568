#include "toolbox/framework/LBevelButton.h"

#include "toolbox/display/Display.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

LBevelButton::~LBevelButton() { CGImageRelease(mContent.imageRef); }

void LBevelButton::SetValue(SInt32 value) {
    if (value < 1 || value > GetMenuItemCount())
        return;
    if (LMenu::Item* before = GetMenu()->GetItem(GetCurrentMenuItem());
        before != nullptr && before->mark == kCheckMark)
        before->mark = 0;
    LMenuController::SetCurrentMenuItem(SInt16(value));
    GetMenu()->GetItem(SInt16(value))->mark = kCheckMark;
    Refresh();
    BroadcastValueMessage();
}

void LBevelButton::SetContentInfo(const ControlButtonContentInfo& info) {
    // Taken before the old one goes, which may be the same picture.
    CGImage* picture =
        info.contentType == kControlContentCGImageRef ? CGImageRetain(info.imageRef) : nullptr;
    CGImageRelease(mContent.imageRef);
    mContent = info;
    mContent.imageRef = picture;
    Refresh();
}

const CGImage* LBevelButton::GetPicture() const { return mContent.imageRef; }

void LBevelButton::DrawSelf() {
    const CGImage* picture = GetPicture();
    if (!picture)
        return;
    Rect frame;
    CalcLocalFrameRect(frame);
    DrawPicture(*picture, frame.left + (frame.right - frame.left - picture->Width()) / 2,
                frame.top + (frame.bottom - frame.top - picture->Height()) / 2);
}

void LBevelButton::SimulateHotSpotClick(SInt16 hotSpot) {
    if (IsEnabled())
        HotSpotResult(hotSpot);
}

void LBevelButton::HotSpotResult(SInt16) {
    if (GetMenuItemCount() == 0) {
        BroadcastValueMessage();
        return;
    }
    Rect frame;
    CalcPortFrameRect(frame);
    Point where{frame.bottom, frame.left};
    if (FocusDraw())
        LocalToGlobal(&where);
    toolbox::Display::PopUpRequest request;
    request.menu = GetMenu();
    request.where = where;
    request.popUpItem = std::max<SInt16>(GetCurrentMenuItem(), 1);
    const SInt16 chosen = toolbox::Display::Get().PopUpMenu(request);
    if (chosen > 0) {
        SetValue(chosen);
    }
}
