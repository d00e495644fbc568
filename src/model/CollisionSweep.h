#pragma once
// Finding a note a place clear of a container's children: one walk along the children in
// their order moves the note's rectangle right past each child it meets, and below them all
// once it would go too far right. `FrontPlacement` places a run of new notes at the front of
// the container so, each where such a walk would put it, in one walk for the whole run.

#include <vector>

class Node;

class CollisionSweep {
public:
    // Whether a child takes part in collision tests; a hidden child ends them all.
    enum class Part { Skip, Take, Stop };
    static Part Judge(const Node* self, const Node* child);
    // Whether the child lies across the row of the rectangle at height y.
    static bool CrossesRow(const Node* self, const Node* child, double y);

    // A rectangle of self's size with its top left at (x, y).
    CollisionSweep(const Node* self, double x, double y);

    // The next child in order; after a wrap below every child, nothing can be met again.
    void Pass(const Node* child);
    bool Wrapped() const { return mWrapped; }
    // The left edge found so far.
    double X() const { return mX; }

private:
    const Node* mSelf;
    double mWidth, mHeight;
    double mStartX, mY;
    double mX;
    bool mWrapped = false;
};

class FrontPlacement {
public:
    // Places rectangles of self's size for new notes that go one after another at the front
    // of the container, before the children it has now, each starting from (x, y).
    FrontPlacement(const Node* self, const Node* container, double x, double y);

    // Where a note made now goes.
    void Next(double& x, double& y) const;
    // The note just made, following those placed before it.
    void Placed(const Node* note);

private:
    const Node* mSelf;
    double mX, mY;
    bool mActive = false;
    // The present children that can be met on the starting row, in order: no other can be
    // met before a wrap, and none at all after one.
    std::vector<const Node*> mRow;
    double mLowest;
    // The walk over the notes placed so far.
    CollisionSweep mFront;
};
