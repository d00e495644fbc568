#pragma once
// Rectangles on the drawing port.

#include "platform/SRect.h"

class SRectMac : public SRectImpl {
public:
    void Inset(SRect& r, int dx, int dy) override;
    void Offset(SRect& r, int dx, int dy) override;
    bool IsEmpty(const SRect& r) override;
    SRect Union(const SRect& a, const SRect& b) override;
    SRect Intersection(const SRect& a, const SRect& b) override;
    void Frame(const SRect& r) override;
    void Paint(const SRect& r) override;
    void PaintTransparent(unsigned long level, const SRect& r) override;
    void Invert(const SRect& r) override;
    void Erase(const SRect& r) override;
    bool PtInRect(SPoint p, const SRect& r) override;
};
