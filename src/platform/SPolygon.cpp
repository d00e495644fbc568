/*
 * Keeps integer and fractional vertices in parallel, and passes drawing, refresh and hit tests to
 * the platform helper.
 */
#include "platform/SPolygon.h"

#include "platform/Numeric.h"
#include "platform/Platform.h"
#include "platform/SPoint.h"

SPolygonImpl* SPolygon::impl = Platform::SPolygonHelper();

// Both lists and the count grow together, so one index names the same vertex in each: (2.7, -1.5)
// also becomes h 2, v -1.
void SPolygon::Add(double x, double y) {
    points.push_back(Point{SInt16(platform::Truncate(y)), SInt16(platform::Truncate(x))});
    fpoints.emplace_back(x, y);
    ++count;
}

void SPolygon::Add(const SPoint& p) { Add(p.x, p.y); }

void SPolygon::clear() {
    count = 0;
    points.clear();
    fpoints.clear();
}

void SPolygon::Paint() const { impl->Paint(*this); }
void SPolygon::Paint(DC* dc) const { impl->Paint(dc, *this); }
void SPolygon::Frame() const { impl->Frame(*this); }
void SPolygon::Frame(DC* dc) const { impl->Frame(dc, *this); }
void SPolygon::Refresh(LPane* pane) const { impl->Refresh(pane, *this); }
bool SPolygon::IsInside(const SPoint& p) const { return impl->IsInside(p, *this); }
