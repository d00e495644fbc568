// The application map's resize handles and link widget on the selected note.

#include "map/pane/CMapPane.h"

#include "actions/ResizeAction.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MouseTrack.h"
#include "map/pane/SEvent.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/MapLayoutPolicy.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"
#include "views/Linkable.h"

#include <algorithm>
#include <cmath>

namespace {

// To the nearest half map unit.
double Halves(double units) { return std::round(2.0 * units) / 2.0; }

// A map coordinate as pixels at the scale, held to a point's range.
SInt16 Pixels(double units, double scale) {
    // Held to the range before the cast, so 40000 becomes 32767 rather than wrapping to a negative
    // number.
    return SInt16(std::clamp(std::round(units * scale), -32768.0, 32767.0));
}

} // namespace

void CMapPane::AdjustResizeFrame(SRect& frame, int handle, const SPoint& mouse) const {
    AdjustResizeFrame(frame, handle, mouse, GetScale());
}

void CMapPane::AdjustResizeFrame(SRect& frame, int handle, const SPoint& mouse, double s) {
    // The scale is a divisor in the snapping, so zero, infinity and NaN leave the frame as it was.
    if (!std::isfinite(s) || s == 0.0 || handle <= 0)
        return;
    // Works in half units but answers in pixels: at scale 30, a mouse at 100 is 6.67 halves,
    // rounded to 7, which is pixel 105 or 3.5 units.
    const auto snap = [s](int c) { return int(s * std::round(2.0 * c / s) * 0.5); };
    const int x = snap(mouse.x), y = snap(mouse.y);
    // Odd handles are corners and move two edges; even ones are sides and move one.
    switch (handle) {
    case 1:
        frame.SetTop(y);
        frame.SetLeft(x);
        break;
    case 2:
        frame.SetTop(y);
        break;
    case 3:
        frame.SetTop(y);
        frame.SetRight(x);
        break;
    case 4:
        frame.SetRight(x);
        break;
    case 5:
        frame.SetBottom(y);
        frame.SetRight(x);
        break;
    case 6:
        frame.SetBottom(y);
        break;
    case 7:
        frame.SetBottom(y);
        frame.SetLeft(x);
        break;
    case 8:
        frame.SetLeft(x);
        break;
    default:
        break;
    }
    // An edge dragged past the opposite one turns the frame over.
    frame.Fixup();
}

// Resizes the note live while the mouse is tracked, then restores its old values and posts one
// ResizeAction with the final ones. The values kept in w0, h0, x0 and y0 are what make the
// restoring possible.
void CMapPane::ClickOnResizeHandle(const SEvent&, LayoutInfo* info, int handle) {
    if (!info || !info->node)
        return;
    Node* note = info->node;
    double s = 0.0;
    if (!UsableScale(s))
        return;
    // A note inside a container is drawn at the container's interior scale, and its place
    // counts from the container's interior rather than from the map.
    const bool inside = info->inside != 0;
    const auto* policy = dynamic_cast<const MapLayoutPolicy*>(GetLayoutPolicy());
    const double k = inside && policy ? policy->InteriorScale(note->Father()) : 1.0;
    if (!std::isfinite(k) || k <= 0.0)
        return;
    // With a map scale of 30 and an interior scale of 3, a note inside a container has 10 pixels
    // to the unit.
    const double unit = s / k; // pixels per map unit of this note
    FocusDraw();
    // This context serves the tracking only. A QuickdrawDC replaces it afterwards, so a new early
    // return must not come between the two.
    SetDC(new QuartzDC(static_cast<LPane*>(this)));
    GetDC()->Stroke(PColor::Black());
    const SRect start = info->rect;
    const SPoint offset = GetOffset();
    const double w0 = note->GetDouble("Width"), h0 = note->GetDouble("Height");
    const double x0 = note->GetDouble("Xpos"), y0 = note->GetDouble("Ypos");
    SRect frame = start;
    double w = w0, h = h0, x = x0, y = y0;
    map_pane::TrackMouse([&](const SPoint& mouse) {
        AdjustResizeFrame(frame, handle, mouse, unit);
        w = std::max(0.0, Halves(frame.Width() / unit));
        h = std::max(0.0, Halves(frame.Height() / unit));
        // A note may become flat in one direction while dragged, but not in both: it would have no
        // extent left.
        if (w == 0.0 && h == 0.0)
            w = h = 0.5;
        // Inside a container the position is the old one plus the distance the edge moved, in the
        // note's own units. On the map it is counted afresh from the pane's offset, in map units.
        if (inside) {
            x = x0 + Halves((frame.Left() - start.Left()) / unit);
            y = y0 + Halves((frame.Top() - start.Top()) / unit);
        } else {
            x = Halves((frame.Left() - offset.x) / s);
            y = Halves((frame.Top() - offset.y) / s);
        }
        if (w == w0 && h == h0)
            return;
        note->SetDouble("Width", w);
        note->SetDouble("Height", h);
        note->SetDouble("Xpos", x);
        note->SetDouble("Ypos", y);
        Layout(false);
        DrawSelf();
        FocusDraw();
    });
    // The note is put back as it was; the action makes the change, for undo.
    double rw = w0 > 0.0 ? w0 : 0.0, rh = h0 > 0.0 ? h0 : 0.0;
    // Negative and NaN sizes became zero just above. Two zeros get the same half unit as in the
    // tracking, so the comparison below sets like against like.
    if (rw == 0.0 && rh == 0.0)
        rw = rh = 0.5;
    note->SetDouble("Width", rw);
    note->SetDouble("Height", rh);
    note->SetDouble("Xpos", x0);
    note->SetDouble("Ypos", y0);
    SetDC(new QuickdrawDC(this));
    // A press that leaves the size alone posts nothing, so it adds no empty step to undo.
    if (w == rw && h == rh)
        return;
    // Only an adornment may end up flat, as a line; another note keeps its old size.
    if ((w == 0.0 || h == 0.0) && !note->IsAdornment())
        return;
    Hypertext* hypertext = note->GetHypertext();
    if (!hypertext)
        return;
    Point newCorner, oldCorner;
    if (inside) {
        // A Point takes the vertical coordinate first, hence y before x. Both corners are in
        // pixels at the map scale s, which the action gets as well.
        newCorner = Point{Pixels(y, s), Pixels(x, s)};
        oldCorner = Point{Pixels(y0, s), Pixels(x0, s)};
    } else {
        const SPoint now = frame.TopLeft() - offset, was = start.TopLeft() - offset;
        newCorner = Point{SInt16(now.y), SInt16(now.x)};
        oldCorner = Point{SInt16(was.y), SInt16(was.x)};
    }
    hypertext->PostAction(new ResizeAction(note, w, h, newCorner, oldCorner, s));
}

void CMapPane::ClickOnLinkWidget(const SEvent& e, LayoutInfo* info, int) {
    if (!info || !info->node)
        return;
    Point start;
    // Without layout information for the note there is no place to start a link from.
    if (!Locate(info->node, start))
        return;
    LinkRecord record;
    record.mSource = info->node;
    // A press held still on the widget asks for the link menu instead.
    if (!Linkable::Track(start, record))
        DoLinkMenu(e.Where(), info, e.ControlKey());
}

bool CMapPane::Locate(const Node* note, Point& global) {
    const LayoutInfo* info = FindInfoFor(note);
    if (!info)
        return false;
    // The port must be this pane's before the conversions below, which go from local to port and
    // then to global coordinates.
    FocusDraw();
    const DrawingPolicy* policy = GetDrawingPolicy();
    // Without a drawing policy the link starts at the middle of the note itself.
    const SRect widget = policy ? policy->GetLinkWidgetRect(info, info->rect) : info->rect;
    const SPoint centre = PortToGlobalPoint(LocalToPortPoint(widget.Center()));
    global = Point{SInt16(centre.y), SInt16(centre.x)};
    return true;
}
