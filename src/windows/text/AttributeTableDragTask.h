#pragma once
// The drag of a row of a key-attributes table: it carries the attribute's name alone, and no
// reference to the attribute, so that receivers read it as a key-attribute row. Its image is
// the name drawn where the row lies.

#include "toolbox/framework/LDragTask.h"

#include <string>

class Attribute;

class AttributeTableDragTask : public LDragTask {
public:
    // The size the name is drawn at in the image.
    static constexpr SInt16 kImageTextSize = 10;

    // The rectangle is the row's, in the current port's local coordinates.
    AttributeTableDragTask(const EventRecord& event, const Attribute* attribute,
                           const Rect& rowRect);

protected:
    void AddFlavors(toolbox::DragReference& drag) override;
    void MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) override;

private:
    static constexpr ItemReference kItem = 1;

    Rect mRowRect;    // local
    Rect mGlobalRect; // the row's, global
    std::string mName;
    const Attribute* mAttribute; // not owned
};
