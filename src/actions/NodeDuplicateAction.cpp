#include "actions/NodeDuplicateAction.h"

#include "foundation/Change.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

NodeDuplicateAction::NodeDuplicateAction(Node* note)
    : NodeAction(note, 6, false), mParent(note ? note->Father() : nullptr), mElder(note),
      mPositioned(false), mX(0.0), mY(0.0) {
    Perform();
}

NodeDuplicateAction::NodeDuplicateAction(Node* note, Node* parent, Node* elder)
    : NodeAction(note, 6, false), mParent(parent), mElder(elder), mPositioned(false), mX(0.0),
      mY(0.0) {
    Perform();
}

NodeDuplicateAction::NodeDuplicateAction(Node* note, Node* parent, double x, double y)
    : NodeAction(note, 6, false), mParent(parent), mElder(nullptr), mPositioned(true), mX(x),
      mY(y) {
    // The child before the point in map order: a concrete note answers none when no note of
    // its own is moving, so the plain rule is asked.
    if (parent)
        mElder = parent->Node::PreceedsInMap(nullptr, x, y);
    Perform();
}

NodeDuplicateAction::~NodeDuplicateAction() {
    if (!IsDone() && mCopy && mCopy->IsHidden())
        delete mCopy;
}

Node* NodeDuplicateAction::MakeCopy(const Node* note, Node* parent) {
    Node* copy = note && parent ? note->Clone(true) : nullptr;
    if (!copy)
        return nullptr;
    if (copy->GetHypertext() != parent->GetHypertext())
        copy->SetHypertext(parent->GetHypertext());
    // A copy starts with no prototype of its own. A link cannot join two documents, so a copy
    // made in another document goes without.
    Node* prototype = note->GetPrototype();
    if (prototype && prototype->GetHypertext() == copy->GetHypertext())
        copy->SetPrototype(prototype, true);
    return copy;
}

void NodeDuplicateAction::Perform() {
    // With no parent the copy would stand outside the tree: none is made. A sibling elsewhere
    // would leave it out too: it goes first instead.
    if (!mTarget || !mParent)
        return;
    if (mElder && mElder->Father() != mParent)
        mElder = nullptr;
    mCopy = MakeCopy(mTarget, mParent);
    if (!mCopy)
        return;
    if (!mPositioned) {
        Node* next = mElder ? mElder->Brother() : mParent->Son();
        mCopy->CalculateMapPosition(mParent, mElder, next, mX, mY);
        mPositioned = true;
    }
    mCopy->DoMoveToInternal(mParent, mElder, mX, mY);
    mCopy->Select();
    SetDone(true);
}

void NodeDuplicateAction::RedoSelf() {
    ThrowIfNil_(mCopy);
    mTarget->ValidateHypertext();
    StChanges batch(mCopy);
    mCopy->Hide(false);
    mCopy->DoMoveToInternal(mParent, mElder, mX, mY);
    mCopy->Select();
}

void NodeDuplicateAction::UndoSelf() {
    if (mCopy) {
        if (mElder)
            mElder->Select();
        mCopy->Hide(true);
    }
    if (mTarget)
        mTarget->ValidateHypertext();
}
