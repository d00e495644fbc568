#pragma once
// Setting the cursor by its resource id.

#include "toolbox/framework/MacTypes.h"

// Theme cursors by number.
constexpr SInt16 kThemeArrowCursor = 0;
constexpr SInt16 kThemeContextualMenuArrowCursor = 3;
constexpr SInt16 kThemeWatchCursor = 7;

class UCursor {
public:
    static void SetArrow() { SetCursorID(0); }
    // 0 is the arrow, 2 the cross; other ids are the application's cursor resources.
    static void SetCursorID(ResIDT id);
    // One of the desktop theme's cursors.
    static void SetThemeCursor(SInt16 theme);
};
