#pragma once
// Makes a named note in a container, after a given sibling or near a map point. Undo hides
// the note; it is destroyed only when the action goes while undone.

#include "actions/NodeAction.h"

#include <string>

class HypertextView;

class NodeCreateAction : public NodeAction {
public:
    NodeCreateAction(const std::string& name, Node* container, Node* elder, HypertextView* view);
    NodeCreateAction(const std::string& name, Node* container, double x, double y,
                     HypertextView* view);
    ~NodeCreateAction() override;

    Node* Created() const { return mCreated; }

protected:
    void RedoSelf() override;
    void UndoSelf() override;
    // The child whose centre is nearest the point, skipping adornments and separators; the
    // earlier child wins a tie.
    virtual Node* FindNodeNear(const Node* container, double x, double y) const;

private:
    Node* mCreated = nullptr;
    Node* mContainer;
    Node* mElder;
    bool mPositioned;
    double mX;
    double mY;
    std::string mName;
    HypertextView* mView; // not owned
};
