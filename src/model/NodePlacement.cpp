// A note's place on its container's map: positions snapped to the half-unit grid, reading
// order by y, then x, then identity, and free places near siblings.

#include "model/Node.h"

#include "model/CollisionSweep.h"
#include "model/NodeVector.h"
#include "model/Value.h"
#include "toolbox/framework/LException.h"

#include <cmath>

namespace {

constexpr double kGap = 0.5;
// The least width a row of notes may fill before FindAPlaceNear starts a new one.
constexpr double kRowWidth = 20.0;

} // namespace

// Doubling, rounding and halving lands on the nearest half unit: 1.3 becomes 1.5. Ties go away
// from zero, so 1.25 becomes 1.5 and -1.25 becomes -1.5.
double Node::Grid(double v) { return std::round(2.0 * v) * 0.5; }

void Node::GetPosition(double& x, double& y) const {
    x = GetDouble("Xpos");
    y = GetDouble("Ypos");
}

void Node::SetPosition(double x, double y) {
    Set("Xpos", Value::ForDouble(Grid(x)));
    Set("Ypos", Value::ForDouble(Grid(y)));
}

// Answers 1 when this note comes before the point, 0 when it lies exactly there and -1 when it
// comes after. A smaller y wins whatever the x: a note at 5, 1 comes before the point 0, 2.
int Node::ComparePosition(double x, double y) const {
    double px, py;
    GetPosition(px, py);
    if (py < y)
        return 1;
    if (py > y)
        return -1;
    if (px < x)
        return 1;
    return px == x ? 0 : -1;
}

// A note exactly at the point counts as before it, so a newcomer is placed after the notes already
// there.
bool Node::IsBefore(double x, double y) const { return ComparePosition(x, y) >= 0; }

bool Node::IsBefore(const Node* other) const {
    ThrowIf_(other == nullptr);
    double ox, oy;
    other->GetPosition(ox, oy);
    const int order = ComparePosition(ox, oy);
    if (order != 0)
        return order == 1;
    // Two notes at the same spot are ordered by identity, the higher number first, so the order
    // does not depend on which note is asked.
    return GetID().Compare(other->GetID()) == 1;
}

// Finds the child after which a note at this point belongs, or null if it belongs first. The walk
// stops at the first child beyond the point, so it relies on the children already being in map
// order.
Node* Node::PreceedsInMap(const Node* moving, double x, double y) const {
    const double gx = Grid(x), gy = Grid(y);
    Node* answer = nullptr;
    for (Node* child = Son(); child; child = child->Brother()) {
        // The moving note is passed over wherever it lies now; its old position must not end the
        // walk.
        if (child == moving) {
            answer = child;
            continue;
        }
        if (!child->IsBefore(gx, gy))
            break;
        answer = child;
    }
    // A note cannot follow itself, so its elder brother is answered. With children A, M and B, M
    // moving and B beyond the point, the walk ends on M and the answer is A.
    if (answer && answer == moving)
        return answer->ElderBrother();
    return answer;
}

// The bounds enclose the children's positions, not their widths and heights. Without children all
// four are zero.
void Node::GetMapBounds(double& left, double& top, double& right, double& bottom) const {
    left = top = right = bottom = 0.0;
    bool first = true;
    for (Node* child = Son(); child; child = child->Brother()) {
        double x, y;
        child->GetPosition(x, y);
        // The first child sets all four edges, so that the initial zeros do not stretch the bounds
        // to the origin.
        if (first) {
            left = right = x;
            top = bottom = y;
            first = false;
            continue;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
}

void Node::CalculateMapPosition(Node*, Node* after, Node* next, double& x, double& y) {
    FindAPlaceNear(after, next, x, y);
}

// With no neighbour the place is the origin; with one, it is beside that neighbour; with two, it
// is between them where they leave room in x. The result is not snapped here, which SetPosition
// does when it is stored.
void Node::FindAPlaceNear(const Node* before, const Node* after, double& x, double& y) {
    if (!before && !after) {
        x = y = 0.0;
        return;
    }
    if (!before) {
        after->GetPosition(x, y);
        x -= GetWidth() + kGap;
        return;
    }
    double bx, by;
    before->GetPosition(bx, by);
    if (!after) {
        x = bx + before->GetWidth() + kGap;
        y = by;
        double left = 0, top = 0, right = 0, bottom = 0;
        if (const Node* father = before->Father())
            father->GetMapBounds(left, top, right, bottom);
        // Past the row's end the note goes to the left edge, below the lowest position. The row
        // ends at the larger of right and left + 20: with left 0 and right 12, an x of 19 stays
        // and an x of 21 wraps.
        if (x >= std::max(right, left + kRowWidth)) {
            x = left;
            y = bottom + kGap + GetHeight();
        }
        return;
    }
    double ax, ay;
    after->GetPosition(ax, ay);
    // Between 2, 1 and 6, 1 the midpoint is 4, 1. If the next note is not further right, as when
    // it starts a new row, a midpoint would fall back to the left, so the place right of the first
    // note is taken.
    if (ax > bx) {
        x = (ax + bx) / 2.0;
        y = (ay + by) / 2.0;
    } else {
        x = bx + kGap + before->GetWidth();
        y = by;
    }
}

// Starts just right of this note and steps diagonally by half a unit until no sibling has exactly
// that position. With siblings at 4, 1 and 4.5, 1.5, a start of 4, 1 ends at 5, 2. Only positions
// are compared, so the areas may still overlap.
void Node::ChoosePositionNear(double& x, double& y) {
    double px, py;
    GetPosition(px, py);
    double cx = px + GetWidth() + kGap, cy = py;
    if (const Node* father = Father()) {
        bool moved = true;
        while (moved) {
            moved = false;
            for (Node* child = father->Son(); child; child = child->Brother()) {
                double sx, sy;
                child->GetPosition(sx, sy);
                if (sx == cx && sy == cy) {
                    cx += kGap;
                    cy += kGap;
                    moved = true;
                    // The scan begins again after a step, since a sibling already passed may lie
                    // at the new place. It ends because both coordinates only grow and the
                    // siblings are finite in number.
                    break;
                }
            }
        }
    }
    x = cx;
    y = cy;
}

void Node::AvoidCollision(const Node* container, double& x, double& y) {
    FrontPlacement placement(this, container, x, y);
    placement.Next(x, y);
}

namespace {

// The note's map rectangle in hundredths of a unit, cut toward zero, kept in doubles: a note
// far out on the map, or at no finite place, has no place in a 16-bit rectangle.
struct MapRect {
    double top, left, bottom, right;

    explicit MapRect(const Node* n) {
        double x, y;
        n->GetPosition(x, y);
        const double w = n->GetDouble("Width"), h = n->GetDouble("Height");
        top = std::trunc(100.0 * y);
        left = std::trunc(100.0 * x);
        bottom = std::trunc(100.0 * (y + h));
        right = std::trunc(100.0 * (x + w));
    }
    // Whether the two share some area, as rectangles on the screen do; an empty one, or one
    // at no place, shares none.
    bool Overlaps(const MapRect& o) const {
        return Across(top, bottom, o.top, o.bottom) && Across(left, right, o.left, o.right);
    }
    static bool Across(double a0, double a1, double b0, double b1) {
        // The strict comparisons mean that spans which only touch, such as 0 to 100 and 100 to
        // 200, do not overlap. A NaN edge fails them as well.
        return a0 < a1 && b0 < b1 && a0 < b1 && b0 < a1;
    }
};

} // namespace

// Both must be visible and have the same father, and the note itself may be neither an adornment
// nor a separator. Whether the argument is an adornment is left to the caller, as OnAdornments
// checks it.
bool Node::OnAdornment(const Node* adornment) const {
    if (!adornment || Father() != adornment->Father() || IsAdornment() || IsSeparator() ||
        IsHidden() || adornment->IsHidden())
        return false;
    return MapRect(this).Overlaps(MapRect(adornment));
}

// Without this mark on the new father, OnAdornments would return early with nothing for the
// adornment's siblings.
void Node::Adopted() {
    if (IsAdornment())
        MarkFatherAsHoldingAdornments();
}

void Node::MarkFatherAsHoldingAdornments() {
    if (Node* father = Father())
        father->mMayHoldAdornments = true;
}

NodeVector Node::OnAdornments() const {
    NodeVector found;
    // The mark spares notes in containers without adornments a walk over all their siblings. It
    // says only that there may be some, so each sibling is still tested.
    if (!Father() || !Father()->mMayHoldAdornments)
        return found;
    // The walk runs from youngest to eldest, so the result is in reverse order of the children.
    for (Node* sibling = Father()->YoungestSon(); sibling; sibling = sibling->ElderBrother()) {
        if (sibling->IsAdornment() && OnAdornment(sibling))
            found.push_back(sibling);
    }
    return found;
}

NodeVector Node::SmartAdornments() const {
    NodeVector found;
    // The list lives in the vector, which must outlive the loop.
    const NodeVector adornments = Adornments();
    for (Node* a : adornments.GetList()) {
        // An adornment counts here only with a query and a priority of zero or more; a negative
        // priority leaves it out even if it has a query.
        if (!a->GetString("AgentQuery").empty() && a->GetLong("AgentPriority") >= 0)
            found.push_back(a);
    }
    return found;
}
