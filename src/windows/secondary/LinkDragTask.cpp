/*
 * Runs the drag of one link, publishing the task as a live source around the base class's drag,
 * which carries the token as its flavour data.
 */
#include "windows/secondary/LinkDragTask.h"

#include "toolbox/framework/LException.h"
#include "toolbox/gfx/QuickDraw.h"

LinkDragTask::LinkDragTask(const EventRecord& event, Link* link, const Rect& row)
    : LDragTask(event), mRow(LocalToGlobalRect(row)), mLink(link) {}

bool LinkDragTask::DoDrag() {
    ThrowIfNil_(mLink);
    // Receivers find the link through the token only while the drag runs.
    const StLiveDragSource<LinkDragSource> live(*this);
    mToken = live.Bytes();
    const bool taken = LDragTask::DoDrag();
    mToken.clear();
    return taken;
}

void LinkDragTask::AddFlavors(toolbox::DragReference&) {
    AddFlavor(kItem, kLinkFlavor, mToken.data(), SInt32(mToken.size()), flavorSenderOnly);
}

void LinkDragTask::MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) {
    Rect outline = mRow;
    // Negative insets enlarge the rectangle: a row from 10 to 26 is outlined from 9 to 27.
    InsetRect(&outline, -1, -1);
    SetItemBounds(kItem, outline);
    LDragTask::MakeDragRegion(drag, region);
}
