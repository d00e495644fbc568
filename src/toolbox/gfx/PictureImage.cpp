/*
 * Stores a PNG or JPEG image behind a 10-byte picture header, and finds and decodes such an image
 * again. PictureFromImageFile starts from file bytes, turning GIF into PNG first, and
 * PictureFromSurface starts from a cairo image surface. Both reserve the header, append the image
 * and let WithHeader fill in size and frame. DecodePictureImage does not read the header's fields
 * but searches for an image signature behind them.
 */
#include "toolbox/gfx/PictureImage.h"

#include "toolbox/gfx/JPEG.h"
#include "toolbox/gfx/PNG.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <utility>

namespace toolbox {

namespace {

constexpr std::size_t kHeaderSize = 10;
constexpr unsigned char kPNGSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kJPEGStart[3] = {0xFF, 0xD8, 0xFF};

} // namespace

cairo_surface_t* DecodePictureImage(const unsigned char* data, std::size_t size) {
    if (data == nullptr)
        return nullptr;
    // Data shorter than a header is searched from its first byte, which keeps `begin` from passing
    // `end`.
    const unsigned char* begin = data + (size >= kHeaderSize ? kHeaderSize : 0);
    const unsigned char* end = data + size;
    const unsigned char* png = std::search(begin, end, kPNGSignature, kPNGSignature + 8);
    const unsigned char* jpeg = std::search(begin, end, kJPEGStart, kJPEGStart + 3);
    // A search that finds nothing gives `end`, so the earlier signature wins and two misses fall
    // through to null. With a PNG at 10 and no JPEG, png < jpeg holds. If the chosen image does
    // not decode, the other is not tried.
    if (png < jpeg)
        return DecodePNG(png, std::size_t(end - png));
    if (jpeg < end)
        return DecodeJPEG(jpeg, std::size_t(end - jpeg));
    return nullptr;
}

namespace {

// The picture with its header filled in: its size (held to the field's 16 bits) and its
// frame; empty for a frame the header cannot say.
std::string WithHeader(std::string picture, int width, int height) {
    if (width <= 0 || height <= 0 || width > 0x7FFF || height > 0x7FFF)
        return {};
    // The caller must have reserved the header's 10 bytes. Values are big-endian: for 640 by 480,
    // bytes 6 and 7 are 0x01 0xE0 and bytes 8 and 9 are 0x02 0x80. Bytes 2 to 5 stay zero, the
    // frame's origin. A picture of 70000 bytes records 0xFFFF.
    const std::size_t total = std::min<std::size_t>(picture.size(), 0xFFFF);
    picture[0] = char(total >> 8);
    picture[1] = char(total & 0xFF);
    picture[6] = char(height >> 8);
    picture[7] = char(height & 0xFF);
    picture[8] = char(width >> 8);
    picture[9] = char(width & 0xFF);
    return picture;
}

// GIF bytes as PNG bytes; empty when they do not decode.
std::string PNGFromGIF(const std::string& gif) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("gif", nullptr);
    if (!loader)
        return {};
    std::string png;
    // Closing tells the loader that no more bytes follow, and it too can report a bad image, so
    // both results count.
    const bool written =
        gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(gif.data()), gif.size(),
                                nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr);
    // The loader owns this pixbuf, so it is saved before the loader is released.
    GdkPixbuf* image = written ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    gchar* buffer = nullptr;
    gsize size = 0;
    if (image && gdk_pixbuf_save_to_buffer(image, &buffer, &size, "png", nullptr, nullptr))
        png.assign(buffer, size);
    g_free(buffer);
    if (!written)
        gdk_pixbuf_loader_close(loader, nullptr);
    g_object_unref(loader);
    return png;
}

} // namespace

std::string PictureFromImageFile(const std::string& bytes) {
    std::string image = bytes;
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))
        image = PNGFromGIF(bytes);
    const bool png =
        image.size() >= 8 && std::equal(kPNGSignature, kPNGSignature + 8,
                                        reinterpret_cast<const unsigned char*>(image.data()));
    const bool jpeg =
        image.size() >= 3 && std::equal(kJPEGStart, kJPEGStart + 3,
                                        reinterpret_cast<const unsigned char*>(image.data()));
    // A GIF that could not be converted left `image` empty and ends here as well.
    if (!png && !jpeg)
        return {};
    std::string picture(kHeaderSize, '\0');
    picture += image;
    // Decoding the assembled picture proves that it can be read back and supplies its dimensions.
    // The surface is then dropped; the encoded bytes are what is kept.
    cairo_surface_t* decoded =
        DecodePictureImage(reinterpret_cast<const unsigned char*>(picture.data()), picture.size());
    if (!decoded)
        return {};
    const int width = cairo_image_surface_get_width(decoded);
    const int height = cairo_image_surface_get_height(decoded);
    cairo_surface_destroy(decoded);
    return WithHeader(std::move(picture), width, height);
}

std::string PictureFromSurface(cairo_surface_t* image) {
    // Other surface types have no width and height to ask for, and WithHeader needs both.
    if (!image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE)
        return {};
    std::string picture(kHeaderSize, '\0');
    const cairo_write_func_t append = [](void* closure, const unsigned char* data,
                                         unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // The PNG is appended behind the reserved header, so nothing has to be moved afterwards.
    if (cairo_surface_write_to_png_stream(image, append, &picture) != CAIRO_STATUS_SUCCESS)
        return {};
    return WithHeader(std::move(picture), cairo_image_surface_get_width(image),
                      cairo_image_surface_get_height(image));
}

} // namespace toolbox
