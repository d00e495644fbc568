#pragma once
// Polygons on the drawing port and on drawing contexts.

#include "platform/SPolygon.h"

class SPolygonMac : public SPolygonImpl {
public:
    void Paint(const SPolygon& poly) override;
    void Paint(DC* dc, const SPolygon& poly) override;
    void Frame(const SPolygon& poly) override;
    void Frame(DC* dc, const SPolygon& poly) override;
    void Refresh(LPane* pane, const SPolygon& poly) override;
    bool IsInside(const SPoint& p, const SPolygon& poly) override;
};
