// Note pictures come from documents and pasted clippings: finding and decoding the image a
// picture carries must never fault, whatever its bytes.

#include "toolbox/gfx/PictureImage.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (cairo_surface_t* image = toolbox::DecodePictureImage(data, size))
        cairo_surface_destroy(image);
    return 0;
}
