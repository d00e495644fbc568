/*
 * Checks a PNG's signature and header size, then lets cairo decode it from memory through the Read
 * callback. Reader holds the position between callbacks.
 */
#include "toolbox/gfx/PNG.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace toolbox {

namespace {

struct Reader {
    const unsigned char* data;
    std::size_t size;
    std::size_t at = 0;
};

// Gives the full length or nothing: a stream that ends early becomes a read error, and so a null
// result from DecodePNG.
cairo_status_t Read(void* closure, unsigned char* out, unsigned int length) {
    auto* r = static_cast<Reader*>(closure);
    if (r->size - r->at < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, r->data + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

std::uint32_t ReadBig32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           std::uint32_t(p[3]);
}

} // namespace

cairo_surface_t* DecodePNG(const unsigned char* data, std::size_t size, int* bitDepth) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature, then the header chunk: its size first, so that an image too large to
    // hold is not decoded.
    if (!data || size < 25 || !std::equal(kSignature, kSignature + 8, data))
        return nullptr;
    // Both limits apply: 16384 by 4096 just passes, 16384 by 4097 does not.
    constexpr std::uint32_t kMaxSide = 16384, kMaxPixels = 1u << 26;
    const std::uint32_t width = ReadBig32(data + 16), height = ReadBig32(data + 20);
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide ||
        std::uint64_t(width) * height > kMaxPixels)
        return nullptr;
    Reader reader{data, size};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(Read, &reader);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    // Written only on success; after a null result the caller's value is unchanged.
    if (bitDepth)
        *bitDepth = data[24];
    return image;
}

} // namespace toolbox
