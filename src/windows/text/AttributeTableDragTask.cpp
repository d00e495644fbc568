/*
 * Copies the attribute's name and converts the row to global coordinates while the caller's port
 * is still current, so the later steps read neither the attribute nor that port. AddFlavors offers
 * the copied name in two forms, and MakeDragRegion sets the outline and tries to add an image
 * before it hands over to the base class.
 */
#include "windows/text/AttributeTableDragTask.h"

#include "model/Attribute.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LGWorld.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "toolbox/gfx/UTextDrawing.h"
#include "views/DragFlavors.h"

#include <algorithm>

// A null attribute gives an empty name, not a failure.
AttributeTableDragTask::AttributeTableDragTask(const EventRecord& event, const Attribute* attribute,
                                               const Rect& rowRect)
    : LDragTask(event), mRowRect(rowRect), mGlobalRect(LocalToGlobalRect(rowRect)),
      mName(attribute ? attribute->GetName() : std::string()), mAttribute(attribute) {}

void AttributeTableDragTask::AddFlavors(toolbox::DragReference&) {
    AddFlavor(kItem, kAttributeTextFlavor, mName.data(), SInt32(mName.size()), 0);
    const std::string counted = ClippingName(mName);
    AddFlavor(kItem, kClippingNameFlavor, counted.data(), SInt32(counted.size()), flavorNotSaved);
}

void AttributeTableDragTask::MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) {
    Rect outline = mGlobalRect;
    InsetRect(&outline, -1, -1);
    SetItemBounds(kItem, outline);
    // The image has its own origin: a row from top 40 to 56 and left 10 to 210 gives bounds 16
    // high and 200 wide.
    const Rect bounds{0, 0, SInt16(mRowRect.bottom - mRowRect.top),
                      SInt16(mRowRect.right - mRowRect.left)};
    if (!EmptyRect(&bounds)) {
        try {
            LGWorld world(bounds);
            if (world.BeginDrawing()) {
                TextSize(kImageTextSize);
                const RGBColor black{0, 0, 0};
                RGBForeColor(&black);
                UTextDrawing::DrawUTF8Line(mName, bounds, teFlushRight);
                world.EndDrawing();
                toolbox::Canvas* canvas = world.GetMacGWorld()->GetCanvas();
                if (canvas)
                    SetDragImage(canvas->Surface(), Point{1, 1}, kDragDarkerTranslucency);
            }
        } catch (const LException&) {
            // No image: the outline alone is dragged.
        }
    }
    // Runs last and on every path, so the bounds set above are in place with or without an image.
    LDragTask::MakeDragRegion(drag, region);
}
