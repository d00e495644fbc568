#pragma once
// The side of a view that hears note changes: asked whether a change concerns it, then told
// to lay itself out again or to redraw.

class Node;

class Changeable {
public:
    // Whether the view wants no change notices now.
    virtual bool IgnoringChanges() = 0;
    // Lays the view out again for the note (wholly for null) and redraws.
    virtual void RefreshLayout(const Node* note) = 0;
    // Redraws what shows the note.
    virtual void Update(const Node* note) = 0;
    virtual bool IsUpdateNeeded(const Node* note, unsigned long flags);
    virtual bool IsLayoutNeeded(const Node* note, unsigned long flags);
    virtual ~Changeable() = default;
};
