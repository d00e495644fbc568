#pragma once
// The drag of an outline column by its header: it carries a token by which the header of this
// program finds the column while the drag runs, never the column's address, and shows the
// column's name in a translucent image of the column.

#include "platform/SRect.h"
#include "toolbox/framework/LDragTask.h"
#include "views/DragSources.h"

#include <string>

class ColumnDragTask : public LDragTask, public ColumnDragSource {
public:
    // Columns narrower than this drag with the darker image.
    static constexpr int kNarrowColumn = 32;
    // The image stands this far left of the column.
    static constexpr int kImageShift = 20;

    // The rectangle is in the header's local coordinates.
    ColumnDragTask(const EventRecord& event, const SRect& columnRect, int column,
                   const std::string& name);
    ~ColumnDragTask() override = default;

    bool DoDrag() override;
    SInt32 Value() const override { return mColumn; }
    std::string Name() const override { return mName; }
    const Rect& GlobalRect() const { return mGlobalRect; }

protected:
    void AddFlavors(toolbox::DragReference& drag) override;
    void MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) override;

private:
    static constexpr ItemReference kItem = 1;

    SRect mRect;
    Rect mGlobalRect;
    int mColumn;
    std::string mName;
    std::string mToken; // the live-drag token's bytes while the drag runs
};
