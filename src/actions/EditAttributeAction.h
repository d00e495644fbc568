#pragma once
// Renames an attribute definition and changes its type, default and sequential flag; a new
// type converts every note's own value of it.

#include "actions/NodeAction.h"

#include <string>

class Attribute;
class Hypertext;

class EditAttributeAction : public NodeAction {
public:
    EditAttributeAction(Hypertext* hypertext, Attribute* attribute, const std::string& newName,
                        int newType, bool newSequential, const std::string& newDefault);

    // Gives every note from this one on in pre-order (its subtree, then its later siblings'
    // subtrees) its own value of the attribute anew in the type, through its XML text.
    virtual void UpdateAttributeValues(Node* note, Attribute* attribute, int type);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    struct Definition {
        std::string name;
        std::string defaultText;
        int type;
        bool sequential;
    };
    void Apply(const Definition& to);

    Definition mOld;
    Definition mNew;
    Attribute* mAttribute;
    Hypertext* mHypertext;
};
