#pragma once
// The drop-target side of a pane: while a drag passes over the pane the framework asks
// whether its items are acceptable, highlights the area when they are, and on a drop hands
// each item to ReceiveDragItem.

#include "toolbox/display/DragReference.h"

#include <vector>

class LPane;

// A drag as the framework passes it to drop targets; it lives while the drag does.
using DragReference = toolbox::DragReference*;

class LDragAndDrop {
public:
    // pane: where drops land; the target lives no longer than its pane.
    explicit LDragAndDrop(LPane* pane);
    LDragAndDrop(const LDragAndDrop&) = delete;
    LDragAndDrop& operator=(const LDragAndDrop&) = delete;
    virtual ~LDragAndDrop();

    LPane* GetDropPane() const { return mPane; }
    // The drop target of a pane; null when it has none.
    static LDragAndDrop* FindDropTarget(const LPane* pane);
    // Whether the target still exists.
    static bool IsTarget(const LDragAndDrop* target);

    // A drag is acceptable when it has items and every one of them is.
    virtual bool DragIsAcceptable(DragReference drag);
    virtual bool ItemIsAcceptable(DragReference, ItemReference) { return false; }

    // The drag came over the pane: highlighted when acceptable.
    virtual void EnterDropArea(DragReference drag);
    virtual void InsideDropArea(DragReference) {}
    virtual void LeaveDropArea(DragReference drag);
    virtual void HiliteDropArea(DragReference) {}
    // Whether a point of the pane's port lies where drops land: the pane's frame.
    virtual bool PointInDropArea(Point portPoint);
    virtual void UnhiliteDropArea(DragReference) {}
    bool IsHilited() const { return mHilited; }
    // Whether the drag that entered last was acceptable.
    bool CanAcceptCurrentDrag() const { return mCanAcceptCurrentDrag; }

    // The drop: every item goes to ReceiveDragItem when the drag was acceptable; answers
    // whether it was.
    virtual bool ReceiveDrop(DragReference drag);
    virtual void ReceiveDragItem(DragReference, DragAttributes, ItemReference, Rect&) {}

protected:
    // Asks again whether the drag is acceptable, as it may no longer be (or now be) where the
    // mouse has gone, and highlights or unhighlights the area to match.
    void Reconsider(DragReference drag);

private:
    LPane* mPane;
    bool mHilited = false;
    bool mCanAcceptCurrentDrag = false;
    static std::vector<LDragAndDrop*> sTargets;
};
