/*
 * Carries out the look commands and reports their status. Obey and FindStatus sort a command in
 * the same order: first the shape menu, whose commands are synthetic, then the table kChoices,
 * which gives the setting and its value. Because both read one table, a new row is obeyed and
 * ticked alike. A false result leaves the command to the caller, and it also comes back when the
 * view has no document.
 */
#include "map/views/AppearanceCommands.h"

#include "actions/BundleShapeAction.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/ShapeMenu.h"
#include "model/NodeVector.h"
#include "views/HypertextView.h"

namespace {

constexpr UInt16 kCheck = 0x12;

// The border and pattern commands and the values they give the selected notes.
enum class Setting { kBorderStyle, kBorderWidth, kPattern };
// Only one of value and width counts in a row, and setting says which: the width rows leave value
// empty, and the style and pattern rows leave width at 0.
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

// Null means that the command is not in the table, which both callers answer with false.
const Choice* ChoiceFor(CommandT command) {
    for (const Choice& c : kChoices)
        if (c.command == command)
            return &c;
    return nullptr;
}

} // namespace

bool AppearanceCommands::Obey(HypertextView& view, CommandT command) {
    if (!view.GetHypertext())
        return false;
    ResIDT menu = 0;
    SInt16 item = 0;
    // A synthetic command packs a menu and an item number into the command itself, so it is
    // unpacked here and not looked up in the table.
    if (LCommander::IsSyntheticCommand(command, menu, item)) {
        if (!ShapeMenu::IsShapeMenu(menu))
            return false;
        const NodeVector selected = view.GetSelectedCells();
        // With nothing selected no action is posted, yet the command still counts as handled.
        if (!selected.empty())
            view.PostAction(new BundleShapeAction(selected, ShapeMenu::Choice(item)));
        return true;
    }
    const Choice* choice = ChoiceFor(command);
    if (!choice)
        return false;
    switch (choice->setting) {
    case Setting::kBorderStyle:
        view.SetBorderStyle(choice->value);
        break;
    case Setting::kBorderWidth:
        view.SetBorderWidth(choice->width);
        break;
    case Setting::kPattern:
        view.SetPatternStyle(choice->value);
        break;
    }
    return true;
}

bool AppearanceCommands::FindStatus(HypertextView& view, CommandT command, bool& enabled,
                                    bool& usesMark, UInt16& mark) {
    // Null without a document as well as without a selection policy; in both cases the output
    // arguments stay untouched.
    SelectionPolicy* selection = view.GetHypertext() ? view.Selection() : nullptr;
    if (!selection)
        return false;
    const bool selected = selection->SelectionCount() > 0;
    // Writes the mark in both cases, so that a tick left from an earlier status is cleared when
    // the choice no longer applies.
    const auto tick = [&](bool on) {
        usesMark = true;
        mark = on ? kCheck : 0;
    };
    ResIDT menu = 0;
    SInt16 item = 0;
    if (LCommander::IsSyntheticCommand(command, menu, item)) {
        if (!ShapeMenu::IsShapeMenu(menu))
            return false;
        enabled = selection->GetSelectedCell() || selected;
        const std::string shared =
            selected ? selection->GetSelectedCells().SharedValue("Shape") : std::string();
        // An empty shape, which is also what an empty selection gives, ticks the first item;
        // otherwise the tick goes to the item whose choice equals the shape.
        tick(shared.empty() ? item == 1 : shared == ShapeMenu::Choice(item));
        return true;
    }
    const Choice* choice = ChoiceFor(command);
    if (!choice)
        return false;
    switch (choice->setting) {
    case Setting::kBorderStyle: {
        // Inheriting is an act and not a state to show, so it is never ticked. Unlike the other
        // border styles, it also needs a view that can be edited.
        if (command == kInheritedBorder) {
            enabled = selected && view.CanEdit();
            tick(false);
            return true;
        }
        enabled = selected;
        const std::string style =
            selected ? view.BorderStyleOf(selection->GetSelectedCells()) : std::string();
        // The style "normal" has no row of its own and shows as automatic: it ticks 1522, while
        // 1524 is ticked for "plain" alone.
        tick(style == choice->value || (command == kAutomaticBorder && style == "normal"));
        return true;
    }
    case Setting::kBorderWidth:
        enabled = selected;
        // The selection is tested first, so the width is not asked of an empty one. A shared width
        // of 4 ticks 1532 and clears 1530 and 1531.
        tick(selected && view.BorderWidthOf(selection->GetSelectedCells()) == choice->width);
        return true;
    case Setting::kPattern:
        if (command == kInheritedPattern) {
            enabled = selected;
            tick(false);
            return true;
        }
        // The view fills in all three outputs for a pattern, so tick is not used here.
        view.EnablePatternChoice(choice->value, enabled, usesMark, mark);
        return true;
    }
    // Each case above returns, so this is reached only by a setting outside the enumeration.
    return false;
}
