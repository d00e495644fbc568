#pragma once
// Dragging data out of a pane: items, each in one or more flavours, under an outline in global
// coordinates or a translucent image of what is dragged. A subclass adds its flavours and
// shapes the outline in the two hooks that DoDrag calls before the drag runs.

#include "toolbox/display/Display.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/MacTypes.h"

#include <map>
#include <optional>
#include <utility>

typedef struct _cairo_surface cairo_surface_t;
namespace toolbox {
class Region;
}

using FlavorType = OSType;
using FlavorFlags = UInt32;
enum : FlavorFlags {
    flavorSenderOnly = 0x0001, // means nothing outside this process
    flavorNotSaved = 0x0004,   // not kept when the drop makes a clipping of the item
};

// How much of what lies under it a drag image lets through, the standard level the most.
enum DragImageTranslucency {
    kDragStandardTranslucency = 0,
    kDragDarkTranslucency = 1,
    kDragDarkerTranslucency = 2,
    kDragOpaqueTranslucency = 3,
};

class LDragTask {
public:
    // One item in one flavour, outlined by a rectangle of the current port.
    LDragTask(const EventRecord& event, const Rect& outline, UInt32 itemRef, FlavorType flavor,
              const void* data, SInt32 size, UInt32 flags);
    LDragTask(const LDragTask&) = delete;
    LDragTask& operator=(const LDragTask&) = delete;
    virtual ~LDragTask();

    // Adds the flavours, makes the outline and runs the drag; answers whether something took
    // the items.
    virtual bool DoDrag();
    // Whether the drag that ran ended on the trash.
    bool DropLocationIsFinderTrash() const { return mOnTrash; }

    toolbox::DragReference& GetDragReference() { return mDrag; }
    const toolbox::DragReference& GetDragReference() const { return mDrag; }
    const EventRecord& GetEvent() const { return mEvent; }
    // The flags a flavour of an item was added with; 0 when it is absent.
    FlavorFlags GetFlavorFlags(ItemReference item, FlavorType flavor) const;
    // The image the drag carries; none while only an outline is dragged.
    const std::optional<toolbox::Display::DragImage>& GetDragImage() const { return mImage; }
    // The global bounds of the item as the drop sees them.
    Rect GetItemBounds(ItemReference item) const;

    // The opacity an image is drawn with at that translucency.
    static double Opacity(DragImageTranslucency translucency);

protected:
    // An empty drag: the subclass adds its items in AddFlavors.
    explicit LDragTask(const EventRecord& event);

    virtual void AddFlavors(toolbox::DragReference& drag);
    // Adds the outline of the drag, in global coordinates, to the region; the base adds the
    // rectangles of the rectangle items.
    virtual void MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region);
    // Outlines the item with a rectangle of the current port; the item is added when new.
    virtual void AddRectDragItem(ItemReference item, const Rect& localRect);

    // Adds a flavour to the item, made when it does not exist yet.
    void AddFlavor(ItemReference item, FlavorType flavor, const void* data, SInt32 size,
                   FlavorFlags flags);
    // The image the pointer carries: the image surface's pixels at the translucency, with
    // the outline's top left `offset` from the image's. False when the surface holds no
    // pixels, and the drag keeps its outline.
    bool SetDragImage(cairo_surface_t* image, Point offset, DragImageTranslucency translucency);
    void SetItemBounds(ItemReference item, const Rect& globalBounds);
    // A rectangle of the current port in global coordinates.
    static Rect LocalToGlobalRect(const Rect& local);

private:
    ItemReference Item(ItemReference item);

    EventRecord mEvent;
    toolbox::DragReference mDrag;
    std::map<std::pair<ItemReference, FlavorType>, FlavorFlags> mFlags;
    std::map<ItemReference, Rect> mBounds; // global
    std::optional<toolbox::Display::DragImage> mImage;
    bool mOnTrash = false;
};
