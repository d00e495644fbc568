#pragma once
// The base of the actions that move, duplicate or alias a set of dragged notes: placing the
// notes in two passes so that notes that follow one another keep their recorded order.

#include "actions/NodeBundleAction.h"

#include <map>

class MultipleMoveAction : public NodeBundleAction {
public:
    using NodeMap = std::map<const Node*, Node*>;
    using PositionMap = std::map<const Node*, double>;

    MultipleMoveAction(const NodeVector& notes, short textIndex);

    virtual bool IsMoving(Node* note) const;
    // Records the dragged note, adding it to the set when it is not there.
    virtual void DraggedNode(Node* note);
    virtual Node* DraggedNode() const { return mDragged; }

protected:
    // Selects the notes in order, the first alone.
    virtual void Select(const NodeVector& notes) const;
    virtual void Hide(const NodeVector& notes, bool hide) const;
    // Places every note under the one parent, revealing and selecting each.
    virtual void DoMove(const NodeVector& notes, Node* parent, const NodeMap& elders,
                        const PositionMap& xs, const PositionMap& ys);
    // Places each note under its own parent.
    virtual void DoMove(const NodeVector& notes, const NodeMap& parents, const NodeMap& elders,
                        const PositionMap& xs, const PositionMap& ys);

    // The two passes behind both moves, each note under its own parent; with `show`, each
    // note is also revealed and selected in the first pass, the first alone.
    void PlaceAll(const NodeVector& notes, const NodeMap& parents, const NodeMap& elders,
                  const PositionMap& xs, const PositionMap& ys, bool show);

    Node* mDragged = nullptr;
};
