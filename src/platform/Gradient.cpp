/*
 * Paints a rectangle with a Core Graphics shading whose colour function gets both end colours in
 * one heap block. Draw builds the function and shading anew on each call and releases them, and
 * each exit after Save goes through Restore.
 */
#include "platform/Gradient.h"

#include "exchange/LinearColorEvaluator.h"
#include "platform/DC.h"
#include "toolbox/gfx/CGColor.h"
#include "toolbox/gfx/CGShading.h"

#include <cmath>
#include <cstdlib>

namespace {
const CGFunctionCallbacks kCallbacks{0, LinearColorEvaluator, LinearColorReleaser};
// One input from 0 to 1 gives four outputs, each limited to 0 to 1.
const CGFloat kDomain[2] = {0, 1};
const CGFloat kRange[8] = {0, 1, 0, 1, 0, 1, 0, 1};
} // namespace

Gradient::Gradient(const PColor& from, const PColor& to, const SRect& rect, const SPoint& start,
                   const SPoint& end)
    : mFrom(from), mTo(to), mRect(rect), mStart(start), mEnd(end) {}

void Gradient::Draw(DC* dc) {
    CGContext* cg = dc->GetCG();
    if (!cg)
        return;
    dc->Save();
    CGColorSpace* space = PColor::DefaultColorSpace();
    auto* block = static_cast<float*>(std::malloc(10 * sizeof(float)));
    if (!block) {
        dc->Restore();
        return;
    }
    CGColor* from = mFrom.CreateCGColorRef();
    CGColor* to = mTo.CreateCGColorRef();
    // Two stops of five floats: a position, then four colour components. Position 0 fills entries
    // 0 to 4, position 1 entries 5 to 9.
    block[0] = 0.0f;
    block[5] = 1.0f;
    for (int i = 0; i < 4; ++i) {
        block[1 + i] = from->GetComponents()[i];
        block[6 + i] = to->GetComponents()[i];
    }
    CGFunction* function = CGFunctionCreate(block, 1, kDomain, 4, kRange, &kCallbacks);
    // Without a function the block is still Draw's to free; once one exists, the releaser in
    // kCallbacks receives it.
    if (!function) {
        std::free(block);
        CGColorRelease(from);
        CGColorRelease(to);
        dc->Restore();
        return;
    }
    CGShading* shading = nullptr;
    if (!mRadial) {
        shading =
            CGShadingCreateAxial(space, mStart.AsCGPoint(), mEnd.AsCGPoint(), function, true, true);
    } else {
        // For a rectangle from (0, 0) to (100, 200) the centre is (25, 50) and the radius about
        // 167.7, which just reaches the far corner.
        const SPoint centre = (mRect.Center() + mRect.TopLeft()) / 2.0;
        const SPoint reach = mRect.BotRight() - centre;
        const double radius = std::sqrt(double(reach.x) * reach.x + double(reach.y) * reach.y);
        shading = CGShadingCreateRadial(space, centre.AsCGPoint(), 0.0f, centre.AsCGPoint(),
                                        CGFloat(radius), function, true, true);
    }
    // Both shadings extend past their ends, so without this clip the colour would spill over the
    // rectangle.
    cg->BeginPath();
    cg->AddRect(mRect.AsCGRect());
    cg->Clip();
    cg->DrawShading(shading);
    CGColorRelease(from);
    CGColorRelease(to);
    CGFunctionRelease(function);
    CGShadingRelease(shading);
    dc->Restore();
}
