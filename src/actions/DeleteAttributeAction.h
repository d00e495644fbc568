#pragma once
// Takes an attribute definition out of its document's registry, hidden, so that undo can
// put the same definition back; the values notes hold for it stay.

#include "actions/NodeAction.h"

#include <string>

class Attribute;

class DeleteAttributeAction : public NodeAction {
public:
    DeleteAttributeAction(Node* note, const std::string& name);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    std::string mName;
    Attribute* mAttribute = nullptr; // the registry's tree owns it, listed or hidden
};
