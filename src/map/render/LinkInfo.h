#pragma once
// One drawable link as a layout pass left it: the rectangles of its ends, the route between
// them, the kind of link (full, or a stub at one end) and its cached arrowhead.

#include "platform/SLine.h"
#include "platform/SRect.h"

#include <memory>
#include <vector>

class Arrow;
class Link;

class LinkInfo {
public:
    static constexpr int kNotDrawn = 0;
    static constexpr int kFull = 1;
    static constexpr int kInStub = 2;
    static constexpr int kOutStub = 3;

    LinkInfo(Link* link, double scale, int arrowSize, int type, int priority);
    LinkInfo(const LinkInfo&) = delete;
    LinkInfo& operator=(const LinkInfo&) = delete;
    virtual ~LinkInfo();

    virtual bool Neighborhood() const { return neighborhood; }
    virtual void SetNeighborhood(bool on) { neighborhood = on; }
    // The link's own animation state, which marches its dashes.
    virtual int AnimationState() const;
    virtual void AnimationState(int state) const;
    virtual void AdvanceAnimation(int delta) const;
    // Wraps the state back by the cycle once it has run past it.
    virtual void AnimationCycle(int cycle) const;
    virtual bool IsVisible() const;

    Link* link; // not owned
    SRect fromRect;
    SRect toRect;
    double scale;
    double startSlope = 0.0;
    double endSlope = 0.0;
    int arrowSize;
    int type;
    int priority;
    bool neighborhood = false;
    // Drawing a route goes through the line's own (non-const) drawing calls.
    mutable SLine path;
    // Made on the first draw, dropped when the link is routed again.
    mutable std::unique_ptr<Arrow> arrow;
};

// The laid-out links of a pane, owned by the list.
using LinkInfoList = std::vector<std::unique_ptr<LinkInfo>>;
