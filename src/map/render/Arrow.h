#pragma once
// The filled head of a drawn link, built once for its direction and size and then painted
// as often as the link is drawn.

#include "platform/SPoint.h"

#include <memory>

class DC;
class SPolygon;

class Arrow {
public:
    // theta: from the base to the tip, in radians, y growing downward.
    Arrow(double theta, const SPoint& tip, int size);
    Arrow(const Arrow&) = delete;
    Arrow& operator=(const Arrow&) = delete;
    virtual ~Arrow();

    // On the current port.
    virtual void Draw();
    virtual void Draw(DC* dc);
    // Sets the half-angle of the head, not its direction, and builds it again.
    virtual void SetTheta(double halfAngle);
    virtual void Init();

    double Theta() const { return theta; }
    double HalfAngle() const { return halfAngle; }
    int Size() const { return size; }
    const SPolygon* Polygon() const { return polygon.get(); }

private:
    double theta;
    double halfAngle;
    int size;
    SPoint tip;
    double x[3] = {0, 0, 0};
    double y[3] = {0, 0, 0};
    bool built = false;
    std::unique_ptr<SPolygon> polygon;
};
