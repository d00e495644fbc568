/*
 * Gathers the items of a drag and turns them into one request to the display. Flavours go into the
 * drag itself, while their flags and the items' global bounds sit in maps beside it, keyed by item
 * reference; the adding methods here first pass that reference through Item. DoDrag runs the two
 * hooks before it flattens the items, so what a hook adds still reaches the request.
 */
#include "toolbox/framework/LDragTask.h"

#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"

#include <cairo.h>

#include <cstring>

// Converts both corners through the current port, so the port that the rectangle belongs to must
// be current when this is called.
Rect LDragTask::LocalToGlobalRect(const Rect& local) {
    Point topLeft{local.top, local.left}, botRight{local.bottom, local.right};
    LocalToGlobal(&topLeft);
    LocalToGlobal(&botRight);
    return Rect{topLeft.v, topLeft.h, botRight.v, botRight.h};
}

LDragTask::LDragTask(const EventRecord& event) : mEvent(event) {}

LDragTask::LDragTask(const EventRecord& event, const Rect& outline, UInt32 itemRef,
                     FlavorType flavor, const void* data, SInt32 size, UInt32 flags)
    : mEvent(event) {
    // Resolved once, so that the flavour and the outline land on the same item even when itemRef
    // names none and a new one is made. The AddRectDragItem called below is this class's own, as a
    // subclass is not yet constructed here.
    const ItemReference item = Item(itemRef);
    AddFlavor(item, flavor, data, size, flags);
    AddRectDragItem(item, outline);
}

LDragTask::~LDragTask() = default;

ItemReference LDragTask::Item(ItemReference item) {
    // Items are numbered as they are added; a reference past the last adds the ones missing.
    while (mDrag.FindItem(item) == nullptr && mDrag.CountItems() < item)
        mDrag.AddItem();
    // A reference that the count already covers but no item bears gets a fresh item with a
    // reference of its own, so callers must go on with the answer and not with what they passed.
    return mDrag.FindItem(item) ? item : mDrag.AddItem().reference;
}

void LDragTask::AddFlavor(ItemReference item, FlavorType flavor, const void* data, SInt32 size,
                          FlavorFlags flags) {
    item = Item(item);
    // Null data or a size of 0 or less stores an empty flavour.
    mDrag.AddFlavor(
        item, flavor,
        std::string(static_cast<const char*>(data), data && size > 0 ? std::size_t(size) : 0));
    // Adding the same flavour to an item again replaces its flags.
    mFlags[{item, flavor}] = flags;
}

FlavorFlags LDragTask::GetFlavorFlags(ItemReference item, FlavorType flavor) const {
    const auto it = mFlags.find({item, flavor});
    return it == mFlags.end() ? 0 : it->second;
}

void LDragTask::AddRectDragItem(ItemReference item, const Rect& localRect) {
    mBounds[Item(item)] = LocalToGlobalRect(localRect);
}

void LDragTask::SetItemBounds(ItemReference item, const Rect& globalBounds) {
    mBounds[Item(item)] = globalBounds;
}

// An item without bounds answers an all-zero rectangle.
Rect LDragTask::GetItemBounds(ItemReference item) const {
    const auto it = mBounds.find(item);
    return it == mBounds.end() ? Rect{} : it->second;
}

void LDragTask::AddFlavors(toolbox::DragReference&) {}

// The bounds were made global when they were added, so they join the region unconverted, on top of
// what it already holds.
void LDragTask::MakeDragRegion(toolbox::DragReference&, toolbox::Region& region) {
    for (const auto& [item, bounds] : mBounds)
        region = region.Union(toolbox::Region::FromRect(bounds));
}

double LDragTask::Opacity(DragImageTranslucency translucency) {
    switch (translucency) {
    case kDragDarkTranslucency:
        return 0.5;
    case kDragDarkerTranslucency:
        return 0.75;
    case kDragOpaqueTranslucency:
        return 1.0;
    case kDragStandardTranslucency:
    default:
        return 0.35;
    }
}

bool LDragTask::SetDragImage(cairo_surface_t* image, Point offset,
                             DragImageTranslucency translucency) {
    // Only ARGB32 image surfaces pass, as the copy below takes four bytes for each pixel.
    if (!image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32)
        return false;
    // Drawing that cairo still holds back must reach the pixels before they are read directly.
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    if (!data || width <= 0 || height <= 0)
        return false;
    toolbox::Display::DragImage copy;
    copy.width = width;
    copy.height = height;
    copy.pixels.resize(std::size_t(width) * std::size_t(height));
    // Copied row by row, because the surface may pad its rows while the copy is packed: with a
    // width of 10 and a stride of 48, row 2 is read from byte 96 and written at pixel 20.
    for (int row = 0; row < height; ++row)
        std::memcpy(&copy.pixels[std::size_t(row) * std::size_t(width)],
                    data + std::size_t(row) * std::size_t(stride), std::size_t(width) * 4);
    copy.offset = offset;
    copy.opacity = Opacity(translucency);
    // Replaced only here, so a refused surface leaves an earlier image in place.
    mImage = std::move(copy);
    return true;
}

bool LDragTask::DoDrag() {
    AddFlavors(mDrag);
    toolbox::Region region;
    MakeDragRegion(mDrag, region);

    toolbox::Display::DragRequest request;
    // A flavour put into the drag without AddFlavor has no stored flags and so goes out as not
    // sender-only.
    for (const toolbox::DragReference::Item& item : mDrag.Items())
        for (const toolbox::DragReference::Flavor& flavor : item.flavors)
            request.items.push_back(
                {flavor.type, flavor.data, item.reference,
                 (GetFlavorFlags(item.reference, flavor.type) & flavorSenderOnly) != 0});
    // Only the bounding rectangle is sent: items spanning 0 to 10 and 20 to 30 share one outline
    // from 0 to 30.
    request.outline = region.Bounds();
    request.press = mEvent.where;
    request.image = mImage;
    const bool taken = toolbox::Display::Get().Drag(request);
    mOnTrash = toolbox::Display::Get().LastDragWentToTrash();
    return taken;
}
