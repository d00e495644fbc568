#pragma once
// What the map's contextual menus ask of the pane they act on: the selection, selecting a
// note or going to it, editing a link, and the commands chosen in them.

class Link;
class Node;
class NodeVector;
class SPoint;

class MapMenuUser {
public:
    virtual ~MapMenuUser() = default;
    virtual int SelectionCount() const = 0;
    virtual NodeVector GetSelectedCells() const = 0;
    virtual void Select(Node* note, bool scroll, bool flag) = 0;
    virtual void EditLink(Link* link) = 0;
    // Selects the note here, or takes its own window to it.
    virtual void MenuSelect(Node* note) = 0;
    virtual void ProcessMenuCommand(long command, const SPoint& point) = 0;
    virtual bool CanPastePicture() const { return false; }
};
