#pragma once
// Decoding PNG streams held in memory.

#include <cstddef>

typedef struct _cairo_surface cairo_surface_t;

namespace toolbox {

// An image surface of the stream; null when it is not a PNG stream, its header gives a size
// too large to hold, or it does not decode. `bitDepth`, when given, gets the header's bits
// per channel.
cairo_surface_t* DecodePNG(const unsigned char* data, std::size_t size, int* bitDepth = nullptr);

} // namespace toolbox
