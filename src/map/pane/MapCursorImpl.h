#pragma once
// The platform's side of the map's cursors: one operation for each cursor the map shows.

class MapCursorImpl {
public:
    virtual ~MapCursorImpl() = default;
    virtual void GrabbyHandWithMenu() = 0;
    virtual void GrabbyHand() = 0;
    virtual void Grab() = 0;
    virtual void Arrow() = 0;
    virtual void ArrowWithMenu() = 0;
    // Handles are numbered clockwise from the top-left corner, 1 to 8.
    virtual void Resize(int handle) = 0;
    virtual void Create() = 0;
    virtual void Cross() = 0;
    virtual void AddBefore() = 0;
    virtual void AddAfter() = 0;
    virtual void AddChild() = 0;
    virtual void Poof() = 0;
    virtual void AddURL() = 0;
};
