#include "MapWindowFixture.h"
#include "map/render/LayoutInfo.h"
#include "platform/SScrap.h"
#include "support/PDFRaster.h"
#include "toolbox/gfx/PictureImage.h"
#include "toolbox/sys/Memory.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace {

using testsupport::PixelOf;
using testsupport::RGB;

bool IsRed(RGB p) { return p.r > 200 && p.g < 110 && p.b < 110; }
bool IsGreen(RGB p) { return p.g > 200 && p.r < 110 && p.b < 110; }

struct MapPicture : MapWindowTest {
    Node* red = nullptr;
    Node* green = nullptr;
    void SetUp() override {
        MapWindowTest::SetUp();
        red = Make("red", root, 1, 1);
        red->Set("Color", std::string("#ff0000"));
        green = Make("green", root, 9, 4);
        green->Set("Color", std::string("#00ff00"));
        Open(root);
        // Selected, both show their colour in their title bars.
        red->Select(false);
        green->Select(true);
        window->GetMapPane()->Layout(false);
    }
    MapPane* Pane() const { return window->GetMapPane(); }
    // A point in the note's title bar, right of its name, relative to the top left of the
    // map's picture bounds.
    SPoint InsideOnPicture(Node* note) const {
        const SRect r = Pane()->FindInfoFor(note)->rect;
        const SRect bounds = Pane()->ImageBoundsForPicture();
        return SPoint(r.Left() + r.Width() * 3 / 4 - bounds.Left(), r.Top() + 5 - bounds.Top());
    }
    // The image shows both notes in their colours, the map's background between them, and
    // the window is left as it was; the image is destroyed.
    void ExpectTheMapIn(cairo_surface_t* image, const SPoint& scroll) const {
        const SPoint r = InsideOnPicture(red), g = InsideOnPicture(green);
        EXPECT_TRUE(IsRed(PixelOf(image, r.x, r.y)));
        EXPECT_TRUE(IsGreen(PixelOf(image, g.x, g.y)));
        const RGB between = PixelOf(image, (r.x + g.x) / 2, r.y);
        EXPECT_FALSE(IsRed(between) || IsGreen(between));
        cairo_surface_destroy(image);
        EXPECT_EQ(Pane()->ScrollPosition(), scroll);
        EXPECT_FALSE(Pane()->MarginsInhibited());
    }
};

std::string ClipboardPDF() {
    SScrap scrap;
    if (scrap.Count() != 1)
        return {};
    SScrapItem item = scrap.Item(1);
    CFStringRef type = CFStringCreateWithBytes(reinterpret_cast<const UInt8*>("com.adobe.pdf"),
                                               13, kCFStringEncodingUTF8);
    const std::string pdf = item.HasFlavor(type) ? item.GetFlavorDataAsString(type) : "";
    CFRelease(type);
    return pdf;
}

} // namespace

TEST_F(MapPicture, TheClipboardPDFOfAMapWindowShowsItsNotes) {
    const SPoint scroll = Pane()->ScrollPosition();
    window->MapImageToScrap();
    const std::string pdf = ClipboardPDF();
    ASSERT_EQ(pdf.substr(0, 4), "%PDF");
    cairo_surface_t* page = testsupport::RasterizePDF(pdf);
    ASSERT_NE(page, nullptr);
    const SRect bounds = Pane()->ImageBoundsForPicture();
    EXPECT_EQ(cairo_image_surface_get_width(page), bounds.Width());
    EXPECT_EQ(cairo_image_surface_get_height(page), bounds.Height());
    ExpectTheMapIn(page, scroll);
}

TEST_F(MapPicture, ThePictureIsTheWholeMapOverItsBounds) {
    // Scrolled so that the red note is out of the pane's frame: the picture still holds it.
    Pane()->ScrollPinnedImageBy(200, 200, false);
    const SPoint scroll = Pane()->ScrollPosition();
    Handle picture = window->MapPicture();
    ASSERT_NE(picture, nullptr);
    cairo_surface_t* image = toolbox::DecodePictureImage(
        reinterpret_cast<const unsigned char*>(*picture), GetHandleSize(picture));
    DisposeHandle(picture);
    ASSERT_NE(image, nullptr);
    // The map's own bounds, its margins off: at least as large as the notes' extent.
    const SRect bounds = Pane()->ImageBoundsForPicture();
    EXPECT_GE(cairo_image_surface_get_width(image), bounds.Width());
    EXPECT_EQ(cairo_image_surface_get_height(image), bounds.Height());
    ExpectTheMapIn(image, scroll);
}

TEST_F(MapPicture, TheDiagnosticsGoToTheStandardError) {
    const struct {
        std::function<void(MapPane*)> call;
        const char* written;
    } cases[] = {
        {[](MapPane* p) { p->Debug(std::string("layout")); }, "layout\n"},
        {[](MapPane* p) { p->Debug(42L); }, "42\n"},
        {[](MapPane* p) { p->Debug(-3L, 7L); }, "-3,7\n"},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        c.call(Pane());
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.written);
    }
}
