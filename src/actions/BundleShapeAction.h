#pragma once
// Gives a set of notes a shape, and the name alignment that suits it.

#include "actions/NodeBundleAction.h"

#include <map>
#include <string>

class BundleShapeAction : public NodeBundleAction {
public:
    BundleShapeAction(const NodeVector& notes, const std::string& shape);

protected:
    void DoOne(Node* note) override;
    void UndoOne(Node* note) override;
    virtual std::string AlignmentFor(const std::string& shape) const;

private:
    void Apply(Node* note, const std::string& shape) const;

    std::string mShape;
    std::map<const Node*, std::string> mOld;
};
