// Fill images are files the user puts in the fill folder: loading one and drawing it at the
// sizes that crop it, double it and stretch it must never fault, whatever the file holds.

#include "fuzz_bundle.h"
#include "map/render/Fills.h"
#include "platform/QuartzDC.h"
#include "platform/SRect.h"
#include "toolbox/gfx/CGContext.h"

#include <cstddef>
#include <cstdint>

namespace {

const FuzzBundle& Bundle() {
    static const FuzzBundle bundle("fill/texture.jpg");
    return bundle;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bundle().Write(data, size);
    Fills fills;
    CGContext* cg = CGContext::CreateBitmap(64, 48);
    {
        QuartzDC dc(cg);
        fills.Draw(&dc, "texture", SRect(2, 2, 60, 40));
        fills.Draw(&dc, "texture", SRect(0, 0, 600, 40));
        fills.Draw(&dc, "texture", SRect(0, 0, 0, 40));
    }
    CGContextRelease(cg);
    return 0;
}
