/*
 * Finds places for windows by plain rectangle arithmetic and then moves the real windows there.
 * MoveClearOf gathers the frames to avoid, asks ClearSpot for a free place and adds each window it
 * has handled to the frames for the next. StaggerFromOthers gathers the corners of shown windows,
 * and Staggered steps away from them. ClearSpot and Staggered touch no window and work from their
 * arguments alone.
 */
#include "app/WindowClearance.h"

#include "platform/SRect.h"
#include "platform/Window.h"
#include "toolbox/framework/LWindow.h"

#include <algorithm>

namespace {

// The comparisons are strict, so rectangles that only share an edge do not meet.
bool Meets(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const Rect& r, const Rect& area) {
    return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
           r.bottom <= area.bottom;
}

} // namespace

std::optional<Point> WindowClearance::ClearSpot(SInt16 width, SInt16 height,
                                                const std::vector<Rect>& avoid, const Rect& area) {
    // Candidates are listed in order of preference and the first that passes wins, so the order of
    // these pushes is the rule. For an avoided frame with top 40, left 100, bottom 300 and right
    // 500, and a window 200 wide, the first two are top 308, left 100 and top 40, left 508; the
    // third, at left -108, fails in an area that starts at 0.
    std::vector<Point> tries;
    for (const Rect& r : avoid) {
        tries.push_back(Point{SInt16(r.bottom + kGap), r.left});
        tries.push_back(Point{r.top, SInt16(r.right + kGap)});
        tries.push_back(Point{r.top, SInt16(r.left - kGap - width)});
        tries.push_back(Point{SInt16(r.top - kGap - height), r.left});
    }
    tries.push_back(Point{SInt16(area.bottom - kGap - height), SInt16(area.left + kGap)});
    tries.push_back(Point{SInt16(area.bottom - kGap - height), SInt16(area.right - kGap - width)});
    for (const Point& at : tries) {
        const Rect r{at.v, at.h, SInt16(at.v + height), SInt16(at.h + width)};
        bool clear = Inside(r, area);
        for (const Rect& a : avoid)
            clear = clear && !Meets(r, a);
        if (clear)
            return at;
    }
    return std::nullopt;
}

void WindowClearance::MoveClearOf(const LWindow& document, const std::vector<LWindow*>& others) {
    // The document's frame comes first: it picks the available area and is avoided by each window
    // after it.
    std::vector<Rect> avoid{document.GetStructureBounds()};
    const SRect area = Window::AvailableAreaFor(SRect(avoid.front()));
    const Rect work{SInt16(area.Top()), SInt16(area.Left()), SInt16(area.Bottom()),
                    SInt16(area.Right())};
    for (LWindow* window : others) {
        if (window == nullptr || window == &document || !window->IsVisible())
            continue;
        const Rect frame = window->GetStructureBounds();
        bool covers = false;
        for (const Rect& a : avoid)
            covers = covers || Meets(frame, a);
        if (covers) {
            const auto width = SInt16(frame.right - frame.left);
            const auto height = SInt16(frame.bottom - frame.top);
            if (const auto at = ClearSpot(width, height, avoid, work)) {
                // The window is moved by its content's corner, which lies inside its frame.
                const Rect content = window->GetGlobalBounds();
                // With a frame at left 100, its content at 106 and a spot at 300, the content goes
                // to 306, which puts the frame at 300.
                window->MoveWindowTo(SInt16(at->h + content.left - frame.left),
                                     SInt16(at->v + content.top - frame.top));
            }
        }
        // The bounds are read again after any move, so later windows avoid where this one now
        // stands, even if it stayed for lack of room.
        avoid.push_back(window->GetStructureBounds());
    }
}

Point WindowClearance::Staggered(Point at, SInt16 width, SInt16 height,
                                 const std::vector<Point>& taken, const Rect& area) {
    const auto standsOn = [&](Point p) {
        return std::any_of(taken.begin(), taken.end(),
                           [&](Point t) { return t.h == p.h && t.v == p.v; });
    };
    // With corners 50,50 and 74,74 taken, a window at 50,50 ends at 98,98. When the next step
    // would leave the area, it stays on the last place that fits, though that is taken.
    while (standsOn(at)) {
        const Point next{SInt16(at.v + kStagger), SInt16(at.h + kStagger)};
        if (next.h + width > area.right || next.v + height > area.bottom)
            break;
        at = next;
    }
    return at;
}

void WindowClearance::StaggerFromOthers(LWindow& window) {
    std::vector<Point> taken;
    for (const LWindow* other : LWindow::GetWindowList())
        if (other != &window && other->IsVisible() && !other->IsFloating() && !other->IsModal()) {
            // Corners are those of the content, as MoveWindowTo expects, not those of the frame.
            const Rect b = other->GetGlobalBounds();
            taken.push_back(Point{b.top, b.left});
        }
    const Rect b = window.GetGlobalBounds();
    const SRect area = Window::AvailableAreaFor(SRect(window.GetStructureBounds()));
    const Rect work{SInt16(area.Top()), SInt16(area.Left()), SInt16(area.Bottom()),
                    SInt16(area.Right())};
    const Point at = Staggered(Point{b.top, b.left}, SInt16(b.right - b.left),
                               SInt16(b.bottom - b.top), taken, work);
    if (at.h != b.left || at.v != b.top)
        window.MoveWindowTo(at.h, at.v);
}
