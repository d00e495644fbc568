#include "map/views/KeyTable.h"

#include <iterator>

namespace {

using Action = KeyTable::Action;
using Keys = KeyTable::Keys;

// A condition on one bit of the event or of the view: either way, held, or not held.
enum class Need : unsigned char { kAny, kYes, kNo };

constexpr unsigned kMap = 1u << unsigned(Keys::kMap);
constexpr unsigned kOutline = 1u << unsigned(Keys::kOutline);
constexpr unsigned kChart = 1u << unsigned(Keys::kChart);
constexpr unsigned kTreemap = 1u << unsigned(Keys::kTreemap);

struct Row {
    unsigned views; // the views whose own rows these are
    unsigned char key;
    Need option;
    Need shift;
    Need edit;
    Need selection;
    Action action;
    bool handled;
};

constexpr Need A = Need::kAny, Y = Need::kYes, N = Need::kNo;

// In order: the first row that fits decides.
constexpr Row kRows[] = {
    // The map's keys, which every view falls back on.
    {kMap, kBackspaceCharCode, A, A, Y, A, Action::kDelete, true},
    {kMap, kBackspaceCharCode, A, A, N, A, Action::kNone, true},
    {kMap, kDeleteCharCode, A, A, Y, A, Action::kDelete, true},
    {kMap, kDeleteCharCode, A, A, N, A, Action::kNone, true},
    {kMap, kEnterCharCode, A, A, Y, A, Action::kRename, true},
    {kMap, kEnterCharCode, A, A, N, A, Action::kNone, true},
    {kMap, kHomeCharCode, A, A, A, A, Action::kGoHome, true},
    {kMap, kEndCharCode, A, A, A, A, Action::kGoEnd, true},
    {kMap, kTabCharCode, Y, A, A, A, Action::kSwitchPanes, true},
    {kMap, kTabCharCode, N, A, A, A, Action::kNone, false},
    {kMap, kReturnCharCode, A, A, A, A, Action::kCreateNear, true},

    // Outlines rename with separators allowed; charts leave Enter to the map's rows.
    {kOutline, kEnterCharCode, A, A, Y, A, Action::kRenameWithSeparators, true},
    {kOutline, kEnterCharCode, A, A, N, A, Action::kNone, true},
    // Outlines and charts indent with Tab and move through the tree with the arrows.
    {kOutline | kChart, kTabCharCode, N, Y, A, A, Action::kUnindent, true},
    {kOutline | kChart, kTabCharCode, N, N, A, A, Action::kIndent, true},
    {kOutline | kChart, kTabCharCode, Y, A, A, A, Action::kSwitchPanes, true},
    {kOutline | kChart, kReturnCharCode, A, Y, A, Y, Action::kCreateChildOfSelection, true},
    {kOutline | kChart, kReturnCharCode, A, A, A, A, Action::kCreateNear, true},
    {kOutline | kChart, kLeftArrowCharCode, A, A, A, A, Action::kGoUp, true},
    {kOutline | kChart, kRightArrowCharCode, A, A, A, A, Action::kGoDown, true},
    {kOutline | kChart, kUpArrowCharCode, A, A, A, A, Action::kGoPrevious, true},
    {kOutline | kChart, kDownArrowCharCode, A, A, A, A, Action::kGoNext, true},

    // The treemap takes Return and does nothing with it.
    {kTreemap, kReturnCharCode, A, A, A, A, Action::kNone, true},
};

bool Fits(Need need, bool value) { return need == Need::kAny || (need == Need::kYes) == value; }

const Row* Find(unsigned views, unsigned char key, bool option, bool shift, bool canEdit,
                bool selection) {
    for (const Row& row : kRows)
        if ((row.views & views) && row.key == key && Fits(row.option, option) &&
            Fits(row.shift, shift) && Fits(row.edit, canEdit) && Fits(row.selection, selection))
            return &row;
    return nullptr;
}

} // namespace

KeyTable::Decision KeyTable::Decide(Keys keys, const EventRecord& event, bool canEdit,
                                    bool selection) {
    if (event.modifiers & cmdKey)
        return {};
    const auto key = static_cast<unsigned char>(event.message & 0xFF);
    const bool option = (event.modifiers & optionKey) != 0;
    const bool shift = (event.modifiers & shiftKey) != 0;
    const Row* row = nullptr;
    if (keys != Keys::kMap)
        row = Find(1u << unsigned(keys), key, option, shift, canEdit, selection);
    if (!row)
        row = Find(kMap, key, option, shift, canEdit, selection);
    return row ? Decision{row->action, row->handled} : Decision{};
}
