/*
 * Each drop target registers itself for its lifetime, so a pane can be matched to its target by
 * search. During a drag, EnterDropArea and Reconsider store a verdict in mCanAcceptCurrentDrag,
 * and ReceiveDrop relies on it, so one of them must run before the drop. mHilited keeps the hilite
 * and unhilite calls paired, even when the verdict changes midway.
 */
#include "toolbox/framework/LDragAndDrop.h"

#include "toolbox/framework/LPane.h"

#include <algorithm>

std::vector<LDragAndDrop*> LDragAndDrop::sTargets;

LDragAndDrop::LDragAndDrop(LPane* pane) : mPane(pane) { sTargets.push_back(this); }

LDragAndDrop::~LDragAndDrop() { std::erase(sTargets, this); }

LDragAndDrop* LDragAndDrop::FindDropTarget(const LPane* pane) {
    const auto it = std::find_if(sTargets.begin(), sTargets.end(),
                                 [pane](const LDragAndDrop* t) { return t->mPane == pane; });
    return it == sTargets.end() ? nullptr : *it;
}

bool LDragAndDrop::IsTarget(const LDragAndDrop* target) {
    // Only addresses are compared, so the question can be asked about a target that may be gone.
    return std::find(sTargets.begin(), sTargets.end(), target) != sTargets.end();
}

bool LDragAndDrop::PointInDropArea(Point portPoint) {
    return mPane != nullptr && mPane->PointIsInFrame(portPoint.h, portPoint.v);
}

bool LDragAndDrop::DragIsAcceptable(DragReference drag) {
    if (!drag || drag->CountItems() == 0)
        return false;
    // Items are numbered from 1, and a single unacceptable one turns down the whole drag.
    for (UInt16 i = 1; i <= drag->CountItems(); ++i)
        if (!ItemIsAcceptable(drag, drag->GetItemReference(i)))
            return false;
    return true;
}

void LDragAndDrop::EnterDropArea(DragReference drag) {
    mCanAcceptCurrentDrag = DragIsAcceptable(drag);
    if (mCanAcceptCurrentDrag && !mHilited) {
        mHilited = true;
        HiliteDropArea(drag);
    }
}

void LDragAndDrop::Reconsider(DragReference drag) {
    mCanAcceptCurrentDrag = DragIsAcceptable(drag);
    if (mCanAcceptCurrentDrag && !mHilited) {
        // The flag is set before the hook runs, so a nested call does not hilite twice.
        mHilited = true;
        HiliteDropArea(drag);
    } else if (!mCanAcceptCurrentDrag && mHilited) {
        mHilited = false;
        UnhiliteDropArea(drag);
    }
}

void LDragAndDrop::LeaveDropArea(DragReference drag) {
    if (mHilited) {
        mHilited = false;
        UnhiliteDropArea(drag);
    }
}

bool LDragAndDrop::ReceiveDrop(DragReference drag) {
    if (!mCanAcceptCurrentDrag || !drag)
        return false;
    for (UInt16 i = 1; i <= drag->CountItems(); ++i) {
        Rect bounds = drag->CurrentBounds();
        ReceiveDragItem(drag, drag->Attributes(), drag->GetItemReference(i), bounds);
    }
    return true;
}
