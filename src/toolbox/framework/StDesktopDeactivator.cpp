/*
 * Deactivates the shown, active floating windows for the object's lifetime, keeping event
 * references instead of pointers, because a window may be gone when the destructor looks it up.
 */
#include "toolbox/framework/StDesktopDeactivator.h"

#include "toolbox/framework/LWindow.h"

StDesktopDeactivator::StDesktopDeactivator() {
    for (LWindow* window : LWindow::GetWindowList())
        if (window->IsFloating() && window->IsShown() && window->LPane::IsActive()) {
            window->Deactivate();
            mDeactivated.push_back(window->GetEventRef());
        }
}

StDesktopDeactivator::~StDesktopDeactivator() {
    for (const UInt32 ref : mDeactivated)
        if (LWindow* window = LWindow::FindByEventRef(ref))
            window->Activate();
}
