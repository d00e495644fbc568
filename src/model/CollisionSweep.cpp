/*
 * Finds a free spot for a note by sliding its rectangle right past the children it hits, or
 * dropping it below them all when it strays too far. FrontPlacement scans a container once, then
 * answers repeated Next calls; each note put down goes through Placed, so later answers avoid it.
 */
#include "model/CollisionSweep.h"

#include "model/Node.h"

#include <algorithm>

namespace {

constexpr double kGap = 0.5;
constexpr double kFarthestRight = 100.0;

double Bottom(const Node* n) { return n->GetDouble("Ypos") + n->GetDouble("Height"); }

} // namespace

CollisionSweep::Part CollisionSweep::Judge(const Node* self, const Node* child) {
    if (child->IsAdornment() || child->IsSeparator())
        return Part::Skip;
    // Tested before the self check, so a hidden self stops the scan too, while a hidden adornment
    // or separator is merely skipped.
    if (child->IsHidden())
        return Part::Stop;
    if (child == self)
        return Part::Skip;
    if (self->Father() && self->Father()->IsAgent() && child->Original() == self->Original())
        return Part::Skip;
    return Part::Take;
}

// The bounds must match those in Pass: a child starting exactly at the rectangle's bottom counts,
// one ending exactly at y does not.
bool CollisionSweep::CrossesRow(const Node* self, const Node* child, double y) {
    const double top = child->GetDouble("Ypos");
    return top <= y + self->GetDouble("Height") && y < top + child->GetDouble("Height");
}

CollisionSweep::CollisionSweep(const Node* self, double x, double y)
    : mSelf(self), mWidth(self->GetDouble("Width")), mHeight(self->GetDouble("Height")), mStartX(x),
      mY(y), mX(x) {}

// Earlier children are not tested again after a shift, so the result depends on the order of
// calls.
void CollisionSweep::Pass(const Node* c) {
    if (mWrapped || Judge(mSelf, c) != Part::Take)
        return;
    const double cx = c->GetDouble("Xpos"), cy = c->GetDouble("Ypos");
    const double cw = c->GetDouble("Width"), ch = c->GetDouble("Height");
    const bool collides = cy <= mY + mHeight && mY < cy + ch && cx <= mX + mWidth && mX < cx + cw;
    if (!collides)
        return;
    // A child at 3 of width 4 sends the rectangle to 7.5.
    const double candidate = cw > 0.0 ? cx + cw + kGap : cx + kGap;
    if (candidate - mStartX > kFarthestRight) {
        // Below the lowest child, where no child lies across the rectangle's row.
        mWrapped = true;
        mX = mStartX;
    } else {
        mX = candidate;
    }
}

FrontPlacement::FrontPlacement(const Node* self, const Node* container, double x, double y)
    : mSelf(self), mX(x), mY(y), mLowest(y), mFront(self, x, y) {
    if (!container || container->IsHidden())
        return;
    for (const Node* c = container->Son(); c; c = c->Brother()) {
        const CollisionSweep::Part part = CollisionSweep::Judge(self, c);
        // Leaves mActive false, so Next hands back the starting point unchanged.
        if (part == CollisionSweep::Part::Stop)
            return;
        if (part != CollisionSweep::Part::Take)
            continue;
        mLowest = std::max(mLowest, Bottom(c));
        if (CollisionSweep::CrossesRow(self, c, y))
            mRow.push_back(c);
    }
    mActive = true;
}

void FrontPlacement::Next(double& x, double& y) const {
    x = mX;
    y = mY;
    if (!mActive)
        return;
    // Works on a copy, so asking twice without Placed gives the same answer.
    CollisionSweep sweep = mFront;
    for (const Node* c : mRow) {
        if (sweep.Wrapped())
            break;
        sweep.Pass(c);
    }
    x = sweep.X();
    if (sweep.Wrapped())
        y = mLowest;
}

// Reads the note's stored position, so that must be set before the call.
void FrontPlacement::Placed(const Node* note) {
    if (!mActive || !note)
        return;
    switch (CollisionSweep::Judge(mSelf, note)) {
    case CollisionSweep::Part::Stop:
        mActive = false;
        return;
    case CollisionSweep::Part::Skip:
        return;
    case CollisionSweep::Part::Take:
        mLowest = std::max(mLowest, Bottom(note));
        mFront.Pass(note);
        return;
    }
}
