#pragma once
// Returns a window to its document's root. Undo shows the note it showed before.

#include "actions/ViewAction.h"

class UnhoistAction : public ViewAction {
public:
    explicit UnhoistAction(HypertextView* window);

protected:
    void RedoSelf() override;
    void UndoSelf() override;
};
