#include "toolbox/framework/UCursor.h"

#include "toolbox/display/Display.h"

void UCursor::SetCursorID(ResIDT id) { toolbox::Display::Get().SetCursor(id); }
