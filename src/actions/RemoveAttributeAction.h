#pragma once
// Drops a note's own value of an attribute, so that it inherits again.

#include "actions/NodeAction.h"

#include <string>

class RemoveAttributeAction : public NodeAction {
public:
    RemoveAttributeAction(Node* note, const std::string& attribute);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    void Report() const;

    std::string mOldValue;
    std::string mAttribute;
};
