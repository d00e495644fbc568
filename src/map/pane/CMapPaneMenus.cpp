// The application map's menus: its background menu makes notes, agents, adornments and
// pictures where it was pressed, and its note menu makes aliases.

#include "map/pane/CMapPane.h"

#include "hypertext/Hypertext.h"
#include "map/pane/MapItemMenu.h"
#include "map/pane/MapMenu.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutPolicy.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/SPoint.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/MacTypes.h"

// The menu is built for the place pressed: whether a note can be made there, whether the map shows
// the top level, and whether adornments can be shown. The x and y are only needed for the call;
// MakeNote works them out again from the point.
void CMapPane::DoMenu(const SPoint& where, bool control) {
    LarchMapMenu menu(this, NodesForContextualMenu());
    double x = 0.0, y = 0.0;
    const Node* parent = GetParent();
    const DrawingPolicy* look = GetDrawingPolicy();
    menu.Build(where, CanCreateHere(where, x, y), !parent || parent->IsRoot(),
               look && look->CanShowAdornments());
    FocusDraw();
    menu.Do(where, control);
}

void CMapPane::DoItemMenu(const SPoint& where, LayoutInfo* info, bool control) {
    // The menu starts with no notes of its own; RunItemMenu is given the note's layout information
    // instead.
    LarchMapItemMenu menu(this, NodeVector());
    RunItemMenu(menu, where, info, control);
}

void CMapPane::ProcessMenuCommand(long command, const SPoint& point) {
    switch (command) {
    // Zero does nothing and is not passed on to the base class.
    case 0:
        return;
    case MapMenu::kNewNoteCommand:
        // The kinds handed to MakeNote are 0 for a note, 1 for an agent and 2 for an adornment.
        MakeNote(0, point);
        return;
    case MapMenu::kNewAgentCommand:
        MakeNote(1, point);
        return;
    case MapMenu::kNewAdornmentCommand:
        MakeNote(2, point);
        return;
    case MapMenu::kPastePictureCommand:
        PastePictureToMap(point);
        return;
    default:
        MapPane::ProcessMenuCommand(command, point);
    }
}

void CMapPane::MakeNote(int kind, const SPoint& point) {
    Node* container = GetParent();
    Hypertext* hypertext = GetHypertext();
    if (!container || !hypertext)
        return;
    double x = 0.0, y = 0.0;
    // A refused place gives a beep, while a missing container or document ends quietly above.
    if (!CanCreateHere(point, x, y)) {
        SysBeep(10);
        return;
    }
    hypertext->CreateAt(kind, container, x, y, false, false);
}
