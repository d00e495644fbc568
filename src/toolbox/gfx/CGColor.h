#pragma once
// Colour objects of the drawing context: a colour space and a colour in it with four
// components, and the text engine's colour record.

#include "toolbox/gfx/CGContext.h"

// Only the generic RGB space exists.
class CGColorSpace {
public:
    static CGColorSpace* CreateGenericRGB() { return new CGColorSpace; }
    void Release() { delete this; }
};

class CGColor {
public:
    CGColor(CGColorSpace* space, const CGFloat components[4]) : mSpace(space) {
        for (int i = 0; i < 4; ++i)
            mComponents[i] = components[i];
    }
    CGColorSpace* GetColorSpace() const { return mSpace; }
    const CGFloat* GetComponents() const { return mComponents; }
    static std::size_t GetNumberOfComponents() { return 4; }
    void Release() { delete this; }

private:
    CGColorSpace* mSpace; // not owned
    CGFloat mComponents[4];
};

inline void CGColorRelease(CGColor* c) {
    if (c)
        c->Release();
}

struct ATSURGBAlphaColor {
    float red = 0, green = 0, blue = 0, alpha = 0;
};
