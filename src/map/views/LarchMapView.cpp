/*
 * Builds a map window on top of MapView. At registration, pane set-up and menu set-up the base
 * runs first, and this class then adds to or replaces what it did. Commands go the other way
 * round: appearance commands are tried first, then the window's own, and what is left falls to the
 * base. ObeyCommand and FindCommandStatus keep to that same order, and both hand everything to the
 * base while there is no hypertext.
 */
#include "map/views/LarchMapView.h"

#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/CMapPane.h"
#include "map/pane/ShapeMenu.h"
#include "map/views/AppearanceCommands.h"
#include "map/views/LarchMapKeyPolicy.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/MapPolicy.h"

#include <memory>

namespace {

enum : CommandT {
    cmd_ShapeItem = 203,
    cmd_ShapeMenuItem = 206,
    cmd_NewAgent = 1207,
    cmd_NewAdornment = 1208,
    cmd_NewNote = 1210,
    cmd_ExpandHorizontal = 1520,
    cmd_ExpandVertical = 1521,
};

constexpr int kAgentKind = 1;
constexpr int kNoteKind = 0;

} // namespace

void LarchMapView::Register() {
    MapView::Register();
    // Initializing a function-local static runs the lambda once, so later calls do not register
    // the window and pane classes again; the base's Register above still runs on each call.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<LarchMapView>(r.id, r.title, r.bounds, super);
            });
        CMapPane::RegisterClass();
        return true;
    }();
    (void)registered;
}

void LarchMapView::FinishCreateSelf() {
    MapView::FinishCreateSelf();
    // Has to follow the base call, which finds the pane and gives it a MapKeyPolicy: set any
    // earlier, this policy would have no pane to go to.
    GetMapPane()->SetKeyPolicy(new LarchMapKeyPolicy);
}

void LarchMapView::AddMenus() {
    MapView::AddMenus();
    ShapeMenu::Remove();
    ShapeMenu::Install();
    UpdateMenus();
}

std::string LarchMapView::WindowTitle() const {
    const Node* viewed = GetParentNode();
    return TitleWith(kTitlePrefix, viewed ? viewed->DisplayName() : std::string());
}

// A temporary policy is enough, since CreateNear works from its two arguments alone and keeps
// nothing.
void LarchMapView::CreateNear(Node* note) { LarchMapKeyPolicy().CreateNear(note, this); }

bool LarchMapView::ObeyCommand(CommandT command, void* param) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return MapView::ObeyCommand(command, param);
    if (AppearanceCommands::Obey(*this, command))
        return true;
    Node* viewed = GetParentNode();
    Node* note = GetSelectedCell();
    // A new note follows the selected note only when that lies in the viewed note.
    Node* after = note && viewed && note->Father() == viewed ? note : nullptr;
    switch (command) {
    case cmd_NewAgent:
        // Without a viewed note nothing is made, yet the command counts as obeyed and does not go
        // on to the base.
        if (viewed)
            hypertext->CreateAt(kAgentKind, viewed, after, false, false);
        return true;
    case cmd_NewNote:
        if (viewed) {
            hypertext->CreateAt(kNoteKind, viewed, after, false, false);
            Renamed(viewed->YoungestSon());
        }
        return true;
    case cmd_ExpandHorizontal:
        GetMapPane()->ExpandHorizontal(GetSelectedCells());
        return true;
    case cmd_ExpandVertical:
        GetMapPane()->ExpandVertical(GetSelectedCells());
        return true;
    default:
        return MapView::ObeyCommand(command, param);
    }
}

void LarchMapView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                     std::string& name) {
    // Set up front because the cases below that settle only the enabled state return without
    // touching it.
    usesMark = false;
    SelectionPolicy* selection = GetHypertext() ? Selection() : nullptr;
    if (!selection) {
        MapView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
    const bool selected = selection->SelectionCount() > 0;
    if (AppearanceCommands::FindStatus(*this, command, enabled, usesMark, mark))
        return;
    switch (command) {
    case cmd_ShapeItem:
    case cmd_ShapeMenuItem:
        enabled = true;
        return;
    case cmd_NewAgent:
        enabled = CanEdit();
        return;
    // ObeyCommand has no case for this command, so its status and name are settled here while
    // carrying it out goes past that switch to the base.
    case cmd_NewAdornment:
        enabled = CanEdit() && GetMapPolicy()->HasAdornments();
        name = "Create Adornment\xC9";
        return;
    case cmd_ExpandHorizontal:
    case cmd_ExpandVertical:
        enabled = selected;
        return;
    default:
        MapView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
}
