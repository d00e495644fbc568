/*
 * Applies a shape to each note through one helper for both directions, computing the name
 * alignment from whichever shape is being applied.
 */
#include "actions/BundleShapeAction.h"

#include "model/Node.h"
#include "model/NodeVector.h"

BundleShapeAction::BundleShapeAction(const NodeVector& notes, const std::string& shape)
    : NodeBundleAction(notes, 2, false, false), mShape(shape) {
    for (Node* note : Notes())
        mOld[note] = note->GetString("Shape");
}

std::string BundleShapeAction::AlignmentFor(const std::string& shape) const {
    // The match is exact: "oval" gives "center", while an empty or unlisted name falls through to
    // "left".
    if (shape == "oval" || shape == "diamond" || shape == "lozenge" || shape == "lotus")
        return "center";
    return "left";
}

void BundleShapeAction::Apply(Node* note, const std::string& shape) const {
    note->Set("Shape", shape);
    note->Set("NameAlignment", AlignmentFor(shape));
    note->Changed(Node::kChangeGeometry);
}

void BundleShapeAction::DoOne(Node* note) { Apply(note, mShape); }

void BundleShapeAction::UndoOne(Node* note) { Apply(note, mOld[note]); }
