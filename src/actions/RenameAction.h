#pragma once
// Renames one note (an alias itself, not its original).

#include "actions/NodeAction.h"

#include <string>

class RenameAction : public NodeAction {
public:
    RenameAction(Node* note, const std::string& newName);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    std::string mOldName;
    std::string mNewName;
};
