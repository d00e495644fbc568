#pragma once
// The questions a tracking loop asks about the mouse, answered by the display.

#include "toolbox/framework/MacTypes.h"

// Whether the button is held down now.
bool Button();
// Whether the button is still down since it was pressed, with no release come in between.
bool StillDown();
// The longest time between the clicks of a double click, in ticks.
UInt32 GetDblTime();
