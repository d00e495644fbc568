/*
 * Works out the three corners of an arrow head at the first draw and paints the kept polygon from
 * then on. A new half-angle rebuilds it at once.
 */
#include "map/render/Arrow.h"

#include "platform/SPolygon.h"

#include <cmath>

namespace {
// Heads longer than this are narrower, so that a long head does not hide the line.
constexpr int kNarrowFrom = 10;
constexpr double kNarrowHalfAngle = 0.2617993877991492; // pi / 12
constexpr double kWideHalfAngle = 0.5235987755982984;   // pi / 6
} // namespace

// A size of exactly 10 already gets the narrow angle.
Arrow::Arrow(double t, const SPoint& p, int s)
    : theta(t), halfAngle(s >= kNarrowFrom ? kNarrowHalfAngle : kWideHalfAngle), size(s), tip(p),
      polygon(std::make_unique<SPolygon>()) {}

Arrow::~Arrow() = default;

void Arrow::Init() {
    built = true;
    x[0] = tip.x;
    y[0] = tip.y;
    // For direction 0, size 6 and tip (100, 50), the back corners lie near (94.8, 53) and (94.8,
    // 47).
    x[1] = tip.x - size * std::cos(theta - halfAngle);
    y[1] = tip.y - size * std::sin(theta - halfAngle);
    x[2] = tip.x - size * std::cos(theta + halfAngle);
    y[2] = tip.y - size * std::sin(theta + halfAngle);
    // Init can run again, so the old corners have to go first.
    polygon->clear();
    for (int i = 0; i < 3; ++i)
        polygon->Add(x[i], y[i]);
}

void Arrow::Draw() {
    if (!built)
        Init();
    polygon->Paint();
}

void Arrow::Draw(DC* dc) {
    if (!built)
        Init();
    polygon->Paint(dc);
}

void Arrow::SetTheta(double a) {
    halfAngle = a;
    built = false;
    Init();
}
