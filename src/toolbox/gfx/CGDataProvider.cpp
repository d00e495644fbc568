/*
 * Reads a file into memory and turns its bytes into images. A provider holds the bytes, and the
 * PNG and JPEG functions hand them to the matching decoder. A decoded surface then goes through
 * one shared step that copies it into a canvas owned by the new image. The decoders borrow the
 * provider, so one provider can serve several calls until it is released.
 */
#include "toolbox/gfx/CGDataProvider.h"

#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/JPEG.h"
#include "toolbox/gfx/PNG.h"

#include <cairo.h>

#include <fstream>
#include <sstream>

CGDataProvider* CGDataProviderCreateWithFilename(const char* path) {
    if (!path)
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    std::ostringstream bytes;
    // An empty file inserts nothing and puts the stream in a failed state, yet str() still gives
    // an empty string, so the caller gets a provider with no bytes rather than null.
    bytes << in.rdbuf();
    auto* provider = new CGDataProvider;
    provider->mBytes = bytes.str();
    return provider;
}

void CGDataProviderRelease(CGDataProvider* provider) {
    if (provider)
        provider->Release();
}

namespace {

// An image holding its own copy of a decoded surface, which is destroyed.
CGImage* ImageOf(cairo_surface_t* decoded, int bitsPerComponent) {
    auto pixels = std::make_unique<toolbox::Canvas>(cairo_image_surface_get_width(decoded),
                                                    cairo_image_surface_get_height(decoded));
    cairo_t* cr = cairo_create(pixels->Surface());
    // SOURCE replaces the canvas pixels, alpha included, instead of blending over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, decoded, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(decoded);
    return new CGImage(std::move(pixels), bitsPerComponent);
}

const unsigned char* BytesOf(const CGDataProvider* provider) {
    return reinterpret_cast<const unsigned char*>(provider->Bytes().data());
}

} // namespace

CGImage* CGImageCreateWithPNGDataProvider(CGDataProvider* provider, const float*, bool,
                                          CGColorRenderingIntent) {
    if (!provider)
        return nullptr;
    int depth = 8;
    cairo_surface_t* decoded =
        toolbox::DecodePNG(BytesOf(provider), provider->Bytes().size(), &depth);
    // The depth only labels the image: 16 gives 16, while 1, 4 or an untouched 8 gives 8.
    return decoded ? ImageOf(decoded, depth > 8 ? 16 : 8) : nullptr;
}

CGImage* CGImageCreateWithJPEGDataProvider(CGDataProvider* provider, const float*, bool,
                                           CGColorRenderingIntent) {
    if (!provider)
        return nullptr;
    cairo_surface_t* decoded = toolbox::DecodeJPEG(BytesOf(provider), provider->Bytes().size());
    return decoded ? ImageOf(decoded, 8) : nullptr;
}
