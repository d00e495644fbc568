#pragma once
// The drag of an attribute out of a row of a list or table: it carries a token by which this
// program's own panes find the attribute while the drag runs, and the attribute's name.

#include "toolbox/framework/LDragTask.h"

#include <string>

class Attribute;
class Offscreen;

class AttributeDragTask : public LDragTask {
public:
    // The rectangle is the row's, in the current port's local coordinates; the image, when
    // there is one, is the caller's and lives until the drag ends.
    AttributeDragTask(const EventRecord& event, const Attribute* attribute, const Rect& rowRect,
                      Offscreen* image = nullptr);

    bool DoDrag() override;
    const Attribute* GetAttribute() const { return mAttribute; }

protected:
    void AddFlavors(toolbox::DragReference& drag) override;
    void MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) override;

private:
    static constexpr ItemReference kItem = 1;

    Rect mGlobalRect;
    const Attribute* mAttribute; // not owned
    Offscreen* mImage;           // not owned
    std::string mToken;          // the live-drag token's bytes while the drag runs
};
