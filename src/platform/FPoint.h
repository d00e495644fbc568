/*
 * Holds an x and a y as doubles, both 0 unless given, and copies freely.
 */
#pragma once
// A point with fractional coordinates.

class FPoint {
public:
    FPoint() = default;
    FPoint(double xx, double yy) : x(xx), y(yy) {}
    FPoint(const FPoint&) = default;
    FPoint& operator=(const FPoint&) = default;
    virtual ~FPoint() = default;

    double x = 0;
    double y = 0;
};
