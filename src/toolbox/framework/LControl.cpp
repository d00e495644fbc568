/*
 * Value changes pass through SetValue, which clamps, stores, redraws and broadcasts; moving a
 * range limit past the value takes the same route. A mouse press goes from ClickSelf to
 * TrackHotSpot, which polls until the button is up and reports through hooks that do nothing in
 * the base class. SimulateHotSpotClick acts without any tracking, and the push button and check
 * box override it to respond only while enabled.
 */
#include "toolbox/framework/LControl.h"

#include "toolbox/display/Mouse.h"
#include "toolbox/framework/Events.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/DateTime.h"

#include <cairo.h>

#include <algorithm>

LControl::LControl(PaneIDT paneID, Rect frame, MessageT valueMessage, SInt32 value, SInt32 minValue,
                   SInt32 maxValue)
    : LPane(paneID, frame), mValueMessage(valueMessage), mValue(value), mMinValue(minValue),
      mMaxValue(std::max(minValue, maxValue)) {
    // std::clamp needs a minimum no greater than the maximum, which the initialiser ensures:
    // limits 5 and 2 become 5 to 5, and a value of 0 becomes 5.
    mValue = std::clamp(mValue, mMinValue, mMaxValue);
}

void LControl::SetValue(SInt32 value) {
    value = std::clamp(value, mMinValue, mMaxValue);
    // The clamped value is compared, so asking for 12 on a control already at its maximum of 10
    // neither redraws nor broadcasts.
    if (value == mValue)
        return;
    // Stored before the broadcast, so a listener that calls GetValue sees the new value.
    mValue = value;
    Refresh();
    BroadcastValueMessage();
}

void LControl::SetMinValue(SInt32 v) {
    // The limits move before SetValue clamps against them. With range 0 to 10 and value 4, a new
    // minimum of 20 makes the range 20 to 20 and the value 20.
    mMinValue = v;
    mMaxValue = std::max(mMaxValue, v);
    if (mValue < v)
        SetValue(v);
}

void LControl::SetMaxValue(SInt32 v) {
    mMaxValue = v;
    mMinValue = std::min(mMinValue, v);
    if (mValue > v)
        SetValue(v);
}

void LControl::SimulateHotSpotClick(SInt16) { BroadcastValueMessage(); }

void LControl::ClickSelf(const SMouseDownEvent& event) {
    FocusDraw();
    if (TrackHotSpot(1, event.whereLocal, SInt16(event.macEvent.modifiers)))
        HotSpotResult(1);
}

bool LControl::TrackHotSpot(SInt16 hotSpot, Point where, SInt16) {
    bool inside = PointInHotSpot(where, hotSpot);
    // This first call passes false for wasInside and is made even when the press starts outside.
    HotSpotAction(hotSpot, inside, false);
    auto follow = [&] {
        Point mouse;
        GetMouse(&mouse);
        const bool now = PointInHotSpot(mouse, hotSpot);
        if (now != inside)
            HotSpotAction(hotSpot, now, inside);
        inside = now;
    };
    while (StillDown()) {
        toolbox::Delay(1);
        follow();
    }
    follow(); // where the button came up
    return inside;
}

bool LControl::PointInHotSpot(Point where, SInt16) const {
    return PointIsInFrame(where.h, where.v);
}

void LControl::BroadcastValueMessage() {
    if (mValueMessage != msg_Nothing) {
        // A pop-up button's value is its current item.
        SInt32 value = GetValue();
        // Listeners receive the address of a local variable, so they must copy the value rather
        // than keep the pointer.
        BroadcastMessage(mValueMessage, &value);
    }
}

void LControl::DrawPicture(const CGImage& picture, int left, int top) {
    GrafPtr port = GetMacPort();
    if (!port)
        return;
    Rect frame;
    CalcLocalFrameRect(frame);
    toolbox::DrawOnPort(*port, [&](cairo_t* cr) {
        cairo_rectangle(cr, frame.left, frame.top, frame.right - frame.left,
                        frame.bottom - frame.top);
        cairo_clip(cr);
        cairo_set_source_surface(cr, picture.Pixels().Surface(), left, top);
        cairo_paint_with_alpha(cr, IsEnabled() ? 1.0 : 0.5);
    });
}

LPushButton::LPushButton(PaneIDT paneID, Rect frame, MessageT message, const std::string& title,
                         bool isDefault)
    : LControl(paneID, frame, message), mIsDefault(isDefault) {
    SetDescriptor(title);
}

void LPushButton::SimulateHotSpotClick(SInt16) {
    // The value does not change on a press, so the message is sent directly; SetValue would stay
    // silent.
    if (IsEnabled())
        BroadcastValueMessage();
}

LCheckBox::LCheckBox(PaneIDT paneID, Rect frame, MessageT message, const std::string& title,
                     SInt32 value)
    : LControl(paneID, frame, message, value, 0, 1) {
    SetDescriptor(title);
}

void LCheckBox::SimulateHotSpotClick(SInt16) {
    if (IsEnabled())
        SetValue(GetValue() == 0 ? 1 : 0);
}

LStaticText::LStaticText(PaneIDT paneID, Rect frame, const std::string& text)
    : LPane(paneID, frame) {
    SetDescriptor(text);
}
