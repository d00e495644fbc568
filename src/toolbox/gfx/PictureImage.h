#pragma once
// The image a picture of this platform carries whole: a PNG or a JPEG stream after the
// picture's header.

#include <cstddef>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace toolbox {

// The decoded image of the first PNG or JPEG stream that starts after the 10-byte header
// (anywhere, for a picture shorter than that); null when there is none or it does not decode.
cairo_surface_t* DecodePictureImage(const unsigned char* data, std::size_t size);

// A picture of the image file's bytes: PNG and JPEG as they are, GIF made PNG, behind the
// header that gives the image's size; empty when the bytes are no image that decodes.
std::string PictureFromImageFile(const std::string& bytes);

// A picture of the image surface's pixels, held as a PNG stream; empty when the surface is
// no image, is larger than a picture's frame can say, or does not encode.
std::string PictureFromSurface(cairo_surface_t* image);

} // namespace toolbox
