#pragma once
// Rearranges the notes inside one container in one step: a grid (plain or staggered), a row,
// a column, a box, or spread from or drawn in towards the interior's origin. The new places
// are worked out once, on the first redo.

#include "actions/NodeAction.h"

#include <vector>

class NodeVector;

class NodeCleanupAction : public NodeAction {
public:
    NodeCleanupAction(Node* container, double spacing, bool stagger);

    double Spacing() const { return mSpacing; }
    bool Staggered() const { return mStagger; }

protected:
    void RedoSelf() override;
    void UndoSelf() override;
    virtual void Prepare();
    // The children that take part: all that are free to move, or only the selected ones
    // when at least two are selected.
    virtual NodeVector MovedNodes(const NodeVector& adornments) const;
    virtual bool OnSmartAdornment(Node* note, const NodeVector& adornments) const;
    virtual bool OnlySelectedNotes(const NodeVector& notes) const;

    // Locked notes, adornments and separators keep their places.
    static bool Fixed(const Node* note);
    void Record(Node* note, double x, double y);

    bool mPrepared = false;
    bool mStagger;
    double mSpacing;
    Node* mContainer;
    std::vector<Node*> mMoved;
    std::vector<double> mNewX;
    std::vector<double> mNewY;
    std::vector<double> mOldX;
    std::vector<double> mOldY;
};

class NodeNudgeAction : public NodeCleanupAction {
public:
    NodeNudgeAction(Node* container, double factor);

    double Factor() const { return mFactor; }

protected:
    void Prepare() override;

private:
    double mFactor;
};

class NodeCleanupBoxAction : public NodeCleanupAction {
public:
    NodeCleanupBoxAction(Node* container, double spacing)
        : NodeCleanupAction(container, spacing, false) {}

protected:
    void Prepare() override;
};

class NodeCleanupColumnAction : public NodeCleanupAction {
public:
    NodeCleanupColumnAction(Node* container, double spacing)
        : NodeCleanupAction(container, spacing, false) {}

protected:
    void Prepare() override;
};

class NodeCleanupRowAction : public NodeCleanupAction {
public:
    NodeCleanupRowAction(Node* container, double spacing)
        : NodeCleanupAction(container, spacing, false) {}

protected:
    void Prepare() override;
};
