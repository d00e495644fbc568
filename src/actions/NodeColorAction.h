#pragma once
// Gives one note (an alias itself, not its original) a colour by name or colour text.

#include "actions/NodeAction.h"

#include <string>

class NodeColorAction : public NodeAction {
public:
    NodeColorAction(Node* note, const std::string& colourText);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    std::string mOldColor;
    std::string mNewColor;
};
