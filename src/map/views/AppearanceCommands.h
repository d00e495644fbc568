#pragma once
// The commands that set the look of the selected notes in the application's map and outline
// windows: the shape menu, the border styles and widths, and the fill patterns, with when each
// is enabled and ticked.

#include "toolbox/framework/MacTypes.h"

class HypertextView;

class AppearanceCommands {
public:
    // Whether the command is one of these; it is then done for the window's selection.
    static bool Obey(HypertextView& view, CommandT command);
    // Whether the command is one of these; its status is then set.
    static bool FindStatus(HypertextView& view, CommandT command, bool& enabled, bool& usesMark,
                           UInt16& mark);
};
