/*
 * Decodes a JPEG stream through libjpeg into an opaque cairo surface, one row at a time.
 * DecodeJPEG checks the start bytes and the header's size before it allocates the surface, then
 * StoreRow packs each row. Once setjmp is in place, libjpeg's errors and the code's own checks
 * both go through Fail, which jumps back to a single clean-up branch.
 */
#include "toolbox/gfx/JPEG.h"

#include "toolbox/gfx/Canvas.h"

#include <cairo.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace toolbox {

namespace {

constexpr JDIMENSION kMaxSide = 16384;
// The tighter of the two limits: 8192 by 8192 just passes, while 16384 by 16384 is four times too
// many.
constexpr std::uint64_t kMaxPixels = 1u << 26;
// Real progressive images have a dozen scans; a stream of thousands of tiny ones costs a
// full pass over the image each.
constexpr int kMaxScans = 100;

// The decoder's errors end the decoding here instead of ending the program.
struct Failure {
    // Must stay the first member, because Fail casts the jpeg_error_mgr pointer back to the whole
    // Failure.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return. The jump runs no destructors, so DecodeJPEG
// must not hold locals that rely on one.
[[noreturn]] void Fail(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Failure*>(info->err)->jump, 1);
}

void Quiet(j_common_ptr) {}

void CountScans(j_common_ptr info) {
    if (info->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        Fail(info);
}

bool IsFourChannel(J_COLOR_SPACE space) { return space == JCS_CMYK || space == JCS_YCCK; }

// One decoded row into premultiplied 32-bit pixels, all opaque.
void StoreRow(const JSAMPLE* in, std::uint32_t* out, JDIMENSION width, bool cmyk, bool inverted) {
    for (JDIMENSION x = 0; x < width; ++x) {
        RGBA8 c;
        if (cmyk) {
            // Inverted files (the common kind) hold 255 for no ink.
            int channel[4];
            // Afterwards 255 means no ink in both kinds of file, so cyan's value scaled by black's
            // is red. Plain bytes C 0 and K 55 become 255 and 200, and red is 255 * 200 / 255 =
            // 200.
            for (int i = 0; i < 4; ++i)
                channel[i] = inverted ? in[i] : 255 - in[i];
            c = {UInt8(channel[0] * channel[3] / 255), UInt8(channel[1] * channel[3] / 255),
                 UInt8(channel[2] * channel[3] / 255), 255};
            in += 4;
        } else {
            c = {in[0], in[1], in[2], 255};
            in += 3;
        }
        out[x] = Canvas::Pack(c);
    }
}

} // namespace

cairo_surface_t* DecodeJPEG(const unsigned char* data, std::size_t size) {
    if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return nullptr;
    jpeg_decompress_struct info;
    // If creating the decoder fails, the clean-up branch then finds a null memory manager and has
    // nothing to free.
    std::memset(&info, 0, sizeof info);
    Failure failure;
    info.err = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = Fail;
    failure.manager.output_message = Quiet;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = CountScans;
    // Volatile because it is assigned after setjmp: otherwise its value would be indeterminate
    // after the jump and the surface could leak.
    cairo_surface_t* volatile surface = nullptr;
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface)
            cairo_surface_destroy(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    // Set after creation, which clears the structure apart from a few fields such as err.
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide ||
        info.image_height > kMaxSide ||
        std::uint64_t(info.image_width) * info.image_height > kMaxPixels)
        Fail(reinterpret_cast<j_common_ptr>(&info));
    const bool cmyk = IsFourChannel(info.jpeg_color_space);
    const bool inverted = info.saw_Adobe_marker;
    // libjpeg turns YCCK into CMYK but not CMYK into RGB, so StoreRow does that last step.
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);

    const JDIMENSION width = info.output_width;
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(info.output_height));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        Fail(reinterpret_cast<j_common_ptr>(&info));
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               width * JDIMENSION(info.output_components), 1);
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    while (info.output_scanline < info.output_height) {
        // Taken before the read, which advances output_scanline.
        const JDIMENSION y = info.output_scanline;
        if (jpeg_read_scanlines(&info, row, 1) != 1)
            Fail(reinterpret_cast<j_common_ptr>(&info));
        StoreRow(row[0], reinterpret_cast<std::uint32_t*>(pixels + std::size_t(y) * stride), width,
                 cmyk, inverted);
    }
    cairo_surface_mark_dirty(surface);
    // This can still fail, in which case the finished surface is discarded as well.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return surface;
}

} // namespace toolbox
