/*
 * Checks JPEG decoding at three levels: straight from bytes to a cairo surface, through a data
 * provider to an image that can be cropped, and from picture data where a PNG or JPEG stream
 * follows a header. Fixtures supply the good streams, and the bad ones are made by cutting or
 * patching them. Failure is reported as a null result throughout. Surfaces and images that are
 * returned belong to the test, which destroys or releases them.
 */
#include "toolbox/gfx/JPEG.h"
#include "toolbox/gfx/PictureImage.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/CGDataProvider.h"
#include "toolbox/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <fstream>
#include <sstream>

using toolbox::RGBA8;

namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(QF_FIXTURES) + "/fills/" + name, std::ios::binary);
    // A fixture that cannot be opened gives an empty string, so the failure shows up where the
    // decoded image is checked.
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The caller owns the surface and must destroy it; null means that the bytes were refused.
cairo_surface_t* Decode(const std::string& bytes) {
    return toolbox::DecodeJPEG(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

RGBA8 PixelOf(cairo_surface_t* surface, int x, int y) {
    // Cairo asks for a flush before a surface's memory is read directly, so that pending drawing
    // is in it.
    cairo_surface_flush(surface);
    const unsigned char* row =
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    // The stride is in bytes and may include padding, so the row is found by bytes first and the
    // pixel by 32-bit steps after that.
    return toolbox::Canvas::Unpack(reinterpret_cast<const std::uint32_t*>(row)[x]);
}

// JPEG is lossy, so each colour channel may be off by 12: an expected 240 accepts 228 to 252.
// Alpha must be exactly opaque.
bool Near(RGBA8 c, int r, int g, int b) {
    return std::abs(c.r - r) <= 12 && std::abs(c.g - g) <= 12 && std::abs(c.b - b) <= 12 &&
           c.a == 255;
}

} // namespace

TEST(JPEG, DecodesGreyColourProgressiveAndFourChannelImages) {
    struct Probe {
        int x, y, r, g, b;
    };
    struct Case {
        const char* file;
        int width, height;
        std::vector<Probe> probes;
    };
    // Where there are two probes they lie far apart, as at 5 and 35 across the 40 pixels of the
    // progressive image, so a flat or mirrored result fails.
    const std::vector<Case> cases = {
        {"bands.jpg", 800, 500, {{100, 100, 40, 40, 128}, {700, 450, 240, 240, 128}}},
        {"grey.jpg", 64, 48, {{10, 10, 200, 200, 200}}},
        {"progressive.jpg", 40, 30, {{5, 15, 220, 60, 20}, {35, 15, 20, 60, 220}}},
        // Cyan ink on the left half, none on the right.
        {"cmyk.jpg", 32, 16, {{4, 8, 0, 255, 255}, {28, 8, 255, 255, 255}}},
    };
    for (const Case& c : cases) {
        cairo_surface_t* image = Decode(Fixture(c.file));
        ASSERT_NE(image, nullptr) << c.file;
        EXPECT_EQ(cairo_image_surface_get_width(image), c.width) << c.file;
        EXPECT_EQ(cairo_image_surface_get_height(image), c.height) << c.file;
        for (const Probe& p : c.probes) {
            const RGBA8 got = PixelOf(image, p.x, p.y);
            EXPECT_TRUE(Near(got, p.r, p.g, p.b))
                << c.file << " at " << p.x << "," << p.y << ": " << int(got.r) << " " << int(got.g)
                << " " << int(got.b);
        }
        cairo_surface_destroy(image);
    }
}

TEST(JPEG, RefusesWhatIsNoImage) {
    const std::string bands = Fixture("bands.jpg");
    std::string huge = bands;
    // The frame header's height and width (after FF C0, length and precision) made 60000.
    const std::size_t sof = huge.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // The two marker bytes, two length bytes and one precision byte put the height at offset 5 and
    // the width at 7, high byte first: 0xEA60 is 60000. At four bytes a pixel such an image would
    // take 14,400,000,000 bytes, and it must be refused although the rest of the stream is sound.
    huge[sof + 5] = char(0xEA);
    huge[sof + 6] = char(0x60);
    huge[sof + 7] = char(0xEA);
    huge[sof + 8] = char(0x60);
    // The first 200 bytes alone are not enough to decode, unlike the half stream below. The PNG is
    // a real image but not one for this decoder.
    for (const std::string& bytes :
         {std::string(), std::string("\xFF\xD8"), std::string("not a picture at all"),
          bands.substr(0, 200), huge, Fixture("../quarters.png")})
        EXPECT_EQ(Decode(bytes), nullptr) << bytes.size() << " bytes";
    // A stream cut short after its header decodes what it holds.
    cairo_surface_t* cut = Decode(bands.substr(0, bands.size() / 2));
    EXPECT_NE(cut, nullptr);
    // This runs even if the check above fails, which is harmless because cairo_surface_destroy
    // accepts null.
    cairo_surface_destroy(cut);
}

TEST(JPEG, ImagesComeFromAProviderAndCropToTheirBounds) {
    const std::string path = std::string(QF_FIXTURES) + "/fills/bands.jpg";
    CGDataProvider* provider = CGDataProviderCreateWithFilename(path.c_str());
    ASSERT_NE(provider, nullptr);
    CGImage* image =
        CGImageCreateWithJPEGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault);
    // The provider is let go before the image is used, so the image must not rely on the caller's
    // reference.
    CGDataProviderRelease(provider);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 800);
    EXPECT_EQ(CGImageCreateWithPNGDataProvider(nullptr, nullptr, true, kCGRenderingIntentDefault),
              nullptr);

    // The request runs past both edges of the 800 by 500 image and is cut to what overlaps: 800 -
    // 700 and 500 - 400 leave 100 by 100. Its pixel (50, 50) is (750, 450) of the whole.
    CGImage* part = CGImageCreateWithImageInRect(image, CGRectMake(700, 400, 300, 300));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Width(), 100);
    EXPECT_EQ(part->Height(), 100);
    EXPECT_TRUE(Near(part->Pixels().PixelAt(50, 50), 240, 240, 128));
    CGImageRelease(part);
    // A rectangle starting beyond the right edge overlaps nothing, and one of no width holds
    // nothing; both give null, not an empty image.
    EXPECT_EQ(CGImageCreateWithImageInRect(image, CGRectMake(900, 0, 10, 10)), nullptr);
    EXPECT_EQ(CGImageCreateWithImageInRect(image, CGRectMake(0, 0, 0, 10)), nullptr);
    CGImageRelease(image);
}

TEST(PictureImage, FindsThePNGOrJPEGStreamAfterTheHeader) {
    const std::string jpeg = Fixture("grey.jpg");
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3, 2);
    std::string pngBytes;
    // Cairo delivers the file in pieces, so the callback appends. It captures nothing, as a plain
    // function pointer is needed, and gets the string through the closure argument.
    cairo_surface_write_to_png_stream(
        png,
        [](void* out, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &pngBytes);
    cairo_surface_destroy(png);
    // Ten bytes in front mean that the stream has to be searched for and not expected at offset 0.
    const std::string header(10, '\0');
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;
    };
    // The JPEG kept to 40 bytes has a start that can be found but no picture to decode, so finding
    // a stream is not enough.
    const Case cases[] = {
        {"a PNG after the header", header + pngBytes, true},
        {"a JPEG after the header", header + jpeg, true},
        {"a JPEG cut short", header + jpeg.substr(0, 40), false},
        {"no image", header + "plain bytes", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cairo_surface_t* image = toolbox::DecodePictureImage(
            reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(image != nullptr, c.decodes);
        if (image)
            cairo_surface_destroy(image);
    }
}
