#pragma once
// The part of a container's map frame that shows its children, in the children's map units,
// and places inside it that no child takes. A container draws its children around its
// interior scroll point, shrunk by its interior scale, under its title band; a note placed
// beyond that is cut off by the frame. The root has no frame: its map has no edge.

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
    void Fit(const Node* self, double w, double h, double& x, double& y) const;
    // Moves a note just made in the container from where it was made to where Fit puts it.
    void Settle(Node* made) const;
    // Keeps a place given to a note that is not in the container yet clear of the next ones,
    // for notes that arrive together.
    void Take(double x, double y, double w, double h);
    // Fit for a note arriving from elsewhere, with its size; the place it gets is taken.
    void FitArriving(const Node* note, double& x, double& y);

private:
    struct Box {
        double x, y, w, h;
    };
    // The children a new note should not cover, shown, neither adornments nor separators, and
    // the places taken, by their left edges.
    std::vector<Box> Obstacles(const Node* self) const;
    // Whether the box comes nearer than the gap to a w by h rectangle at (x, y).
    static bool Meets(const Box& b, double x, double y, double w, double h, double gap);
    static bool Overlaps(const std::vector<Box>& boxes, double x, double y, double w, double h,
                         double gap);
    // The leftmost free place on the row at y from x on, moving right past each child met.
    static bool FreeOnRow(const std::vector<Box>& boxes, double y, double w, double h, double gap,
                          double from, double last, double& x);
    bool Search(const std::vector<Box>& boxes, double w, double h, double gap, double x0, double y0,
                double& x, double& y) const;

    const Node* mContainer;
    std::vector<Box> mTaken;
    bool mBounded = false;
    double mLeft = 0, mTop = 0, mRight = 0, mBottom = 0;
};
