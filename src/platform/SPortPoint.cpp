/*
 * Converts points between global, port and view coordinates, with port space as the step between
 * global and local.
 */
#include "platform/SPortPoint.h"

#include "map/pane/AbstractView.h"

SPortPoint::SPortPoint(const AbstractView* v, const SPoint& local)
    : point(v->LocalToPortPoint(local)), view(v) {}

// The AsIs tag picks the constructor that skips conversion; the public one would convert the point
// as if it were local.
SPortPoint SPortPoint::FromPort(const AbstractView* view, const SPoint& port) {
    return SPortPoint(AsIs{}, view, port);
}

SPortPoint SPortPoint::FromGlobal(const AbstractView* view, const SPoint& global) {
    return FromPort(view, view->GlobalToPortPoint(global));
}

SLocalPoint SPortPoint::GetLocal() const {
    return SLocalPoint(view, view->PortToLocalPoint(point));
}

SLocalPoint SLocalPoint::FromGlobal(const AbstractView* view, const SPoint& global) {
    return SPortPoint::FromGlobal(view, global).GetLocal();
}

SPoint SLocalPoint::GetGlobal() const { return SPoint::impl->LocalToGlobal(&point); }
