#pragma once
// What a pane offers to its layout pass: the margins to keep and a place for the new bounds.

class SRect;

class MapLayoutInterface {
public:
    virtual ~MapLayoutInterface() = default;
    // The image bounds, and by how much the content moved, so the pane can hold its place.
    virtual void NewBounds(const SRect& bounds, long dh, long dv) = 0;
    virtual int GetMargin() const = 0;
    virtual int BottomMargin() const = 0;
};
