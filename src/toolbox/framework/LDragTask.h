#pragma once
// Dragging data out of a pane: one item in one flavour, outlined by a rectangle of the
// current port.

#include "toolbox/framework/MacTypes.h"

#include <string>

struct EventRecord;

using FlavorType = OSType;

class LDragTask {
public:
    LDragTask(const EventRecord& event, const Rect& outline, UInt32 itemRef, FlavorType flavor,
              const void* data, SInt32 size, UInt32 flags);
    virtual ~LDragTask() = default;

    // Answers whether something took the item.
    virtual bool DoDrag();

private:
    Rect mOutline; // global
    FlavorType mFlavor;
    std::string mData;
};
