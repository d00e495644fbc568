#pragma once
// What a typed key means in each kind of hierarchical view, as one table: for a view's keys,
// the key, the modifiers and whether the view may edit decide the action. A view's own rows
// come first; what they leave goes to the map's rows.

#include "toolbox/framework/Events.h"

class KeyTable {
public:
    enum class Keys { kMap, kOutline, kChart, kTreemap };
    enum class Action {
        kNone,
        kDelete,
        kRename,               // with the view's rule on separators
        kRenameWithSeparators, // separators always allowed
        kGoHome,
        kGoEnd,
        kSwitchPanes,
        kCreateNear,
        kCreateChildOfSelection, // command 1046 with the selected note
        kIndent,
        kUnindent,
        kGoUp,
        kGoDown,
        kGoPrevious,
        kGoNext,
    };
    struct Decision {
        Action action = Action::kNone;
        bool handled = false;
    };

    // A key with Command held is never handled: it goes to the menus.
    static Decision Decide(Keys keys, const EventRecord& event, bool canEdit, bool selection);
};
