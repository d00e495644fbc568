#pragma once
// The keys of a map window: delete, rename, home and end, switching panes, and Return to
// make a note near the selected one through the window's commands.

#include "map/views/KeyPolicy.h"
#include "map/views/KeyTable.h"

class MapKeyPolicy : public KeyPolicy {
public:
    // The window's commands that make a sibling or a child of their target note.
    static constexpr long kCreateSiblingCommand = 1045;
    static constexpr long kCreateChildCommand = 1046;

    bool Do(const EventRecord& event, HypertextView* view) override;
    // A child of the viewed note when the note is none or the viewed note itself; else a
    // sibling of the note.
    virtual void CreateNear(Node* note, HypertextView* view);

protected:
    // Decides the key by the table's rows for the view and carries the action out.
    bool Follow(KeyTable::Keys keys, const EventRecord& event, HypertextView* view);
};
