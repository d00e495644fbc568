#pragma once
// Decoding JPEG 2000 images held in memory: the JP2 file format or a bare codestream.

#include <cstddef>

typedef struct _cairo_surface cairo_surface_t;

namespace toolbox {

// Whether the bytes open as a JP2 file or a JPEG 2000 codestream.
bool IsJPEG2000(const unsigned char* data, std::size_t size);

// An image surface of the stream, its alpha kept (a grey or colour image with one more
// component has that component as alpha); null when it is no JPEG 2000 stream, a side of
// its header exceeds `largestSide`, its components differ in size, or it does not decode.
cairo_surface_t* DecodeJPEG2000(const unsigned char* data, std::size_t size, int largestSide);

} // namespace toolbox
