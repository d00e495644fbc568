/*
 * Draws a vertical splitter and lets the mouse move it. TrackHotSpot shows an inverted line down
 * the whole window while the button is held, keeps it within the control's limits and stores its
 * last place with SetValue. HotSpotResult broadcasts that stored value, so it has to come after
 * tracking. Both tracking and drawing look up the enclosing window: without one, tracking refuses
 * and drawing takes the inactive look.
 */
#include "views/PaneSizer.h"

#include "platform/PColor.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/DateTime.h"

#include <algorithm>

namespace {

void Fore(const PColor& c) { RGBForeColor(&c.GetRGBColor()); }

void Line(int h0, int v0, int h1, int v1) {
    MoveTo(SInt16(h0), SInt16(v0));
    LineTo(SInt16(h1), SInt16(v1));
}

} // namespace

PaneSizer::PaneSizer(PaneIDT paneID, Rect frame, MessageT valueMessage)
    : LControl(paneID, frame, valueMessage, kInitial, kMinimum, kMaximum) {}

void PaneSizer::RegisterClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander*) {
                return std::make_unique<PaneSizer>(r.paneID, r.frame, r.message);
            });
        return true;
    }();
    (void)registered;
}

LWindow* PaneSizer::GetEnclosingWindow() const {
    for (LView* view = GetSuperView(); view; view = view->GetSuperView())
        if (auto* window = dynamic_cast<LWindow*>(view))
            return window;
    return nullptr;
}

void PaneSizer::DrawLine(int x, const Rect& r) { Line(x, r.top, x, r.bottom); }

bool PaneSizer::TrackHotSpot(SInt16, Point where, SInt16) {
    LWindow* window = GetEnclosingWindow();
    if (!window)
        return false;
    PenState saved;
    GetPenState(&saved);
    SetPort(window->GetMacPort());
    PenNormal();
    // Drawn twice, the line leaves the pixels under it as they were.
    PenMode(patXor);
    Rect frame;
    CalcPortFrameRect(frame);
    const Rect bounds = window->GetGlobalBounds();
    // Starts at 0, 0 because the line is drawn in the window's own port; only the size is taken
    // from the global bounds.
    const Rect area{0, 0, SInt16(bounds.bottom - bounds.top), SInt16(bounds.right - bounds.left)};
    // The line starts at the right edge and keeps its distance from the mouse as grabbed.
    const int offset = frame.right - where.h;
    int position = frame.right;
    DrawLine(position, area);
    auto follow = [&] {
        Point mouse;
        GetMouse(&mouse);
        // With the right edge at 200 and a grab at 196 the offset is 4: a mouse at 250 puts the
        // line at 254, and one at 500 gives 504, held to 400.
        const int now = std::clamp(mouse.h + offset, int(GetMinValue()), int(GetMaxValue()));
        if (now != position) {
            // The first call wipes the old line, the second draws the new one. The position must
            // name the line now on screen, or the next wipe would leave a stray line behind.
            DrawLine(position, area);
            DrawLine(now, area);
            position = now;
        }
    };
    while (StillDown()) {
        toolbox::Delay(1);
        follow();
    }
    follow(); // where the button came up
    // Wipes the last line; this needs the inverting pen mode, so it comes before the pen is
    // restored.
    DrawLine(position, area);
    SetPenState(&saved);
    SetValue(position);
    return true;
}

void PaneSizer::HotSpotResult(SInt16) { BroadcastValueMessage(); }

void PaneSizer::DrawSelf() {
    Rect frame;
    CalcLocalFrameRect(frame);
    const LWindow* window = GetEnclosingWindow();
    const bool on = window && window->IsActive() && IsEnabled();
    // Every screen here is a colour screen.
    Fore(on ? PColor::Black() : PColor::Gray(10));
    FrameRect(&frame);
    Rect inside{SInt16(frame.top + 1), SInt16(frame.left + 1), SInt16(frame.bottom - 1),
                SInt16(frame.right - 1)};
    Fore(PColor::Gray(on ? 2 : 1));
    PaintRect(&inside);
    if (on) {
        Fore(PColor::White());
        Line(inside.left, inside.bottom - 1, inside.left, inside.top);
        Line(inside.left, inside.top, inside.right - 1, inside.top);
        Fore(PColor::Gray(5));
        // Starting one pixel in, and stopping one pixel short of the top below, leaves both shared
        // corners white.
        Line(inside.left + 1, inside.bottom - 1, inside.right - 1, inside.bottom - 1);
        Line(inside.right - 1, inside.bottom - 1, inside.right - 1, inside.top + 1);
    }
    Fore(PColor::Gray(9));
    Line(frame.left + 7, frame.top + 1, frame.left + 7, frame.bottom - 2);
    Fore(PColor::Gray(1));
    Line(frame.left + 8, frame.top + 1, frame.left + 8, frame.bottom - 2);
}
