#pragma once
// Smooth shadings of the drawing context: a function from a parameter to colour components,
// spread along an axis or outward between two circles.

#include "toolbox/gfx/CGContext.h"

#include <cstddef>
#include <vector>

class CGColorSpace;

struct CGFunctionCallbacks {
    unsigned int version = 0;
    void (*evaluate)(void* info, const CGFloat* in, CGFloat* out) = nullptr;
    void (*releaseInfo)(void* info) = nullptr;
};

// A function of one or more inputs; its release callback gets the info when the last
// reference goes.
class CGFunction {
public:
    // Evaluates at `in`, the outputs clamped to the range.
    void Evaluate(const CGFloat* in, CGFloat* out) const;
    std::size_t RangeDimension() const { return mRange.size() / 2; }

    void Retain() { ++mCount; }
    void Release();

private:
    friend CGFunction* CGFunctionCreate(void*, std::size_t, const CGFloat*, std::size_t,
                                        const CGFloat*, const CGFunctionCallbacks*);
    CGFunction() = default;
    ~CGFunction();

    void* mInfo = nullptr;
    std::vector<CGFloat> mDomain;
    std::vector<CGFloat> mRange;
    CGFunctionCallbacks mCallbacks;
    int mCount = 1;
};

// Null without an evaluator, a domain or a range.
CGFunction* CGFunctionCreate(void* info, std::size_t domainDimension, const CGFloat* domain,
                             std::size_t rangeDimension, const CGFloat* range,
                             const CGFunctionCallbacks* callbacks);
void CGFunctionRelease(CGFunction* function);

// A shading of a function of one input giving four components (red, green, blue, alpha).
class CGShading {
public:
    enum class Kind { Axial, Radial };
    Kind GetKind() const { return mKind; }
    CGPoint Start() const { return mStart; }
    CGPoint End() const { return mEnd; }
    CGFloat StartRadius() const { return mStartRadius; }
    CGFloat EndRadius() const { return mEndRadius; }
    bool ExtendsStart() const { return mExtendStart; }
    bool ExtendsEnd() const { return mExtendEnd; }
    const CGFunction& Function() const { return *mFunction; }

    void Release();

private:
    friend CGShading* CGShadingCreateAxial(CGColorSpace*, CGPoint, CGPoint, CGFunction*, bool,
                                           bool);
    friend CGShading* CGShadingCreateRadial(CGColorSpace*, CGPoint, CGFloat, CGPoint, CGFloat,
                                            CGFunction*, bool, bool);
    CGShading() = default;
    ~CGShading();

    Kind mKind = Kind::Axial;
    CGPoint mStart, mEnd;
    CGFloat mStartRadius = 0, mEndRadius = 0;
    bool mExtendStart = false, mExtendEnd = false;
    CGFunction* mFunction = nullptr; // retained
};

// Null without a function of four outputs.
CGShading* CGShadingCreateAxial(CGColorSpace* space, CGPoint start, CGPoint end,
                                CGFunction* function, bool extendStart, bool extendEnd);
CGShading* CGShadingCreateRadial(CGColorSpace* space, CGPoint start, CGFloat startRadius,
                                 CGPoint end, CGFloat endRadius, CGFunction* function,
                                 bool extendStart, bool extendEnd);
void CGShadingRelease(CGShading* shading);
