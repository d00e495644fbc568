#pragma once
// The points of a move from a start to an end point in a number of steps, eased by an
// acceleration factor. The start point is not one of the points; the last is the end point.

#include <cstdint>
#include <vector>

class AnimationPath {
public:
    // Start horizontal, start vertical, end horizontal, end vertical, steps. Each coordinate
    // is truncated to an integer and held to the 16-bit range; 0 or fewer steps make 10.
    AnimationPath(double startH, double startV, double endH, double endV, int steps);
    virtual ~AnimationPath() = default;

    // Coordinates of point i (from 0); an index outside the path answers the nearest point.
    virtual double X(int i);
    virtual double Y(int i);
    virtual int Steps() const { return mSteps; }
    // a is a percentage: 0 keeps the move even, positive values speed it up towards the end,
    // negative ones slow it down; below -100 the path overshoots the end and comes back.
    // Taken into account by the first Compute only.
    virtual void Accelerate(double a);
    // Works once; later calls keep the points.
    virtual void Compute();

    double Factor() const { return mFactor; }

private:
    int Clamped(int i) const;

    bool mComputed = false;
    std::vector<double> mX;
    std::vector<double> mY;
    int mSteps;
    double mFactor = 1.0;
    int16_t mStartV;
    int16_t mStartH;
    int16_t mEndV;
    int16_t mEndH;
};
