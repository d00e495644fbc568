// Badge images are files the user puts in the badges folder: loading, drawing and
// thumbnailing one must never fault, whatever the file holds.

#include "fuzz_bundle.h"
#include "platform/PNGImage.h"
#include "platform/QuartzDC.h"
#include "platform/SRect.h"
#include "toolbox/gfx/CGContext.h"

#include <cstddef>
#include <cstdint>

namespace {

const FuzzBundle& Bundle() {
    static const FuzzBundle bundle("image.png");
    return bundle;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bundle().Write(data, size);
    PNGImage image("image.png");
    CGImage* thumbnail = image.CreateThumbnail();
    CGImageRelease(thumbnail);
    CGContext* cg = CGContext::CreateBitmap(32, 32);
    {
        QuartzDC dc(cg);
        image.Draw(&dc, SRect(2, 2, 30, 20));
    }
    CGContextRelease(cg);
    return 0;
}
