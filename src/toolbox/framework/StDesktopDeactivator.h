#pragma once
// While a modal dialog is up, the floating windows show inactive; they are active again when
// it goes. A window closed meanwhile is simply left out.

#include "toolbox/framework/MacTypes.h"

#include <vector>

class StDesktopDeactivator {
public:
    StDesktopDeactivator();
    ~StDesktopDeactivator();
    StDesktopDeactivator(const StDesktopDeactivator&) = delete;
    StDesktopDeactivator& operator=(const StDesktopDeactivator&) = delete;

private:
    std::vector<UInt32> mDeactivated; // the windows' event references
};
