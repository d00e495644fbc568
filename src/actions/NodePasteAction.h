#pragma once
// Pastes notes from the private clipboard record, or one note made from pasted text, into a
// container after a sibling. Undo hides what was pasted; the pasted notes go with an action
// discarded while undone.

#include "actions/NodeAction.h"
#include "model/NodeVector.h"
#include "toolbox/sys/Memory.h"

#include <string>
#include <utility>
#include <vector>

class NodePasteAction : public NodeAction {
public:
    // Reads the record at once; an action that pasted nothing stays not done.
    NodePasteAction(Handle clip, Node* container, Node* elder);
    // Makes the note at once; the first redo places it. With no text nothing is pasted.
    NodePasteAction(Handle text, Handle styles, Node* container, Node* elder);
    ~NodePasteAction() override;

    const NodeVector& Pasted() const { return mPasted; }

protected:
    void RedoSelf() override;
    void UndoSelf() override;
    // The text up to its first sentence end, or past a long first sentence up to a blank.
    virtual std::string ChooseName(Node* note) const;

private:
    // Places each pasted note after the one before, in a row 0.5 apart from the recorded
    // place as far as the container's frame has room, and selects them; the first time the
    // document and the container take them in, later times they are shown again at the
    // places they took then.
    void PlaceRow(bool firstTime);

    Node* mContainer;
    Node* mElder;
    double mX = 0.0;
    double mY = 0.0;
    StHandleBlock mClip;
    StHandleBlock mText;
    StHandleBlock mStyles;
    NodeVector mPasted;
    std::vector<std::pair<double, double>> mPlaces;
};
