/*
 * Redraws the bar as its state changes: while the indeterminate flag is on, an idle event adds one
 * animation step and asks for a refresh.
 */
#include "toolbox/framework/LProgressBar.h"

#include "toolbox/framework/LPeriodical.h"

LProgressBar::LProgressBar(PaneIDT paneID, Rect frame, SInt32 value, SInt32 minValue,
                           SInt32 maxValue)
    : LControl(paneID, frame, 0, value, minValue, maxValue) {}

void LProgressBar::SetIndeterminateFlag(bool on, bool redraw) {
    mIndeterminate = on;
    if (redraw)
        Refresh();
}

void LProgressBar::Idle(const EventRecord&) {
    if (mIndeterminate) {
        ++mAnimationStep;
        Refresh();
    }
}
