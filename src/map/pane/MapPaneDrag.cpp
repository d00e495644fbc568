// Dragging notes out of the pane.

#include "hypertext/Hypertext.h"
#include "map/pane/MapPane.h"
#include "map/pane/NodeDragTask.h"
#include "map/pane/SEvent.h"
#include "map/render/LayoutInfo.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/ContextualMenu.h"
#include "platform/Offscreen.h"
#include "toolbox/framework/LException.h"
#include "views/HypertextView.h"

bool MapPane::StartingDrag(const SEvent& e, const MapItem& item) {
    CloseEditor(true);
    // A false result tells ClickOn that the press is still unused, so it can go on to editing or
    // the menu.
    if (!ContextualMenu::CheckMouseMoved(e, int(mMenuHoldTime)) || !mViewer || !mViewer->CanEdit())
        return false;
    if (!item.info || !item.node)
        Throw_(err_AssertFailed);
    // A locked note cannot be dragged, so the movement pans the map; true still keeps the caller
    // from acting on the same press.
    if (item.node->IsLocked()) {
        GrabbyHand(e);
        return true;
    }
    Node* note = item.node;
    const SRect rect = item.info->rect;
    // The image is drawn before the drag; the drop may lay the pane out again.
    const std::unique_ptr<Offscreen> image = MakeDragImage(item.info);
    FocusDraw();
    // The image and rectangle show only the note under the pointer, but the task also carries the
    // unlocked selected notes and whatever their sticky notes bring along.
    NodeDragTask task(e.GetMac(), note, rect, e.Where(), image.get(),
                      AddSticky(SelectedNotes().Unlocked()));
    if (Hypertext* hypertext = GetHypertext())
        task.SetFilePrefix(hypertext->GetClippingFileName());
    task.DoDrag();
    if (task.DropLocationIsFinderTrash())
        BroadcastMessage(kTrashMessage, note);
    return true;
}

std::unique_ptr<Offscreen> MapPane::MakeDragImage(LayoutInfo* info) {
    return DrawItemOffscreen(info);
}
