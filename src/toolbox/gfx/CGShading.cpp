/*
 * Builds axial and radial shadings around a callback function that turns a parameter into colour
 * components. Functions are reference counted because a shading keeps its own reference, so a
 * caller may release its function once the shading exists. Shadings are not counted: one release
 * destroys the shading and drops its hold on the function.
 */
#include "toolbox/gfx/CGShading.h"

#include <algorithm>

CGFunction::~CGFunction() {
    if (mCallbacks.releaseInfo)
        mCallbacks.releaseInfo(mInfo);
}

// The count starts at 1 for the creator, so the object goes when the creator and each shading that
// retained it have released it.
void CGFunction::Release() {
    if (--mCount == 0)
        delete this;
}

void CGFunction::Evaluate(const CGFloat* in, CGFloat* out) const {
    std::vector<CGFloat> clamped(mDomain.size() / 2);
    // Bounds are stored as low, high pairs, and std::clamp needs low not above high. With a domain
    // of {0, 1}, an input of 1.2 reaches the callback as 1.
    for (std::size_t i = 0; i < clamped.size(); ++i)
        clamped[i] = std::clamp(in[i], mDomain[2 * i], mDomain[2 * i + 1]);
    mCallbacks.evaluate(mInfo, clamped.data(), out);
    for (std::size_t i = 0; i < RangeDimension(); ++i)
        out[i] = std::clamp(out[i], mRange[2 * i], mRange[2 * i + 1]);
}

CGFunction* CGFunctionCreate(void* info, std::size_t domainDimension, const CGFloat* domain,
                             std::size_t rangeDimension, const CGFloat* range,
                             const CGFunctionCallbacks* callbacks) {
    // On this failure releaseInfo is not called, so the info stays with the caller.
    if (!callbacks || !callbacks->evaluate || domainDimension == 0 || !domain ||
        rangeDimension == 0 || !range)
        return nullptr;
    auto* f = new CGFunction;
    f->mInfo = info;
    f->mDomain.assign(domain, domain + 2 * domainDimension);
    f->mRange.assign(range, range + 2 * rangeDimension);
    f->mCallbacks = *callbacks;
    return f;
}

void CGFunctionRelease(CGFunction* function) {
    if (function)
        function->Release();
}

CGShading::~CGShading() { CGFunctionRelease(mFunction); }

void CGShading::Release() { delete this; }

CGShading* CGShadingCreateAxial(CGColorSpace*, CGPoint start, CGPoint end, CGFunction* function,
                                bool extendStart, bool extendEnd) {
    if (!function || function->RangeDimension() != 4)
        return nullptr;
    auto* s = new CGShading;
    s->mKind = CGShading::Kind::Axial;
    s->mStart = start;
    s->mEnd = end;
    s->mExtendStart = extendStart;
    s->mExtendEnd = extendEnd;
    // Pairs with the release in the destructor; without it the caller's release could leave the
    // shading with a dangling function.
    function->Retain();
    s->mFunction = function;
    return s;
}

CGShading* CGShadingCreateRadial(CGColorSpace* space, CGPoint start, CGFloat startRadius,
                                 CGPoint end, CGFloat endRadius, CGFunction* function,
                                 bool extendStart, bool extendEnd) {
    // The axial creator does the checks and the retain, so only the kind and the radii are left to
    // set.
    CGShading* s = CGShadingCreateAxial(space, start, end, function, extendStart, extendEnd);
    if (!s)
        return nullptr;
    s->mKind = CGShading::Kind::Radial;
    s->mStartRadius = startRadius;
    s->mEndRadius = endRadius;
    return s;
}

void CGShadingRelease(CGShading* shading) {
    if (shading)
        shading->Release();
}
