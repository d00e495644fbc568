#pragma once
// What a scale animation needs of the pane it plays on: a passing scale that leaves the
// stored zoom alone, and the pane's scroll place.

#include "platform/SPoint.h"

class EnactmentStage {
public:
    virtual ~EnactmentStage() = default;

    // Lays the pane out again at the scale, the stored zoom setting kept.
    virtual void TemporaryScale(double scale) = 0;
    // Lays the pane out again at the stored scale.
    virtual void EndTemporaryScale() = 0;
    // Scrolls the pane's image so that (x, y) is its top-left image position.
    virtual void ScrollTo(long x, long y, unsigned char refresh) = 0;
    virtual SPoint ScrollPosition() const = 0;
    // Whether the pane is shown and the view's "MapEnacted" preference is on.
    virtual bool CanAnimateScale() const = 0;
};
