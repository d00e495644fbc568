#pragma once
// Points tied to a view: one in the coordinates of the view's drawing port, one in the
// view's own local coordinates.

#include "platform/SPoint.h"

class AbstractView;
class SLocalPoint;

class SPortPoint {
public:
    // Converts the local point to the view's port coordinates.
    SPortPoint(const AbstractView* view, const SPoint& local);
    virtual ~SPortPoint() = default;

    // The port point as it stands, not converted.
    static SPortPoint FromPort(const AbstractView* view, const SPoint& port);
    static SPortPoint FromGlobal(const AbstractView* view, const SPoint& global);

    SLocalPoint GetLocal() const;
    // Compares the coordinates only.
    bool operator==(const SPortPoint& o) const { return point == o.point; }

    SPoint point;
    const AbstractView* view; // not owned

private:
    struct AsIs {};
    SPortPoint(AsIs, const AbstractView* v, const SPoint& p) : point(p), view(v) {}
};

class SLocalPoint {
public:
    SLocalPoint(const AbstractView* v, const SPoint& local) : point(local), view(v) {}
    virtual ~SLocalPoint() = default;

    static SLocalPoint FromGlobal(const AbstractView* view, const SPoint& global);
    // Converted in the current port, not through the view: the caller makes the view's port
    // current first.
    SPoint GetGlobal() const;

    SPoint point;
    const AbstractView* view; // not owned
};
