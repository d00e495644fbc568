#pragma once
// What the lite window asks of its table of the current note's key attributes: the table's
// own class answers it, so that the window keeps working, and shows no table, without one.

#include "toolbox/framework/MacTypes.h"

class ArgList;
class HypertextView;
class Node;

class KeyAttributeTable {
public:
    virtual ~KeyAttributeTable() = default;

    virtual void SetViewer(HypertextView* view) = 0;
    virtual void SetTextTraitsID(SInt16 id) = 0;
    virtual UInt16 CellHeight() const = 0;
    virtual void SetTableWidths() = 0;
    // A value is being edited in place.
    virtual bool HasActivePane() const = 0;
    // One row a name, for the note; answers the number of rows shown.
    virtual int LayoutTable(Node* note, const ArgList& names) = 0;
};
