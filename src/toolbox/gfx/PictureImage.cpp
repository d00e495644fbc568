#include "toolbox/gfx/PictureImage.h"

#include "toolbox/gfx/JPEG.h"
#include "toolbox/gfx/PNG.h"

#include <algorithm>

namespace toolbox {

namespace {

constexpr std::size_t kHeaderSize = 10;
constexpr unsigned char kPNGSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kJPEGStart[3] = {0xFF, 0xD8, 0xFF};

} // namespace

cairo_surface_t* DecodePictureImage(const unsigned char* data, std::size_t size) {
    if (data == nullptr)
        return nullptr;
    const unsigned char* begin = data + (size >= kHeaderSize ? kHeaderSize : 0);
    const unsigned char* end = data + size;
    const unsigned char* png = std::search(begin, end, kPNGSignature, kPNGSignature + 8);
    const unsigned char* jpeg = std::search(begin, end, kJPEGStart, kJPEGStart + 3);
    if (png < jpeg)
        return DecodePNG(png, std::size_t(end - png));
    if (jpeg < end)
        return DecodeJPEG(jpeg, std::size_t(end - jpeg));
    return nullptr;
}

} // namespace toolbox
