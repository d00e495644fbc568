#pragma once
// The closed polylines of the pointed note shapes, from a rectangle's edges; the last point
// repeats the first.

class SLine;
class SRect;

namespace platform {

// Through the middles of the four edges.
SLine DiamondLine(const SRect& r);
// A rectangle whose left end comes to a point at mid-height, as deep as half the height
// but no deeper than the width less 5.
SLine LeftTagLine(const SRect& r);
// The same with the point at the right end.
SLine RightTagLine(const SRect& r);

} // namespace platform
