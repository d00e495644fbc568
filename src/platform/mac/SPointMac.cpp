/*
 * Reads the mouse and converts local points to global ones through the current port, by way of
 * toolbox points.
 */
#include "platform/mac/SPointMac.h"

#include "platform/Platform.h"
#include "toolbox/gfx/QuickDraw.h"

SPointImpl* Platform::SPointHelper() { return new SPointMac; }

SPoint SPointMac::GetMouse() {
    Point p;
    ::GetMouse(&p);
    return SPoint(p);
}

SPoint SPointMac::LocalToGlobal(const SPoint* p) {
    Point q = p->AsPoint();
    ::LocalToGlobal(&q);
    return SPoint(q);
}
