/*
 * Adds a note to a container, building it on the first redo and showing that same note again on
 * later ones. The constructors only record where it should go, as a sibling or as a map point, and
 * the first redo works out the point when only a sibling was given. Undo hides the note and keeps
 * the pointer, so the next redo has it at hand.
 */
#include "actions/NodeCreateAction.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

NodeCreateAction::NodeCreateAction(const std::string& name, Node* container, Node* elder,
                                   HypertextView* view)
    : NodeAction(nullptr, 5, false), mContainer(container), mElder(elder), mPositioned(false),
      mX(0.0), mY(0.0), mName(name), mView(view) {}

NodeCreateAction::NodeCreateAction(const std::string& name, Node* container, double x, double y,
                                   HypertextView* view)
    : NodeAction(nullptr, 5, false), mContainer(container), mElder(nullptr), mPositioned(true),
      mX(x), mY(y), mName(name), mView(view) {
    // The call is virtual, but inside a constructor it runs this class's version even for a
    // derived object.
    mElder = FindNodeNear(container, x, y);
}

NodeCreateAction::~NodeCreateAction() {
    if (!IsDone())
        delete mCreated;
}

Node* NodeCreateAction::FindNodeNear(const Node* container, double x, double y) const {
    if (!container)
        return nullptr;
    Node* best = nullptr;
    double bestDistance = 1e30;
    for (Node* child = container->Son(); child; child = child->Brother()) {
        if (child->IsAdornment() || child->IsSeparator())
            continue;
        const double cx = child->GetDouble("Xpos") + child->GetDouble("Width") * 0.5;
        const double cy = child->GetDouble("Ypos") + child->GetDouble("Height") * 0.5;
        // Squared distances order the same way as real ones, so no root is needed. A child at Xpos
        // 2 with Width 4 is measured from x = 4.
        const double distance = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = child;
        }
    }
    return best;
}

void NodeCreateAction::RedoSelf() {
    ThrowIf_(mContainer == nullptr);
    if (!mCreated) {
        Hypertext* hypertext = mContainer->GetHypertext();
        mCreated = hypertext ? hypertext->MakeNode(mName, mContainer, mElder, mX, mY) : nullptr;
        if (!mCreated)
            return;
        mTarget = mCreated;
        mCreated->Hide(true);
    }
    // A sibling alone gives no map point, so one is worked out once, between mElder and the child
    // after it, or before the first child when there is no elder. Later redos reuse it.
    if (!mPositioned) {
        Node* next = mElder ? mElder->Brother() : mContainer->Son();
        mCreated->CalculateMapPosition(mContainer, mElder, next, mX, mY);
        mPositioned = true;
    }
    mCreated->DoMoveToInternal(mContainer, mElder, mX, mY);
    mCreated->Hide(false);
    MapPolicy* map = mView ? mView->GetMapPolicy() : nullptr;
    if (map)
        map->ExpandNode(mContainer, true);
    mCreated->Select();
    if (map)
        map->ScrollTo(mCreated);
    if (mView && mCreated->OpenTextImmediately())
        mView->TextWindowForNewNote(mCreated);
}

void NodeCreateAction::UndoSelf() {
    if (!mCreated)
        return;
    if (mElder) {
        mElder->Select();
        if (MapPolicy* map = mView ? mView->GetMapPolicy() : nullptr)
            map->ScrollTo(mElder);
    }
    mCreated->Hide(true);
}
