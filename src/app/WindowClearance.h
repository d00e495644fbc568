#pragma once
// Where the windows that stand beside a document window (the toolbar, the tip) go so that
// they leave it uncovered: its menu bar, its tabs and its first row stay in sight.

#include "toolbox/framework/MacTypes.h"

#include <optional>
#include <vector>

class LWindow;

class WindowClearance {
public:
    // The top left of the first place for a window of that size, inside `area`, that meets
    // none of `avoid`: below each avoided window, then beside it, then above it, in their
    // order; then the bottom corners of the area. None when nothing fits.
    static std::optional<Point> ClearSpot(SInt16 width, SInt16 height,
                                          const std::vector<Rect>& avoid, const Rect& area);

    // Moves each visible window of `others`, in order, off the document window and off those
    // placed before it; one that already covers neither stays, as does one with no room.
    static void MoveClearOf(const LWindow& document, const std::vector<LWindow*>& others);

    // The room kept between windows.
    static constexpr SInt16 kGap = 8;
};
