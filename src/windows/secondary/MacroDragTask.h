#pragma once
// The drag of one macro out of a row of a macro list. It carries a token by which this
// program's own panes ask the drag for the macro's name and text while it runs, and the
// name as text.

#include "toolbox/framework/LDragTask.h"
#include "views/DragSources.h"

#include <string>

class MacroDragTask : public LDragTask, public MacroDragSource {
public:
    // The row is in the current port's local coordinates.
    MacroDragTask(const EventRecord& event, const std::string& name, const std::string& text,
                  const Rect& row);

    bool DoDrag() override;
    std::string Name() const override { return mName; }
    std::string Value() const override { return mText; }

protected:
    void AddFlavors(toolbox::DragReference& drag) override;
    void MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) override;

private:
    static constexpr ItemReference kItem = 1;

    Rect mRow; // global
    std::string mName;
    std::string mText;
    std::string mToken; // the live-drag token's bytes while the drag runs
};
