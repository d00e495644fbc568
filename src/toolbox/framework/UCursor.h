#pragma once
// Setting the cursor by its resource id.

#include "toolbox/framework/MacTypes.h"

class UCursor {
public:
    static void SetArrow() { SetCursorID(0); }
    // 0 is the arrow.
    static void SetCursorID(ResIDT id);
};
