// The map pane's zoom, scrolling, scroll memory, autoscroll and point conversions.

#include "map/pane/MapPane.h"

#include "foundation/Change.h"
#include "foundation/STime.h"
#include "map/pane/MapScale.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutPolicy.h"
#include "map/render/PixelEdges.h"
#include "model/Node.h"
#include "platform/SMouse.h"
#include "platform/SPortPoint.h"
#include "toolbox/display/Display.h"
#include "views/Drag.h"
#include "views/HypertextView.h"
#include "views/ScaleEnactment.h"
#include "views/ScrollEnactment.h"

#include <cmath>

namespace {

// A zoom change smaller than this is stored without animation or layout.
constexpr double kLeastAnimatedChange = 0.1;

// A remembered coordinate times the scale as a whole number of pixels; a value that is not
// finite answers nothing.
bool ScaledCoordinate(double value, double scale, long long& out) {
    // The product is tested, not the value alone, so a finite value that overflows when scaled is
    // refused too. On refusal `out` keeps whatever the caller put there. For example, 12.6 at
    // scale 2 is 25.2 and gives 25.
    const double v = value * scale;
    if (!std::isfinite(v))
        return false;
    out = pixel_edges::Truncate(v);
    return true;
}

} // namespace

// Shared by the map panes: the tick at which the last autoscroll ended, which Autoscroll uses to
// hold back the next one.
UInt32 MapPane::sLastAutoscroll = 0;

// Zoom.

int MapPane::GetScaleSetting() const { return mMapScale->Setting(); }

// While a temporary scale is set this answers that one, not the scale of the zoom setting.
double MapPane::GetScale() const { return mMapScale->Scale(); }

double MapPane::StandardScale() const {
    return mLayoutPolicy ? mLayoutPolicy->StandardScale() : 1.0;
}

void MapPane::SetScale(int setting, bool) {
    setting = std::clamp(setting, kSmallestSetting, kLargestSetting);
    // Read before the new setting is stored, since the scale is worked out from the setting.
    // During a temporary scale both readings are the same, so the setting is stored and the method
    // ends at the test below.
    mPreviousScale = mMapScale->Scale();
    mMapScale->Set(setting);
    const double scale = mMapScale->Scale();
    // With a minimum of 0.0 and a standard scale of 1.0, going from step 0 to 1 changes the scale
    // by about 0.089 and stops here; going from 1 to 2 changes it by about 0.164 and goes on.
    if (std::fabs(scale - mPreviousScale) < kLeastAnimatedChange)
        return;
    ScaleEnactment enactment(mViewer, scale, mPreviousScale);
    enactment.SetStage(this);
    if (enactment.CanEnact())
        enactment.Run();
    else
        Layout(false);
}

void MapPane::TemporaryScale(double scale) {
    mMapScale->SetTemporaryScale(scale);
    if (mLayoutPolicy)
        mLayoutPolicy->ChangedSize(mLayoutMap);
    Layout(false);
}

void MapPane::EndTemporaryScale() {
    // The zoom setting was untouched by the temporary scale, so the scale falls back to it,
    // including a setting stored in the meantime.
    mMapScale->EndTemporaryScale();
    if (mLayoutPolicy)
        mLayoutPolicy->ChangedSize(mLayoutMap);
    Layout(false);
}

bool MapPane::CanAnimateScale() const { return IsVisible() && Enacted(); }

void MapPane::FontSizeFactor(Node* note, int size) const {
    if (mDrawingPolicy && note)
        mDrawingPolicy->FontSizeFactor(note, size);
}

// Scrolling.

void MapPane::SetOrigin() {
    const Rect f = GetFrame();
    // The origin is the middle of the frame, relative to its corner: a frame 400 by 300 gives
    // (200, 150).
    SetOrigin((f.right - f.left) / 2, (f.bottom - f.top) / 2);
}

SPoint MapPane::ScrollPosition() const {
    SPoint32 p;
    LView::GetScrollPosition(p);
    return SPoint(p.h, p.v);
}

// Brings the image point p to the pane's origin rather than to its top left corner. With the
// origin at (200, 150), p = (500, 400) scrolls the image to (300, 250).
void MapPane::ScrollTo(const SPoint& p) {
    ScrollPinnedImageTo(long(p.x) - mOrigin.x, long(p.y) - mOrigin.y, true);
}

void MapPane::ScrollTopLeftTo(const SPoint& p) {
    const SPoint now = ScrollPosition();
    ScrollPinnedImageBy(long(p.x) - now.x, long(p.y) - now.y, true);
}

void MapPane::ScrollTo(long h, long v, unsigned char refresh) {
    ScrollPinnedImageTo(h, v, refresh != 0);
}

void MapPane::ScrollPinnedImageTo(long x, long y, bool refresh) {
    LView::ScrollPinnedImageTo(x, y, refresh);
}

void MapPane::ScrollImageBy(long dx, long dy, bool refresh) {
    LView::ScrollImageBy(dx, dy, refresh);
    // Column headers follow sideways movement only; a purely vertical scroll leaves them in place.
    if (mShowingColumns && mViewer && dx != 0)
        mViewer->ScrollColumnHeaderBy(dx);
}

void MapPane::ScrollPinnedImageBy(long dx, long dy, bool refresh) {
    RememberScrollPosition();
    if (mViewer)
        mViewer->ClearTypeahead();
    LView::ScrollPinnedImageBy(dx, dy, refresh);
}

// The answer tells whether the note has layout info here, not whether anything moved: a note
// already visible also gives true.
bool MapPane::ScrollTo(const Node* note, bool enact) {
    if (enact)
        return EnactedScrollTo(note);
    const LayoutInfo* info = FindInfoFor(note);
    if (!info)
        return false;
    if (NodeIsVisible(info))
        return true;
    if (mLayoutPolicy)
        ScrollTo(mLayoutPolicy->ChooseScrollLoc(*info->rect.GetMacRect()));
    return true;
}

bool MapPane::EnactedScrollTo(const Node* note) {
    const LayoutInfo* info = FindInfoFor(note);
    if (!info)
        return false;
    // Passing false keeps the two methods from calling each other without end.
    if (!IsVisible() || !Enacted())
        return ScrollTo(note, false);
    if (NodeIsVisible(info))
        return true;
    if (mLayoutPolicy) {
        const SPoint target = mLayoutPolicy->ChooseScrollLoc(*info->rect.GetMacRect());
        ScrollEnactment(mViewer, target, ScrollPosition(), mOrigin).Run();
    }
    RememberScrollPosition();
    return true;
}

bool MapPane::CanScroll() const { return mLayoutPolicy && mLayoutPolicy->CanScroll(); }

// Scroll memory.

void MapPane::RememberScrollPosition() {
    if (mDontRecordScroll || !mLayoutPolicy)
        return;
    Node* parent = GetParent();
    const double s = GetScale();
    // At no scale there is no map point to remember, and nothing is written.
    if (!parent || !std::isfinite(s) || s == 0.0)
        return;
    // The image point under the pane's origin, divided by the scale so that it holds at another
    // zoom. Position 300, offset 20, origin 200 and scale 2 give 480 / 2 = 240;
    // ScrollToRememberedPlace reverses it: 240 * 2 + 20 - 200 = 300.
    const SPoint p = (ScrollPosition() - mImageOffset) + mOrigin;
    // Where the user left the map is kept, but it lays nothing out again.
    StIgnoreChanges quiet(parent);
    mLayoutPolicy->RecordScrollPosition(parent, p.x / s, p.y / s);
}

void MapPane::ScrollToRememberedPlace() {
    Node* parent = GetParent();
    if (!parent)
        return;
    const double s = GetScale();
    long long qx = 0, qy = 0;
    const bool hasX = ScaledCoordinate(parent->GetDouble("MapScrollX"), s, qx);
    const bool hasY = ScaledCoordinate(parent->GetDouble("MapScrollY"), s, qy);
    // Far-off values are held to the image by the pinned scroll.
    const long long x = hasX ? qx + mImageOffset.x - mOrigin.x : 0;
    // Each axis falls back to 0 on its own, so one unusable coordinate does not discard the other.
    const long long y = hasY ? qy + mImageOffset.y - mOrigin.y : 0;
    const bool wasOff = mDontRecordScroll;
    // Recording is off during this scroll, so a position pinned to the image or defaulted to 0
    // does not replace the remembered one. The earlier flag is put back afterwards, not simply
    // cleared.
    mDontRecordScroll = true;
    constexpr long long kFar = 1LL << 31;
    ScrollPinnedImageTo(long(std::clamp(x, -kFar, kFar)), long(std::clamp(y, -kFar, kFar)), true);
    mDontRecordScroll = wasOff;
}

// Autoscroll.

bool MapPane::DoAutoscroll(const SLocalPoint& where) {
    const SRect frame = LocalFrame();
    const SPoint p = where.point;
    // The step grows as the point nears the edge and keeps growing beyond it. If the zone were 20
    // pixels, a point 6 inside the left edge would give -14, and one 10 outside it -30.
    const auto step = [](int inside, int sign) {
        // inside: pixels from the edge into the frame.
        return inside < kAutoscrollZone ? sign * (kAutoscrollZone - inside) : 0;
    };
    long dx = step(p.x - frame.Left(), -1);
    if (dx == 0)
        dx = step(frame.Right() - p.x, 1);
    long dy = step(p.y - frame.Top(), -1);
    if (dy == 0)
        dy = step(frame.Bottom() - p.y, 1);
    if (dx == 0 && dy == 0)
        return false;
    // Steps of 1 and 2 are not halved, because integer division would turn 1 into 0 and stop the
    // scroll at the zone's inner border.
    if (std::labs(dx) > 2)
        dx /= 2;
    if (std::labs(dy) > 2)
        dy /= 2;
    ApplyForeAndBackColors();
    ScrollPinnedImageBy(dx, dy, true);
    FocusDraw();
    // True means the point lies in the zone, even if the pinned image had no room left to move.
    return true;
}

void MapPane::Autoscroll(const Drag& drag) {
    if (STime::Ticks() - sLastAutoscroll < UInt32(mAutoscrollInterval))
        return;
    FocusDraw();
    const bool hilited = IsHilited();
    // The highlight comes down before the image moves and goes back up after the loop, so it is
    // not scrolled along with the picture.
    if (hilited)
        UnhiliteDropArea(drag.GetDragReference());
    if (DoAutoscroll(SLocalPoint(this, drag.WhereLocal()))) {
        SPoint mouse;
        // The mouse comes in the focused pane's own coordinates.
        while (SMouse::IsDown(mouse)) {
            // The loop holds control here until the button is released or the mouse leaves the
            // zone.
            if (!DoAutoscroll(SLocalPoint(this, mouse)))
                break;
            STime::SlowDown(UInt32(mAutoscrollInterval));
            FocusDraw();
        }
    }
    if (hilited)
        HiliteDropArea(drag.GetDragReference());
    // Stamped at the end, so the time spent in the loop does not count towards the next interval.
    sLastAutoscroll = STime::Ticks();
}

void MapPane::UnhiliteDropArea(DragReference) {
    // What the highlight covered is drawn again.
    FocusDraw();
    ApplyForeAndBackColors();
    if (!mHiliteArea.IsEmpty()) {
        // The member is emptied before the refresh, which works from this copy; a second call then
        // finds nothing to redraw.
        const toolbox::Region area = mHiliteArea;
        mHiliteArea = toolbox::Region();
        RefreshRgn(&area);
    }
}

// Point conversions.

namespace {

// The framework's conversions move a point by a fixed offset; the pane moves its own
// points by it in wide arithmetic and holds the result to 16 bits, so that nothing wraps.
template <typename Convert> SPoint Converted(const SPoint& p, Convert convert) {
    // Converting the zero point yields the offset itself. With an offset of 100, x = 32700 becomes
    // 32800 and is held to 32767.
    Point offset{0, 0};
    convert(offset);
    return SPoint(int(pixel_edges::Clamp((long long)p.x + offset.h)),
                  int(pixel_edges::Clamp((long long)p.y + offset.v)));
}

} // namespace

SPoint MapPane::LocalToPortPoint(const SPoint& p) const {
    return Converted(p, [this](Point& q) { LView::LocalToPortPoint(q); });
}

// Undoes LocalToPortPoint except where that result was held to the limit: 32767 less 100 gives
// 32667, not the original 32700.
SPoint MapPane::PortToLocalPoint(const SPoint& p) const {
    return Converted(p, [this](Point& q) { LView::PortToLocalPoint(q); });
}

SPoint MapPane::PortToGlobalPoint(const SPoint& p) const {
    return Converted(p, [this](Point& q) { LPane::PortToGlobalPoint(q); });
}

SPoint MapPane::GlobalToPortPoint(const SPoint& p) const {
    return Converted(p, [this](Point& q) { LPane::GlobalToPortPoint(q); });
}
