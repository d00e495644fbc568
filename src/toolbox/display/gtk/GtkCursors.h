#pragma once
// The desktop's cursor names for the application's cursor resources and theme cursors.

#include "toolbox/framework/MacTypes.h"

namespace toolbox::gtk {

// "default" for a cursor the table does not hold.
const char* CursorName(SInt16 id, bool theme);

} // namespace toolbox::gtk
