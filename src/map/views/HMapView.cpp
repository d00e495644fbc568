/*
 * Gives the tree views their shared policies, their way of going to a note, typeahead over the
 * shown tree and the turned arrow keys. Going to a note prefers selecting it in the pane and
 * re-roots the window only when that is not possible; the arrows are passed on to the command
 * policy.
 */
#include "map/views/HMapView.h"

#include "map/pane/MapPane.h"
#include "map/pane/Matcher.h"
#include "map/render/LayoutInfo.h"
#include "map/render/SubtreeWalk.h"
#include "model/Node.h"
#include "views/CommandPolicy.h"
#include "views/HMapCommandPolicy.h"
#include "views/HMapPolicy.h"

CommandPolicy* HMapView::CreateCommandPolicy() { return new HMapCommandPolicy(this); }

MapPolicy* HMapView::CreateMapPolicy() { return new HMapPolicy(this); }

void HMapView::GoToInTree(MapView& view, Node* note) {
    if (!note)
        return;
    view.CancelEditRequest();
    MapPane* pane = view.GetMapPane();
    const Node* viewed = view.GetParentNode();
    if (viewed && note->IsDescendedFrom(viewed)) {
        if (note->IsAdornment()) {
            // Its first sibling that is not an adornment stands for it.
            Node* father = note->Father();
            // If all the siblings are adornments, the note itself is kept and CanSelect decides.
            for (Node* sibling = father ? father->Son() : nullptr; sibling;
                 sibling = sibling->Brother())
                if (!sibling->IsAdornment()) {
                    note = sibling;
                    break;
                }
        }
        // A note inside the tree that the pane cannot select falls through to the re-rooting
        // below.
        if (pane && pane->CanSelect(note)) {
            pane->Select(note, true, false);
            pane->ScrollTo(note, true);
            view.EnableUpButton();
            return;
        }
    }
    // A root or a note without a father has no parent to show it in, so it becomes the viewed note
    // itself.
    view.SetParent(note->IsRoot() || !note->Father() ? note : note->Father());
    view.EnableUpButton();
}

bool HMapView::CanHoist(const Node*) const {
    const MapPane* pane = GetMapPane();
    return !(pane && pane->EditingName());
}

void HMapView::ExpandViewSelf(Node* note) {
    if (note)
        DoGoTo(note, 0);
}

void HMapView::AddTypeaheadCandidates(Matcher& matcher, Node* viewed) const {
    // The walk never enters a collapsed note and stays inside the viewed tree: past its end
    // no note has a record, and following the pane's next note from there would visit the
    // rest of the document.
    const MapPane* pane = GetMapPane();
    if (!pane)
        return;
    subtree_walk::Descendants(viewed, [&](const Node* note) {
        LayoutInfo* info = pane->FindInfoFor(note);
        if (!info)
            return false;
        // Visible and expanded are separate questions: a note that is not shown is left out of the
        // matches, yet its children are still walked when it is expanded.
        if (info->visible)
            matcher.Add(*info);
        return info->expanded != 0;
    });
}

bool HMapView::ObeyTurnedArrow(MessageT message) {
    CommandPolicy* commands = GetCommands();
    switch (message) {
    case 6:
        commands->GoLeft();
        return true;
    case 9:
        commands->GoUp();
        return true;
    case 7:
        commands->GoDown();
        return true;
    case 8:
    case 3004:
        commands->GoRight();
        return true;
    default:
        return false;
    }
}
