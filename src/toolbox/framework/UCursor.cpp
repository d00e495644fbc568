/*
 * Hands cursor changes on to the display, which carries them out.
 */
#include "toolbox/framework/UCursor.h"

#include "toolbox/display/Display.h"

void UCursor::SetCursorID(ResIDT id) { toolbox::Display::Get().SetCursor(id); }

void UCursor::SetThemeCursor(SInt16 theme) { toolbox::Display::Get().SetThemeCursor(theme); }
