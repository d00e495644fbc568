#pragma once
// Gives a note its own value of an attribute, or, for "#default", lets it inherit again.

#include "actions/NodeAction.h"

#include <string>

class ChangeAttributeAction : public NodeAction {
public:
    ChangeAttributeAction(Node* note, const std::string& attribute, const std::string& value);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    void Report() const;

    std::string mNewValue;
    std::string mOldValue;
    std::string mAttribute;
};
