#pragma once
// The part of a container's map frame that shows its children, in the children's map units,
// and places inside it that no child takes. A container draws its children around its
// interior scroll point, shrunk by its interior scale, under its title band; a note placed
// beyond that is cut off by the frame. The root has no frame: its map has no edge.

#include <unordered_map>
#include <utility>
#include <vector>

class Node;

class MapInterior {
public:
    // The scale a container shows its children at when it names none, as the maps do.
    static constexpr double kDefaultScale = 3.0;

    explicit MapInterior(const Node* container);

    // False for the root, no container, or a frame whose values make no finite area.
    bool IsBounded() const { return mBounded; }
    double Left() const { return mLeft; }
    double Top() const { return mTop; }
    double Right() const { return mRight; }
    double Bottom() const { return mBottom; }

    // Whether a w by h rectangle with its top left at (x, y) lies wholly inside.
    bool Holds(double x, double y, double w, double h) const;

    // A grid place for a new w by h note inside the frame. (x, y) stands when the rectangle
    // there lies inside and overlaps no shown child other than self; otherwise the first
    // free place in reading order from there, a gap clear of the children, then one merely
    // clear of them, wrapping to the top; a frame with no room keeps the note inside it,
    // as near (x, y) as it can, over the children. Nothing changes without a frame, nor for
    // a note larger than the frame, which no place shows whole.
    // The children are read at the first Fit and kept for the next ones, so that notes placed
    // one after another cost one walk of the children: a caller that goes on fitting after it
    // moves, adds, shows or hides a child tells the frame so with Placed.
    void Fit(const Node* self, double w, double h, double& x, double& y) const;
    // Moves a note just made in the container from where it was made to where Fit puts it.
    void Settle(Node* made) const;
    // Keeps a place given to a note that is not in the container yet clear of the next ones,
    // for notes that arrive together.
    void Take(double x, double y, double w, double h);
    // Fit for a note arriving from elsewhere, with its size; the place it gets is taken.
    void FitArriving(const Node* note, double& x, double& y);
    // The note now stands where it is, in the container or out of it: the next Fit sees it
    // there and no longer where it stood before.
    void Placed(const Node* note);

private:
    struct Box {
        double x, y, w, h;
        // The child it is, or none for a place taken.
        const Node* owner;
    };
    // The children a new note should not cover, shown, neither adornments nor separators, and
    // the places taken, by their left edges: gathered at the first Fit, and at every one
    // while an action that runs as a note arrives could move other notes.
    void Gather(const Node* self) const;
    static bool Finite(const Box& b);
    static bool BoxOf(const Node* child, Box& box);
    static bool RunsOnAdd(const Node* note);
    void Insert(const Box& box) const;
    void Drop(Box& box) const;
    // The boxes from the first one that can reach right past the edge with the gap to the end.
    std::vector<Box>::const_iterator Reaching(double edge, double gap) const;
    // Whether the box comes nearer than the gap to a w by h rectangle at (x, y).
    static bool Meets(const Box& b, double x, double y, double w, double h, double gap);
    bool Overlaps(const Node* self, double x, double y, double w, double h, double gap) const;
    // The leftmost free place on the row at y from x on, moving right past each child met.
    bool FreeOnRow(const Node* self, double y, double w, double h, double gap, double from,
                   double last, double& x) const;
    bool Search(const Node* self, double w, double h, double gap, double x0, double y0, double& x,
                double& y) const;

    const Node* mContainer;
    std::vector<Box> mTaken;
    // The children's boxes and the places taken, by left edges, once gathered. While kept,
    // every box is finite but those dropped, mDropped of them, none is wider than mWidest nor
    // taller than mTallest, and mAt, once a note is placed, holds each child's top left.
    mutable std::vector<Box> mBoxes;
    // The same boxes by their tops, for the boxes on a row, once a row is searched.
    mutable std::vector<Box> mByTop;
    mutable std::vector<Box> mRow;
    mutable std::unordered_map<const Node*, std::pair<double, double>> mAt;
    mutable double mWidest = 0, mTallest = 0;
    mutable bool mGathered = false;
    mutable bool mKept = true;
    mutable bool mIndexed = false;
    mutable bool mRowsIndexed = false;
    mutable std::size_t mDropped = 0;
    bool mBounded = false;
    double mLeft = 0, mTop = 0, mRight = 0, mBottom = 0;
};
