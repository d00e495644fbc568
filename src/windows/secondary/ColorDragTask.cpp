/*
 * Describes a drag whose data is a colour's name and whose picture is a plain rectangle of that
 * colour. The drag's item gets its data in AddFlavors and its outline and image in MakeDragRegion,
 * both under the same item number.
 */
#include "windows/secondary/ColorDragTask.h"

#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/DragFlavors.h"

// The swatch is converted to screen coordinates here, so the right port must be current at
// construction.
ColorDragTask::ColorDragTask(const EventRecord& event, const std::string& name,
                             const PColor& colour, const Rect& swatch)
    : LDragTask(event), mSwatch(swatch), mGlobalSwatch(LocalToGlobalRect(swatch)), mName(name),
      mColour(colour) {}

void ColorDragTask::AddFlavors(toolbox::DragReference&) {
    // The name's bytes go without a closing zero; the length marks their end.
    AddFlavor(kItem, kColorFlavor, mName.data(), SInt32(mName.size()), flavorSenderOnly);
}

void ColorDragTask::MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) {
    Rect outline = mGlobalSwatch;
    // One pixel larger on each side, which makes the image offset below -1 down and 19 across.
    InsetRect(&outline, -1, -1);
    SetItemBounds(kItem, outline);
    const int width = mSwatch.right - mSwatch.left, height = mSwatch.bottom - mSwatch.top;
    if (width > 0 && height > 0) {
        CGLayer image(width, height);
        const RGBColor rgb = mColour.GetRGBColor();
        // Components shrink from 16 bits to 8, so 0x8000 becomes 0x80.
        image.GetContext()->GetCanvas().Clear(
            {UInt8(rgb.red >> 8), UInt8(rgb.green >> 8), UInt8(rgb.blue >> 8), 255});
        // The outline's top left, from the image's: the image over the swatch, moved left.
        const Point offset{SInt16(outline.top - mGlobalSwatch.top),
                           SInt16(outline.left - (mGlobalSwatch.left - kImageShift))};
        // Without pixels the drag keeps its outline alone.
        SetDragImage(image.GetContext()->GetCanvas().Surface(), offset,
                     width > kNarrowSwatch ? kDragDarkTranslucency : kDragDarkerTranslucency);
    }
    LDragTask::MakeDragRegion(drag, region);
}
