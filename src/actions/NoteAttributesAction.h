#pragma once
// Sets several attributes of one note as one undoable step; a set attribute's value that
// starts with "+", "-" or "~" edits the note's set. Undo gives each attribute back its own
// old value, or lets it inherit again when the note had none of its own.

#include "actions/NodeAction.h"

#include <string>
#include <utility>
#include <vector>

class NoteAttributesAction : public NodeAction {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    NoteAttributesAction(Node* note, Values values);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    struct Old {
        bool own = false;
        std::string value;
    };

    Values mValues;
    std::vector<Old> mOld;
};
