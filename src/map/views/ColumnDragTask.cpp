/*
 * Takes the header's rectangle to global coordinates when built, then runs the drag with a live
 * token as the only data it carries. DoDrag sets the token before the base class asks for flavors
 * and a region.
 */
#include "map/views/ColumnDragTask.h"

#include "foundation/UnicodeString.h"
#include "platform/PColor.h"
#include "platform/QuartzDC.h"
#include "platform/SFont.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/DragFlavors.h"

namespace {

// LocalToGlobal works from the current port, so the header must have the focus when the task is
// built. Point takes the vertical first.
Point ToGlobal(int x, int y) {
    Point q{SInt16(y), SInt16(x)};
    LocalToGlobal(&q);
    return q;
}

} // namespace

ColumnDragTask::ColumnDragTask(const EventRecord& event, const SRect& columnRect, int column,
                               const std::string& name)
    : LDragTask(event), mRect(columnRect), mColumn(column), mName(name) {
    const Point topLeft = ToGlobal(columnRect.Left(), columnRect.Top());
    const Point botRight = ToGlobal(columnRect.Right(), columnRect.Bottom());
    mGlobalRect = Rect{topLeft.v, topLeft.h, botRight.v, botRight.h};
}

bool ColumnDragTask::DoDrag() {
    // The column is found through the token only while the drag runs.
    const StLiveDragSource<ColumnDragSource> live(*this);
    mToken = live.Bytes();
    const bool taken = LDragTask::DoDrag();
    // The bytes name nothing once the live source ends, so they are dropped with it.
    mToken.clear();
    return taken;
}

void ColumnDragTask::AddFlavors(toolbox::DragReference&) {
    AddFlavor(kItem, kColumnFlavor, mToken.data(), SInt32(mToken.size()), flavorSenderOnly);
}

void ColumnDragTask::MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) {
    Rect outline = mGlobalRect;
    // A negative inset grows the outline by one pixel on each side.
    InsetRect(&outline, -1, -1);
    SetItemBounds(kItem, outline);
    const int width = mRect.Width(), height = mRect.Height();
    // A column without width or height gets no image and drags by its outline alone.
    if (width > 0 && height > 0) {
        CGLayer image(width, height);
        image.GetContext()->GetCanvas().Clear({255, 255, 255, 255});
        QuartzDC dc(&image);
        SFont font;
        font.Use(&dc, 11);
        PColor::Black().Fill(&dc);
        SRect(0, 0, width, height).DrawLine(&dc, UnicodeString(mName, true), 1);
        // A column 31 wide takes the darker level, one 32 wide the other.
        const DragImageTranslucency level =
            width < kNarrowColumn ? kDragDarkerTranslucency : kDragDarkTranslucency;
        SetDragImage(image.GetContext()->GetCanvas().Surface(), Point{0, SInt16(kImageShift)},
                     level);
    }
    LDragTask::MakeDragRegion(drag, region);
}
