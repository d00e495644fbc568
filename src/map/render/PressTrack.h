#pragma once
// Following a press on a widget until the button comes up: the widget is shown pressed while
// the mouse is over it and released while it is not.

#include "foundation/STime.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/gfx/QuickDraw.h"

namespace press_track {

// Tells `show` whether the mouse is over the area at first and whenever that changes, one
// tick apart; answers whether the button came up over it.
template <typename Show> bool Follow(const SRect& area, Show show) {
    auto inside = [&] {
        Point p;
        GetMouse(&p);
        return area.PtInRect(SPoint(p));
    };
    bool over = inside();
    show(over);
    while (StillDown()) {
        STime::SlowDown(1);
        const bool now = inside();
        if (now != over) {
            over = now;
            show(over);
        }
    }
    return inside();
}

} // namespace press_track
