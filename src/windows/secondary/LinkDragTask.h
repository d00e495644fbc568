#pragma once
// The drag of one link out of a row of a links list. It carries a token by which this
// program's own panes find the link while the drag runs; the token means nothing anywhere
// else, so no other program can read a link out of it.

#include "toolbox/framework/LDragTask.h"
#include "views/DragSources.h"

#include <string>

class Link;

class LinkDragTask : public LDragTask, public LinkDragSource {
public:
    // The row is in the current port's local coordinates.
    LinkDragTask(const EventRecord& event, Link* link, const Rect& row);

    bool DoDrag() override;
    Link* GetLink() const override { return mLink; }

protected:
    void AddFlavors(toolbox::DragReference& drag) override;
    void MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) override;

private:
    static constexpr ItemReference kItem = 1;

    Rect mRow;          // global
    Link* mLink;        // not owned
    std::string mToken; // the live-drag token's bytes while the drag runs
};
