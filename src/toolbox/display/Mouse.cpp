/*
 * Each function passes its question to the display current at that moment and keeps nothing
 * itself.
 */
#include "toolbox/display/Mouse.h"

#include "toolbox/display/Display.h"

bool Button() { return toolbox::Display::Get().IsButtonDown(); }
bool StillDown() { return toolbox::Display::Get().IsStillDown(); }
UInt32 GetDblTime() { return toolbox::Display::Get().DoubleClickTicks(); }
