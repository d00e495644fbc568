/*
 * Carries one macro through a drag as a single item with two flavors, a token and the macro's
 * name. DoDrag obtains the token before the base class runs the drag, because AddFlavors reads it,
 * and clears it afterwards.
 */
#include "windows/secondary/MacroDragTask.h"

#include "toolbox/gfx/QuickDraw.h"

MacroDragTask::MacroDragTask(const EventRecord& event, const std::string& name,
                             const std::string& text, const Rect& row)
    : LDragTask(event), mRow(LocalToGlobalRect(row)), mName(name), mText(text) {}

bool MacroDragTask::DoDrag() {
    // Receivers reach the macro through the token only while the drag runs.
    const StLiveDragSource<MacroDragSource> live(*this);
    mToken = live.Bytes();
    const bool taken = LDragTask::DoDrag();
    mToken.clear();
    return taken;
}

void MacroDragTask::AddFlavors(toolbox::DragReference&) {
    // Both flavors are marked sender-only, so other programs are not offered them.
    AddFlavor(kItem, kMacroFlavor, mToken.data(), SInt32(mToken.size()), flavorSenderOnly);
    AddFlavor(kItem, kTextFlavor, mName.data(), SInt32(mName.size()), flavorSenderOnly);
}

void MacroDragTask::MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) {
    Rect outline = mRow;
    InsetRect(&outline, -1, -1);
    SetItemBounds(kItem, outline);
    LDragTask::MakeDragRegion(drag, region);
}
