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

    // Where a window of that size whose top left is `at` goes so that it stands on none of
    // `taken` (the top lefts of the windows already shown): a stagger step down and right at
    // a time, while it stays inside `area`.
    static Point Staggered(Point at, SInt16 width, SInt16 height, const std::vector<Point>& taken,
                           const Rect& area);
    // Staggers the window off the other visible document windows that stand where it does.
    static void StaggerFromOthers(LWindow& window);

    // The room kept between windows, and the step of the stagger.
    static constexpr SInt16 kGap = 8;
    static constexpr SInt16 kStagger = 24;
};
