#pragma once
// The vector outlines the map draws on fractional contexts: the path-built note shapes, the
// agent and container bodies, the chart's arrow boxes and the leaf direction triangle. Each
// is made over one rectangle, adds its outline to the context's path, and clips to it,
// strokes it or fills it. Nothing is drawn on a port context.

#include "platform/SRect.h"

class DC;

class SShape {
public:
    explicit SShape(const SRect& r) : mRect(r) {}
    virtual ~SShape() = default;

    // Adds the outline to the context's current path.
    virtual void Path(DC*) const {}
    // Each of these makes the path and uses it up; clip and fill go by the non-zero rule.
    virtual void Clip(DC* dc) const;
    virtual void Frame(DC* dc) const;
    virtual void Fill(DC* dc) const;

protected:
    SRect mRect;
};

// Through the middles of the four edges.
class SDiamondShape : public SShape {
public:
    using SShape::SShape;
    void Path(DC* dc) const override;
};

// A rectangle whose left end comes to a point at mid-height.
class SLeftTagShape : public SShape {
public:
    using SShape::SShape;
    void Path(DC* dc) const override;
};

class SRightTagShape : public SShape {
public:
    using SShape::SShape;
    void Path(DC* dc) const override;
};

// A pill: the short ends are half circles.
class SLozengeShape : public SShape {
public:
    using SShape::SShape;
    void Path(DC* dc) const override;
};

// A hexagon pointed at the middles of the short sides.
class SBiTagShape : public SShape {
public:
    using SShape::SShape;
    void Path(DC* dc) const override;
};

// An oval body in the top four fifths with a tail reaching down to the bottom edge.
class SBubbleShape : public SShape {
public:
    using SShape::SShape;
    void Path(DC* dc) const override;
};

class SCloudShape : public SShape {
public:
    using SShape::SShape;
    void Path(DC* dc) const override;
};

// A leaf from a stem at the middle of one short side to a tip on the far side.
class SLeafShape : public SShape {
public:
    SLeafShape(const SRect& r, double base, double tip, double bend, bool direction)
        : SShape(r), mBase(base), mTip(tip), mDirection(direction), mBend(bend) {}
    void Path(DC* dc) const override;

private:
    double mBase, mTip;
    bool mDirection;
    double mBend;
};

class SLotusShape : public SShape {
public:
    SLotusShape(const SRect& r, double base, double tip, double bend, bool direction)
        : SShape(r), mBase(base), mTip(tip), mBend(bend), mDirection(direction) {}
    void Path(DC* dc) const override;

private:
    double mBase, mTip, mBend;
    bool mDirection;
};

// A waving banner; the bend does not change it.
class SBannerShape : public SShape {
public:
    SBannerShape(const SRect& r, double base, double tip, double bend, bool direction)
        : SShape(r), mBase(base), mTip(tip), mBend(bend), mDirection(direction) {}
    void Path(DC* dc) const override;

private:
    double mBase, mTip;
    [[maybe_unused]] double mBend; // the banner does not bend
    bool mDirection;
};

// Top corners rounded by the radius, bottom corners square.
class SAgentShape : public SShape {
public:
    SAgentShape(const SRect& r, double radius) : SShape(r), mRadius(radius) {}
    void Path(DC* dc) const override;

private:
    double mRadius;
};

// Bottom corners rounded by the radius, top corners square.
class SContainerShape : public SShape {
public:
    SContainerShape(const SRect& r, double radius) : SShape(r), mRadius(radius) {}
    void Path(DC* dc) const override;

private:
    double mRadius;
};

// A small triangle pointing right or left. Unlike the others its path joins the current one
// and leaves the transformation moved: the caller saves and restores the context around it.
class STriangleShape : public SShape {
public:
    STriangleShape(const SRect& r, bool pointsRight) : SShape(r), mPointsRight(pointsRight) {}
    void Path(DC* dc) const override;

private:
    bool mPointsRight;
};

// A box with an arrowhead `arrow` pixels deep on its right side.
class SChartShape : public SShape {
public:
    SChartShape(const SRect& r, int arrow) : SShape(r), mArrow(arrow) {}
    void Path(DC* dc) const override;

private:
    int mArrow;
};
