/*
 * Decodes a JP2 file or bare codestream through OpenJPEG into a premultiplied cairo surface.
 * DecodeJPEG2000 wraps the bytes in a Source, which OpenJPEG reads through the read, skip and seek
 * callbacks, and checks the header's size before decoding. The components must then all match the
 * image's size, since one index serves them all when Sample brings each value to 8 bits. Codec
 * releases the OpenJPEG objects on every way out.
 */
#include "toolbox/gfx/JPEG2000.h"

#include <cairo.h>
#include <openjpeg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace toolbox {

namespace {

constexpr unsigned char kJP2Signature[12] = {0x00, 0x00, 0x00, 0x0C, 'j',  'P',
                                             ' ',  ' ',  0x0D, 0x0A, 0x87, 0x0A};
constexpr unsigned char kCodestreamStart[4] = {0xFF, 0x4F, 0xFF, 0x51};

// The bytes as a stream OpenJPEG reads from.
struct Source {
    const unsigned char* data;
    std::size_t size;
    // Stays between 0 and size: reading and skipping clamp their step and seeking refuses a target
    // outside. The subtraction size - at depends on this.
    std::size_t at = 0;
};

OPJ_SIZE_T ReadSource(void* buffer, OPJ_SIZE_T n, void* user) {
    Source& s = *static_cast<Source*>(user);
    const std::size_t left = s.size - s.at;
    // OpenJPEG takes -1, not 0, as the end of the stream. A short read before that is allowed.
    if (left == 0)
        return OPJ_SIZE_T(-1);
    const std::size_t taken = std::min<std::size_t>(n, left);
    std::memcpy(buffer, s.data + s.at, taken);
    s.at += taken;
    return taken;
}

OPJ_OFF_T SkipSource(OPJ_OFF_T n, void* user) {
    Source& s = *static_cast<Source*>(user);
    if (n < 0) {
        const std::size_t back = std::min<std::size_t>(std::size_t(-n), s.at);
        s.at -= back;
        return -OPJ_OFF_T(back);
    }
    const std::size_t ahead = std::min<std::size_t>(std::size_t(n), s.size - s.at);
    s.at += ahead;
    return OPJ_OFF_T(ahead);
}

OPJ_BOOL SeekSource(OPJ_OFF_T to, void* user) {
    Source& s = *static_cast<Source*>(user);
    // A target equal to size is accepted: it is the end position, where the next read reports the
    // end.
    if (to < 0 || std::uint64_t(to) > s.size)
        return OPJ_FALSE;
    s.at = std::size_t(to);
    return OPJ_TRUE;
}

void Quiet(const char*, void*) {}

// A component's sample as 8 bits.
unsigned char Sample(const opj_image_comp_t& c, std::size_t i) {
    long long v = c.data[i];
    if (c.sgnd)
        v += 1LL << (c.prec - 1);
    const long long top = (1LL << c.prec) - 1;
    v = std::clamp(v, 0LL, top);
    return static_cast<unsigned char>(c.prec == 8 ? v : (v * 255 + top / 2) / top);
}

// Members start null and are tested one by one, so a return at any stage of the set-up frees just
// what exists by then.
struct Codec {
    opj_codec_t* codec = nullptr;
    opj_stream_t* stream = nullptr;
    opj_image_t* image = nullptr;
    ~Codec() {
        if (image)
            opj_image_destroy(image);
        if (stream)
            opj_stream_destroy(stream);
        if (codec)
            opj_destroy_codec(codec);
    }
};

} // namespace

bool IsJPEG2000(const unsigned char* data, std::size_t size) {
    if (!data)
        return false;
    return (size >= sizeof kJP2Signature &&
            std::memcmp(data, kJP2Signature, sizeof kJP2Signature) == 0) ||
           (size >= sizeof kCodestreamStart &&
            std::memcmp(data, kCodestreamStart, sizeof kCodestreamStart) == 0);
}

cairo_surface_t* DecodeJPEG2000(const unsigned char* data, std::size_t size, int largestSide) {
    if (!IsJPEG2000(data, size))
        return nullptr;
    const bool file = size >= sizeof kJP2Signature &&
                      std::memcmp(data, kJP2Signature, sizeof kJP2Signature) == 0;
    // Declared before the Codec, so it is destroyed after the stream that holds a pointer to it.
    Source source{data, size};
    Codec c;
    c.codec = opj_create_decompress(file ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
    c.stream = opj_stream_create(64 * 1024, OPJ_TRUE);
    if (!c.codec || !c.stream)
        return nullptr;
    opj_set_info_handler(c.codec, Quiet, nullptr);
    opj_set_warning_handler(c.codec, Quiet, nullptr);
    opj_set_error_handler(c.codec, Quiet, nullptr);
    opj_stream_set_user_data(c.stream, &source, nullptr);
    // OpenJPEG works out how many bytes remain from this length, as the callbacks do not tell it.
    opj_stream_set_user_data_length(c.stream, size);
    opj_stream_set_read_function(c.stream, ReadSource);
    opj_stream_set_skip_function(c.stream, SkipSource);
    opj_stream_set_seek_function(c.stream, SeekSource);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(c.codec, &parameters) ||
        !opj_read_header(c.stream, c.codec, &c.image) || !c.image)
        return nullptr;
    // The size is checked before anything is decoded.
    const long long width = (long long)c.image->x1 - c.image->x0;
    const long long height = (long long)c.image->y1 - c.image->y0;
    if (width <= 0 || height <= 0 || width > largestSide || height > largestSide ||
        c.image->numcomps == 0 || c.image->numcomps > 4)
        return nullptr;
    if (!opj_decode(c.codec, c.stream, c.image) || !opj_end_decompress(c.codec, c.stream))
        return nullptr;
    const opj_image_t& image = *c.image;
    for (OPJ_UINT32 i = 0; i < image.numcomps; ++i) {
        const opj_image_comp_t& comp = image.comps[i];
        // A subsampled component has a smaller w or h, and indexing it with the full image's `i`
        // would read past its data.
        if (!comp.data || comp.w != OPJ_UINT32(width) || comp.h != OPJ_UINT32(height) ||
            comp.prec < 1 || comp.prec > 31)
            return nullptr;
    }
    // One component is grey, two are grey and alpha, three are colour, four are colour and alpha.
    // Alpha is the last one.
    const bool colour = image.numcomps >= 3;
    const bool alpha = image.numcomps == 2 || image.numcomps == 4;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height));
    // Cairo reports failure through a non-null error surface, which still has to be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // Adding 127 rounds to the nearest value: red 200 at alpha 128 gives (25600 + 127) / 255 =
    // 100.
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (long long y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * stride);
        for (long long x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y * width + x);
            const unsigned r = Sample(image.comps[0], i);
            const unsigned g = colour ? Sample(image.comps[1], i) : r;
            const unsigned b = colour ? Sample(image.comps[2], i) : r;
            const unsigned a = alpha ? Sample(image.comps[image.numcomps - 1], i) : 255;
            // Cairo's pixels are premultiplied.
            row[x] = (a << 24) | (((r * a + 127) / 255) << 16) | (((g * a + 127) / 255) << 8) |
                     ((b * a + 127) / 255);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace toolbox
