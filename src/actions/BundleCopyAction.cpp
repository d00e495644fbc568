#include "actions/BundleCopyAction.h"

#include "model/MapInterior.h"
#include "model/Node.h"

namespace {

constexpr double kOffset = 0.5;

} // namespace

BundleCopyAction::BundleCopyAction(const NodeVector& notes, short textIndex)
    : MultipleMoveAction(notes, textIndex) {}

BundleCopyAction::~BundleCopyAction() {
    if (!IsDone())
        for (Node* copy : mCopies)
            delete copy;
}

void BundleCopyAction::Record(Node* copy, Node* parent, Node* elder, double x, double y) {
    copy->DoMoveToInternal(parent, elder, x, y);
    mCopies.push_back(copy);
    mParents[copy] = parent;
    mElders[copy] = elder;
    mXs[copy] = x;
    mYs[copy] = y;
    copy->Select(mPlaced > 0);
    ++mPlaced;
}

void BundleCopyAction::CopyInPlace() {
    for (Node* note : Notes()) {
        Node* parent = note ? note->Father() : nullptr;
        Node* copy = parent ? MakeCopy(note, parent) : nullptr;
        if (!copy)
            continue;
        double x = 0, y = 0;
        note->GetPosition(x, y);
        Record(copy, parent, note, x + kOffset, y + kOffset);
    }
    SetDone(true);
}

void BundleCopyAction::CopyAfter(Node* dragged, Node* parent, Node* elder) {
    if (dragged)
        DraggedNode(dragged);
    // A sibling elsewhere would leave the copies outside the tree.
    if (elder && elder->Father() != parent)
        elder = nullptr;
    MapInterior frame(parent);
    for (Node* note : Notes()) {
        Node* copy = parent && note ? MakeCopy(note, parent) : nullptr;
        if (!copy)
            continue;
        double x = 0, y = 0;
        if (!dragged || note->Father() == dragged->Father()) {
            note->GetPosition(x, y);
        } else {
            Node* next = elder ? elder->Brother() : parent->Son();
            copy->CalculateMapPosition(parent, elder, next, x, y);
        }
        x += kOffset;
        y += kOffset;
        // A copy in another container stands where that container's frame shows it.
        if (note->Father() != parent)
            frame.FitArriving(copy, x, y);
        Record(copy, parent, elder, x, y);
        frame.Placed(copy);
        elder = copy;
    }
    SetDone(true);
}

void BundleCopyAction::CopyOnMap(Node* dragged, Node* parent, double x, double y) {
    if (dragged)
        DraggedNode(dragged);
    double dx = 0, dy = 0;
    if (dragged)
        dragged->GetPosition(dx, dy);
    // The child that comes before the point in map order. A concrete note answers none when
    // no note of its own is moving, which would put every copy first, so the plain rule is
    // asked.
    Node* elder = parent ? parent->Node::PreceedsInMap(nullptr, x, y) : nullptr;
    for (Node* note : Notes()) {
        Node* copy = parent && note ? MakeCopy(note, parent) : nullptr;
        if (!copy)
            continue;
        double nx = 0, ny = 0;
        note->GetPosition(nx, ny);
        Record(copy, parent, elder, nx + x - dx, ny + y - dy);
        elder = copy;
    }
    SetDone(true);
}

void BundleCopyAction::StartDo() { PlaceAll(mCopies, mParents, mElders, mXs, mYs, true); }

void BundleCopyAction::StartUndo() {
    Hide(mCopies, true);
    Select(Notes());
}
