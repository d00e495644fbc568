#pragma once
// Decoding JPEG streams held in memory.

#include <cstddef>

typedef struct _cairo_surface cairo_surface_t;

namespace toolbox {

// An opaque image surface of the stream; null when it is not a JPEG stream, its header gives
// a size too large to hold, it has more scans than any real image needs, or it does not
// decode. Grey, colour and four-channel (CMYK) images all come out as RGB.
cairo_surface_t* DecodeJPEG(const unsigned char* data, std::size_t size);

} // namespace toolbox
