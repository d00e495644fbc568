/*
 * Wraps a cairo surface as a pixel canvas and converts between plain and premultiplied colour.
 * Cairo drawing and direct pixel access share the same memory, so direct reads follow a flush and
 * direct writes are followed by marking the surface dirty. A scaled painting helper works on any
 * cairo context.
 */
#include "toolbox/gfx/Canvas.h"

#include <cairo.h>

namespace toolbox {

// The surface is made from the members, not the arguments, so mWidth and mHeight must stay
// declared before mSurface.
Canvas::Canvas(int width, int height)
    : mWidth(width < 1 ? 1 : width), mHeight(height < 1 ? 1 : height),
      mSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mWidth, mHeight)) {}

Canvas::Canvas(unsigned char* pixels, int width, int height, int stride)
    : mWidth(width < 1 ? 1 : width), mHeight(height < 1 ? 1 : height),
      mSurface(cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, mWidth, mHeight,
                                                   stride)) {}

Canvas::Canvas(cairo_surface_t* surface, int width, int height)
    : mWidth(width < 1 ? 1 : width), mHeight(height < 1 ? 1 : height), mSurface(surface) {}

Canvas::~Canvas() { cairo_surface_destroy(mSurface); }

// The stride counts bytes, so the offset is applied before the cast to pixels. Neither y nor the
// data pointer is checked here; callers in this class check both first.
std::uint32_t* Canvas::Row(int y) const {
    unsigned char* data = cairo_image_surface_get_data(mSurface);
    return reinterpret_cast<std::uint32_t*>(data + std::ptrdiff_t(y) *
                                                       cairo_image_surface_get_stride(mSurface));
}

void Canvas::BeginDirect() const { cairo_surface_flush(mSurface); }

void Canvas::EndDirect() const { cairo_surface_mark_dirty(mSurface); }

// Rounds to nearest: red 200 at alpha 128 is stored as (25600 + 127) / 255 = 100.
std::uint32_t Canvas::Pack(RGBA8 c) {
    auto pre = [&](UInt8 v) { return std::uint32_t((v * c.a + 127) / 255); };
    return (std::uint32_t(c.a) << 24) | (pre(c.r) << 16) | (pre(c.g) << 8) | pre(c.b);
}

// Expects no channel above alpha. Packing loses precision: the stored 100 at alpha 128 comes back
// as (25500 + 64) / 128 = 199, not 200. Alpha 0 returns early to avoid dividing by zero.
RGBA8 Canvas::Unpack(std::uint32_t pixel) {
    RGBA8 c;
    c.a = UInt8(pixel >> 24);
    if (c.a == 0)
        return c;
    auto un = [&](std::uint32_t v) { return UInt8((v * 255 + c.a / 2) / c.a); };
    c.r = un((pixel >> 16) & 0xFF);
    c.g = un((pixel >> 8) & 0xFF);
    c.b = un(pixel & 0xFF);
    return c;
}

RGBA8 Canvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= mWidth || y >= mHeight || !cairo_image_surface_get_data(mSurface))
        return {};
    BeginDirect();
    return Unpack(Row(y)[x]);
}

void Canvas::Clear(RGBA8 colour) {
    if (!cairo_image_surface_get_data(mSurface))
        return;
    BeginDirect();
    const std::uint32_t p = Pack(colour);
    for (int y = 0; y < mHeight; ++y) {
        std::uint32_t* row = Row(y);
        for (int x = 0; x < mWidth; ++x)
            row[x] = p;
    }
    EndDirect();
}

void PaintScaled(cairo_t* cr, cairo_surface_t* image, double left, double top, double width,
                 double height) {
    const int w = image ? cairo_image_surface_get_width(image) : 0;
    const int h = image ? cairo_image_surface_get_height(image) : 0;
    if (w <= 0 || h <= 0 || width <= 0 || height <= 0)
        return;
    cairo_save(cr);
    // The clip is set before scaling, so it is in the caller's units; cairo_paint would otherwise
    // fill beyond the rectangle. An image 32 wide drawn 64 wide is scaled by 2.
    cairo_rectangle(cr, left, top, width, height);
    cairo_clip(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, width / w, height / h);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace toolbox
