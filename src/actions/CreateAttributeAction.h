#pragma once
// Defines a user attribute in a document; undo takes the definition out of the registry and
// hides it, and redo puts the same definition back.

#include "actions/NodeAction.h"

#include <string>

class Attribute;
class Hypertext;

class CreateAttributeAction : public NodeAction {
public:
    CreateAttributeAction(Hypertext* hypertext, const std::string& name, int type, bool sequential,
                          const std::string& defaultValue);

    Attribute* Definition() const { return mAttribute; }

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    std::string mName;
    std::string mDefault;
    bool mSequential;
    int mType;
    Hypertext* mHypertext;
    Attribute* mAttribute = nullptr; // the registry's tree owns it, listed or hidden
};
