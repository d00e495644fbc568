#include "actions/NodeColorAction.h"

#include "model/Node.h"

namespace {

// The colour text that takes a note's own colour away.
const char* const kNoOwnColor = "normal";

// Whether the colour the note shows is its own rather than its prototype's or the default;
// an alias shows, and is coloured through, its original's colour.
bool HoldsOwnColor(const Node* note) {
    if (!note)
        return false;
    if (note->HasImmediate("Color"))
        return true;
    const Node* original = dynamic_cast<const Node*>(note->GetOriginal());
    return original && original != note && original->HasImmediate("Color");
}

} // namespace

NodeColorAction::NodeColorAction(Node* note, const RGBColor& colour)
    : NodeAction(note, 2, false), mUsesText(false), mHadOwnColor(HoldsOwnColor(note)),
      mOldRGB(note ? note->GetColor() : PColor()), mNewRGB(colour),
      mOldColor(note ? note->GetString("Color") : std::string()) {
    mTarget = note;
}

NodeColorAction::NodeColorAction(Node* note, const std::string& colourText)
    : NodeAction(note, 2, false), mUsesText(true), mHadOwnColor(HoldsOwnColor(note)),
      mOldColor(note ? note->GetString("Color") : std::string()), mNewColor(colourText) {
    mTarget = note;
}

void NodeColorAction::RedoSelf() {
    if (!mTarget)
        return;
    if (mUsesText)
        mTarget->SetColor(mNewColor);
    else
        mTarget->SetColor(mNewRGB);
}

void NodeColorAction::UndoSelf() {
    if (!mTarget)
        return;
    // A plain note holds its colour as a keyword of the colour.
    if (!mUsesText)
        mTarget->SetColor(mOldRGB);
    // A concrete note gets back its own colour text as it was (a colour read back from the
    // text can differ from it), or no colour of its own: storing the colour it showed would
    // pin an inherited colour on it.
    mTarget->SetColor(mHadOwnColor ? mOldColor : std::string(kNoOwnColor));
}
