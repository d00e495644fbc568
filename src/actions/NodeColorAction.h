#pragma once
// Gives one note (an alias itself, not its original) a colour, as a colour or as colour text.
// Undo gives back the note's own colour, or takes its own colour away when it had none.

#include "actions/NodeAction.h"
#include "platform/PColor.h"

#include <string>

class NodeColorAction : public NodeAction {
public:
    NodeColorAction(Node* note, const RGBColor& colour);
    NodeColorAction(Node* note, const std::string& colourText);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    bool mUsesText;
    bool mHadOwnColor;
    PColor mOldRGB;
    PColor mNewRGB;
    std::string mOldColor;
    std::string mNewColor;
};
