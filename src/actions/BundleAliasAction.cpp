#include "actions/BundleAliasAction.h"

#include "model/AliasNode.h"

namespace {

constexpr double kOffset = 0.5;

} // namespace

void BundleAliasAction::Place(Node* alias, Node* parent, Node* elder, double x, double y) {
    mParent = parent;
    alias->DoMoveToInternal(parent, elder, x, y);
    mCopies.push_back(alias);
    mElders[alias] = elder;
    mXs[alias] = x;
    mYs[alias] = y;
    alias->Select(mPlaced > 0);
    ++mPlaced;
}

BundleAliasAction::BundleAliasAction(const NodeVector& notes) : MultipleMoveAction(notes, 36) {
    for (Node* note : Notes()) {
        Node* parent = note->Father();
        AliasNode* alias = parent ? AliasNode::CreateFor(note) : nullptr;
        if (!alias)
            continue;
        double x = 0, y = 0;
        note->GetPosition(x, y);
        Place(alias, parent, note, x + kOffset, y + kOffset);
    }
    SetDone(true);
}

BundleAliasAction::BundleAliasAction(Node* dragged, const NodeVector& notes, Node* parent,
                                     Node* elder)
    : MultipleMoveAction(notes, 36) {
    if (dragged)
        DraggedNode(dragged);
    for (Node* note : Notes()) {
        AliasNode* alias = parent ? AliasNode::CreateFor(note) : nullptr;
        if (!alias)
            continue;
        double x = 0, y = 0;
        if (!dragged || note->Father() == dragged->Father()) {
            note->GetPosition(x, y);
        } else {
            Node* next = elder ? elder->Brother() : parent->Son();
            alias->CalculateMapPosition(parent, elder, next, x, y);
        }
        Place(alias, parent, elder, x + kOffset, y + kOffset);
        elder = alias;
    }
    SetDone(true);
}

BundleAliasAction::BundleAliasAction(Node* dragged, const NodeVector& notes, Node* parent, double x,
                                     double y)
    : MultipleMoveAction(notes, 36) {
    if (dragged)
        DraggedNode(dragged);
    double dx = 0, dy = 0;
    if (dragged)
        dragged->GetPosition(dx, dy);
    Node* elder = parent ? parent->PreceedsInMap(nullptr, x, y) : nullptr;
    for (Node* note : Notes()) {
        AliasNode* alias = parent ? AliasNode::CreateFor(note) : nullptr;
        if (!alias)
            continue;
        double nx = 0, ny = 0;
        note->GetPosition(nx, ny);
        Place(alias, parent, elder, nx + x - dx, ny + y - dy);
        elder = alias;
    }
    SetDone(true);
}

BundleAliasAction::~BundleAliasAction() {
    if (!IsDone())
        for (Node* alias : mCopies)
            delete alias;
}

void BundleAliasAction::StartDo() { DoMove(mCopies, mParent, mElders, mXs, mYs); }

void BundleAliasAction::StartUndo() {
    Hide(mCopies, true);
    Select(Notes());
}
