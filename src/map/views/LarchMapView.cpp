#include "map/views/LarchMapView.h"

#include "actions/BundleShapeAction.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/CMapPane.h"
#include "map/pane/ShapeMenu.h"
#include "map/views/LarchMapKeyPolicy.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/MapPolicy.h"

#include <memory>

namespace {

constexpr UInt16 kCheck = 0x12;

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

// The border and pattern commands and the values they give the selected notes.
enum class Setting { kBorderStyle, kBorderWidth, kPattern };
struct Choice {
    CommandT command;
    Setting setting;
    const char* value; // the style or pattern
    int width;         // the border width
};
constexpr Choice kChoices[] = {
    {1522, Setting::kBorderStyle, "automatic", 0}, {1523, Setting::kBorderStyle, "raised", 0},
    {1524, Setting::kBorderStyle, "plain", 0},     {1525, Setting::kBorderStyle, "none", 0},
    {1526, Setting::kBorderStyle, "inherited", 0}, {1530, Setting::kBorderWidth, "", 1},
    {1531, Setting::kBorderWidth, "", 2},          {1532, Setting::kBorderWidth, "", 4},
    {1540, Setting::kPattern, "inherited", 0},     {1541, Setting::kPattern, "", 0},
    {1542, Setting::kPattern, "lines", 0},         {1543, Setting::kPattern, "gradient", 0},
    {1544, Setting::kPattern, "diagonal", 0},      {1545, Setting::kPattern, "cylinder", 0},
    {1546, Setting::kPattern, "radial", 0},
};
constexpr CommandT kInheritedBorder = 1526;
constexpr CommandT kAutomaticBorder = 1522;
constexpr CommandT kInheritedPattern = 1540;

const Choice* ChoiceFor(CommandT command) {
    for (const Choice& c : kChoices)
        if (c.command == command)
            return &c;
    return nullptr;
}

} // namespace

void LarchMapView::Register() {
    MapView::Register();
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

void LarchMapView::CreateNear(Node* note) { LarchMapKeyPolicy().CreateNear(note, this); }

bool LarchMapView::ObeyCommand(CommandT command, void* param) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return MapView::ObeyCommand(command, param);
    ResIDT menu = 0;
    SInt16 item = 0;
    if (IsSyntheticCommand(command, menu, item)) {
        if (!ShapeMenu::IsShapeMenu(menu))
            return MapView::ObeyCommand(command, param);
        const NodeVector selected = GetSelectedCells();
        if (!selected.empty())
            PostAction(new BundleShapeAction(selected, ShapeMenu::Choice(item)));
        return true;
    }
    Node* viewed = GetParentNode();
    Node* note = GetSelectedCell();
    // A new note follows the selected note only when that lies in the viewed note.
    Node* after = note && viewed && note->Father() == viewed ? note : nullptr;
    if (const Choice* choice = ChoiceFor(command)) {
        switch (choice->setting) {
        case Setting::kBorderStyle:
            SetBorderStyle(choice->value);
            break;
        case Setting::kBorderWidth:
            SetBorderWidth(choice->width);
            break;
        case Setting::kPattern:
            SetPatternStyle(choice->value);
            break;
        }
        return true;
    }
    switch (command) {
    case cmd_NewAgent:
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
    usesMark = false;
    SelectionPolicy* selection = GetHypertext() ? Selection() : nullptr;
    if (!selection) {
        MapView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
    const bool selected = selection->SelectionCount() > 0;
    const auto tick = [&](bool on) {
        usesMark = true;
        mark = on ? kCheck : 0;
    };
    ResIDT menu = 0;
    SInt16 item = 0;
    if (IsSyntheticCommand(command, menu, item)) {
        if (!ShapeMenu::IsShapeMenu(menu)) {
            MapView::FindCommandStatus(command, enabled, usesMark, mark, name);
            return;
        }
        enabled = selection->GetSelectedCell() || selected;
        const std::string shared =
            selected ? selection->GetSelectedCells().SharedValue("Shape") : std::string();
        tick(shared.empty() ? item == 1 : shared == ShapeMenu::Choice(item));
        return;
    }
    if (const Choice* choice = ChoiceFor(command)) {
        switch (choice->setting) {
        case Setting::kBorderStyle: {
            if (command == kInheritedBorder) {
                enabled = selected && CanEdit();
                tick(false);
                return;
            }
            enabled = selected;
            const std::string style =
                selected ? BorderStyleOf(selection->GetSelectedCells()) : std::string();
            tick(style == choice->value || (command == kAutomaticBorder && style == "normal"));
            return;
        }
        case Setting::kBorderWidth:
            enabled = selected;
            tick(selected && BorderWidthOf(selection->GetSelectedCells()) == choice->width);
            return;
        case Setting::kPattern:
            if (command == kInheritedPattern) {
                enabled = selected;
                tick(false);
                return;
            }
            EnablePatternChoice(choice->value, enabled, usesMark, mark);
            return;
        }
    }
    switch (command) {
    case cmd_ShapeItem:
    case cmd_ShapeMenuItem:
        enabled = true;
        return;
    case cmd_NewAgent:
        enabled = CanEdit();
        return;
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
