// Icon files come from outside: reading one and converting its images must never read past
// the bytes, whatever the lengths in it say.

#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/IconFamily.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    toolbox::IconFamily family;
    if (toolbox::IconFamily::ReadFileBytes(data, size, family) != noErr)
        return 0;
    std::unique_ptr<toolbox::IconSuite> suite;
    if (family.ToSuite(suite) == noErr) {
        for (int side : suite->Sides())
            if (const CGImage* image = suite->Best(side))
                (void)image->Pixels().PixelAt(side - 1, side - 1);
    }
    return 0;
}
