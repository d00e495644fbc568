#pragma once
// Removes the notes' own values of one attribute, so that they inherit again.

#include "actions/NodeBundleAction.h"

#include <map>
#include <string>

class BundleRemoveAttributeAction : public NodeBundleAction {
public:
    BundleRemoveAttributeAction(const NodeVector& notes, const std::string& name);

protected:
    void DoOne(Node* note) override;
    void UndoOne(Node* note) override;

private:
    void Report(Node* note) const;

    std::string mName;
    std::map<const Node*, std::string> mOld;
};
