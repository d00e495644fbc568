/*
 * Runs one drag with a single item that offers the attribute in two forms: a live token and its
 * name as text. DoDrag makes the token before the inherited drag starts, because AddFlavors reads
 * it from mToken. The row's rectangle is turned into global coordinates at construction and later
 * becomes the drag outline.
 */
#include "windows/secondary/AttributeDragTask.h"

#include "model/Attribute.h"
#include "platform/Offscreen.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LGWorld.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "views/DragFlavors.h"

namespace {

// Rows narrower than this drag with the darker image.
constexpr int kNarrowImage = 32;

} // namespace

// The port that rowRect belongs to must be current here, since the conversion to global
// coordinates happens at once.
AttributeDragTask::AttributeDragTask(const EventRecord& event, const Attribute* attribute,
                                     const Rect& rowRect, Offscreen* image)
    : LDragTask(event), mGlobalRect(LocalToGlobalRect(rowRect)), mAttribute(attribute),
      mImage(image) {}

bool AttributeDragTask::DoDrag() {
    ThrowIfNil_(mAttribute);
    // Receivers find the attribute through the token only while the drag runs.
    const toolbox::StLiveDrag live(kAttributeFlavor, const_cast<Attribute*>(mAttribute));
    mToken = live.Bytes();
    const bool taken = LDragTask::DoDrag();
    // The token is worthless once the live drag ends, so its bytes are not kept.
    mToken.clear();
    return taken;
}

void AttributeDragTask::AddFlavors(toolbox::DragReference&) {
    // The flavour is marked not to be saved because the token means nothing after the drag.
    AddFlavor(kItem, kAttributeFlavor, mToken.data(), SInt32(mToken.size()), flavorNotSaved);
    const std::string& name = mAttribute->GetName();
    AddFlavor(kItem, kAttributeTextFlavor, name.data(), SInt32(name.size()), 0);
}

void AttributeDragTask::MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) {
    // A null anywhere along this chain leaves the canvas null, and the drag shows the outline
    // alone.
    LGWorld* world = mImage ? mImage->GetMac() : nullptr;
    GrafPort* port = world ? world->GetMacGWorld() : nullptr;
    toolbox::Canvas* canvas = port ? port->GetCanvas() : nullptr;
    const DragImageTranslucency level = mGlobalRect.right - mGlobalRect.left < kNarrowImage
                                            ? kDragDarkerTranslucency
                                            : kDragDarkTranslucency;
    Rect outline = mGlobalRect;
    // The outline lies one pixel outside the row, so the image is offset by 1,1 to land on the row
    // again.
    InsetRect(&outline, -1, -1);
    // The image, when there is one, covers the row inside the outline.
    if (canvas)
        SetDragImage(canvas->Surface(), Point{1, 1}, level);
    SetItemBounds(kItem, outline);
    LDragTask::MakeDragRegion(drag, region);
}
