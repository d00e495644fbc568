#pragma once
// Makes a window show only the inside of a note. Undo climbs back to the note the window
// showed before, level by level where the window was hoisted further down since.

#include "actions/ViewAction.h"

class HoistAction : public ViewAction {
public:
    HoistAction(Node* note, HypertextView* window);

protected:
    void RedoSelf() override;
    void UndoSelf() override;
};
