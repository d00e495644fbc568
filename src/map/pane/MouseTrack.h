#pragma once
// The loop of the pane's trackers: the mouse, in the focused port's coordinates, where it is
// now, then once a tick while the button stays down, and last where it came up.

#include "foundation/STime.h"
#include "platform/SPoint.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/gfx/QuickDraw.h"

namespace map_pane {

inline SPoint MouseNow() {
    Point p;
    GetMouse(&p);
    return SPoint(p);
}

template <typename Step> void TrackMouse(Step step) {
    step(MouseNow());
    while (StillDown()) {
        STime::SlowDown(1);
        step(MouseNow());
    }
}

} // namespace map_pane
