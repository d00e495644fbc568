#pragma once
// A block of 32-bit pixels that every kind of drawing ends up in: a cairo image surface.

#include "toolbox/framework/MacTypes.h"

#include <cstdint>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace toolbox {

// One pixel with its channels not premultiplied.
struct RGBA8 {
    UInt8 r = 0, g = 0, b = 0, a = 0;
    bool operator==(const RGBA8&) const = default;
};

class Canvas {
public:
    // A canvas of transparent pixels; sizes below 1 are made 1.
    Canvas(int width, int height);
    // A canvas over 32-bit premultiplied pixels that the caller holds, rows `stride` bytes
    // apart, for as long as the canvas lives.
    Canvas(unsigned char* pixels, int width, int height, int stride);
    // Takes over a surface of another kind, such as a PDF page: drawing goes to it, and it
    // has no pixels to read.
    Canvas(cairo_surface_t* surface, int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    cairo_surface_t* Surface() const { return mSurface; }

    // Reads one pixel; a point outside the canvas reads as transparent.
    RGBA8 PixelAt(int x, int y) const;
    void Clear(RGBA8 colour);

    // Direct access to a row of premultiplied pixels; bracket with BeginDirect/EndDirect so
    // cairo's own drawing and direct writes stay in step.
    std::uint32_t* Row(int y) const;
    void BeginDirect() const;
    void EndDirect() const;

    static std::uint32_t Pack(RGBA8 c);
    static RGBA8 Unpack(std::uint32_t pixel);

private:
    int mWidth;
    int mHeight;
    cairo_surface_t* mSurface;
};

// Paints the image stretched over the rectangle, nothing outside it; nothing for an empty
// image or rectangle.
void PaintScaled(cairo_t* cr, cairo_surface_t* image, double left, double top, double width,
                 double height);

} // namespace toolbox
