/*
 * Switches a note between its old and new size, with redo and undo sharing Apply and differing
 * only in the values they pass.
 */
#include "actions/ResizeAction.h"

#include "model/Node.h"
#include "toolbox/framework/LException.h"

namespace {

constexpr short kResizeText = 20;

} // namespace

// The base is initialised first, so a null note throws before its width and height are read.
ResizeAction::ResizeAction(Node* note, double newWidth, double newHeight, const Point& newCorner,
                           const Point& oldCorner, double scale)
    : NodeAction(ThrowIfNil_(note), kResizeText, false), mNewWidth(newWidth),
      mOldWidth(note->GetDouble("Width")), mNewHeight(newHeight),
      mOldHeight(note->GetDouble("Height")), mNewCorner(newCorner), mOldCorner(oldCorner),
      mScale(scale) {
    mTarget = note;
}

void ResizeAction::Apply(double width, double height, const Point& corner) {
    ThrowIf_(mTarget == nullptr);
    mTarget->SetDouble("Width", width);
    mTarget->SetDouble("Height", height);
    mTarget->Changed(Node::kChangeGeometry);
    // The test compares the two stored corners, not the one passed in, so redo and undo either
    // both move the note or both leave it. Pixels become map units: at scale 2, a corner at 121
    // goes to 60.5.
    if (mNewCorner.h != mOldCorner.h || mNewCorner.v != mOldCorner.v)
        mTarget->DoMoveToInternal(mTarget->Father(), mTarget->ElderBrother(), corner.h / mScale,
                                  corner.v / mScale);
}

void ResizeAction::RedoSelf() { Apply(mNewWidth, mNewHeight, mNewCorner); }

void ResizeAction::UndoSelf() { Apply(mOldWidth, mOldHeight, mOldCorner); }
