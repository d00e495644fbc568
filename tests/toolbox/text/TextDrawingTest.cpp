/*
 * Paints text panes into in-memory canvases and a PDF, then reads pixels, page counts and invalid
 * rectangles back to check the engine's output. A drawing test changes text, style or selection,
 * calls Draw, and samples the canvas at places worked out from Point and LineHeight, so expected
 * positions follow the engine's own layout. The printing tests go through a print session and send
 * its pages to cairo, a CGContext or a port. The frozen Clock is shared by the process, so the
 * caret test thaws it at the end.
 */
#include "TextFixture.h"

#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/text/TextPrintSession.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

using namespace text_fixture;
using namespace toolbox;

namespace {

// A pane drawn into a white canvas through the engine's port.
struct DrawnPane : Pane {
    std::shared_ptr<Canvas> canvas = std::make_shared<Canvas>(300, 100);
    GrafPort port{canvas};

    // The 'port' value is itself a pointer, so the call takes the address of a local that holds
    // it.
    DrawnPane() : Pane(300, 100) {
        GrafPort* p = &port;
        EXPECT_EQ(WESetViewInfo(FourCC("port"), &p, WEGetCurrentView(we)), noErr);
    }
    // Clearing first keeps pixels of an earlier draw from meeting a later check.
    void Draw() {
        canvas->Clear(RGBA8{255, 255, 255, 255});
        WEUpdate(nullptr, we);
    }
    RGBA8 At(SInt32 x, SInt32 y) const { return canvas->PixelAt(x, y); }
};

constexpr RGBA8 kWhite{255, 255, 255, 255};

// Three big-endian 16-bit components: Colour(0, 0xFFFF, 0) gives the bytes 00 00 FF FF 00 00,
// which the canvas shows as green 255.
std::string Colour(UInt16 r, UInt16 g, UInt16 b) {
    std::string v(6, '\0');
    PutUInt16BE(v.data(), r);
    PutUInt16BE(v.data() + 2, g);
    PutUInt16BE(v.data() + 4, b);
    return v;
}

} // namespace

TEST(TextDrawing, CaretInItsColourBetweenTheHooks) {
    // Static, so the captureless lambdas below can reach it; a lambda that captured would not
    // convert to the hook's function pointer. It outlives a run of the test, hence the clear.
    static std::vector<std::string> calls;
    calls.clear();
    DrawnPane pane;
    pane.Set("ab");
    WEPrepareViewUPP prep = [](WEViewReference) { calls.push_back("prep"); };
    WEPrepareViewUPP after = [](WEViewReference) { calls.push_back("paft"); };
    pane.we->SetInfo(FourCC("prep"), &prep);
    pane.we->SetInfo(FourCC("paft"), &after);
    const float red[4] = {1, 0, 0, 1};
    WESetViewInfo(FourCC("cart"), red, WEGetCurrentView(pane.we));
    WESetSelection(1, 1, pane.we);
    WEActivate(pane.we);
    pane.Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"prep", "paft"}));
    const LongPt p = pane.Point(1);
    const SInt16 h = pane.LineHeight(1);
    for (SInt32 y = p.v; y < p.v + h; ++y)
        EXPECT_EQ(pane.At(p.h, y), (RGBA8{255, 0, 0, 255})) << y;
    // Inactive: no caret.
    WEDeactivate(pane.we);
    pane.Draw();
    EXPECT_NE(pane.At(p.h, p.v + 1), (RGBA8{255, 0, 0, 255}));
    // Blinking: after 32 ticks of idle time the caret is off, and back after 32 more.
    Clock::Freeze(1000, 0);
    // The clock is frozen before activation, so the blink is counted from tick 1000: on at first,
    // off at 1032, on again at 1064.
    WEActivate(pane.we);
    UInt32 sleep = 0;
    WEIdle(&sleep, pane.we);
    EXPECT_EQ(sleep, 32u);
    Clock::Advance(32);
    WEIdle(&sleep, pane.we);
    pane.Draw();
    EXPECT_EQ(pane.At(p.h, p.v + 1), kWhite);
    Clock::Advance(32);
    WEIdle(&sleep, pane.we);
    pane.Draw();
    EXPECT_EQ(pane.At(p.h, p.v + 1), (RGBA8{255, 0, 0, 255}));
    Clock::Thaw();
}

TEST(TextDrawing, BackgroundsDecorationsAndSelections) {
    DrawnPane pane;
    pane.Set("aaaa aaaa aaaa");
    // The words cover offsets 0-4, 5-9 and 10-14. The points are taken once and reused after
    // styling, which holds because the backgrounds and marks used here leave glyph widths alone.
    const LongPt start = pane.Point(0), mid = pane.Point(5), end = pane.Point(9);
    const SInt16 h = pane.LineHeight(0);
    // 'pbcl' behind the first word, the row above the glyphs green.
    pane.Style(0, 4, {{FourCC("pbcl"), Colour(0, 0xFFFF, 0)}});
    // Spelling mark under the second word: red dashes at the foot of the line.
    WESetTSMHilite(5, 9, 29303, pane.we);
    pane.Draw();
    EXPECT_EQ(pane.At(start.h + 2, start.v + 1), (RGBA8{0, 255, 0, 255}));
    EXPECT_EQ(pane.At(mid.h + 2, mid.v + 1), kWhite);
    // Counts both kinds along one row: a solid line would leave other at 0, and no mark would
    // leave red at 0.
    int red = 0, other = 0;
    for (SInt32 x = mid.h; x < end.h; ++x)
        (pane.At(x, mid.v + h - 2) == RGBA8{255, 0, 0, 255} ? red : other)++;
    EXPECT_GT(red, 3);
    EXPECT_GT(other, 3); // dashed
    for (SInt32 x = start.h; x < mid.h - 4; ++x)
        EXPECT_NE(pane.At(x, start.v + h - 2), (RGBA8{255, 0, 0, 255}));
    // Marked text has a pale yellow ground.
    WESetTSMHilite(5, 9, 25708, pane.we);
    pane.Draw();
    EXPECT_EQ(pane.At(mid.h + 2, mid.v + 1), (RGBA8{255, 255, 204, 255}));
    EXPECT_NE(pane.At(mid.h + 2, mid.v + h - 2), (RGBA8{255, 0, 0, 255}));

    // The third word selected: filled when active, outlined when inactive with outline
    // highlighting, not shown at all without it.
    WESetTSMHilite(0, 14, 0, pane.we);
    WESetSelection(10, 14, pane.we);
    const LongPt s = pane.Point(10);
    // Samples the active fill instead of naming its colour; the outline's edge is compared with
    // this value below.
    const RGBA8 inside = [&] {
        WEActivate(pane.we);
        pane.Draw();
        return pane.At(s.h + 3, s.v + 2);
    }();
    EXPECT_NE(inside, kWhite);
    WEDeactivate(pane.we);
    WEFeatureFlag(toolbox::text::weFOutlineHilite, 1, pane.we);
    pane.Draw();
    EXPECT_EQ(pane.At(s.h + 3, s.v + 2), kWhite);
    EXPECT_EQ(pane.At(s.h + 3, s.v), inside); // its top edge
    WEFeatureFlag(toolbox::text::weFOutlineHilite, 0, pane.we);
    pane.Draw();
    EXPECT_EQ(pane.At(s.h + 3, s.v), kWhite);
}

TEST(TextDrawing, InvalidatesUnlessRedrawIsInhibited) {
    Pane pane(300, 100);
    pane.Set("abc");
    LongRect r;
    // Drains what creation and Set queued, so a rectangle taken later comes from the steps below.
    while (WETakeInvalidRect(&r, pane.we)) {
    }
    WEFeatureFlag(toolbox::text::weFInhibitRedraw, 1, pane.we);
    pane.we->Put(0, 0, "x", toolbox::text::kEncodingUTF8, 0, {});
    EXPECT_FALSE(WETakeInvalidRect(&r, pane.we));
    WEFeatureFlag(toolbox::text::weFInhibitRedraw, 0, pane.we);
    // No edit follows the clearing of the flag, yet the whole view is reported, in the order top,
    // left, bottom, right: the change made while inhibited is not lost.
    ASSERT_TRUE(WETakeInvalidRect(&r, pane.we));
    EXPECT_EQ(r, (LongRect{0, 0, 100, 300}));
}

TEST(TextPrinting, PagesBreakBetweenLinesIntoPDF) {
    Pane pane(300);
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "line " + std::to_string(i) + (i < 99 ? "\r" : "");
    pane.Set(text);
    const SInt16 line = pane.LineHeight(0);
    WEPrintOptions options;
    options.pageRect = LongRect{0, 0, 10 * line, 300};
    WEPrintSession session = nullptr;
    ASSERT_EQ(WENewPrintSession(&options, pane.we, &session), noErr);
    EXPECT_EQ(WECountPages(session), 10);

    const std::string path = (std::filesystem::temp_directory_path() /
                              ("text-pages-" + std::to_string(getpid()) + ".pdf"))
                                 .string();
    cairo_surface_t* pdf = cairo_pdf_surface_create(path.c_str(), 300, 10 * line);
    cairo_t* cr = cairo_create(pdf);
    for (SInt32 page = 0; page < WECountPages(session); ++page) {
        ASSERT_EQ(session->PrintPage(page, cr, 0, 0), noErr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // cairo completes a PDF when its surface is finished, so this has to come before the file is
    // read.
    cairo_surface_finish(pdf);
    cairo_surface_destroy(pdf);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(path);
    const std::string pdfText = bytes.str();
    int pages = 0;
    // Counts page objects in the raw bytes. The search also hits the page tree's "/Type /Pages",
    // which is 12 characters long and is skipped.
    for (std::size_t at = pdfText.find("/Type /Page"); at != std::string::npos;
         at = pdfText.find("/Type /Page", at + 1))
        if (pdfText.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    EXPECT_EQ(pages, 10);
    EXPECT_EQ(session->PrintPage(10, nullptr, 0, 0), paramErr);
    WEDisposePrintSession(session);

    // A line taller than the page stands alone.
    pane.Set("a\rb\rc");
    // Offset 2 is the "b". At 40 points its line exceeds a page of three 12-point lines, so a, b
    // and c get a page each: 3 in all.
    pane.Style(2, 3, {{FourCC("ptsz"), Fixed(40 << 16)}});
    options.pageRect = LongRect{0, 0, 3 * line, 300};
    ASSERT_EQ(WENewPrintSession(&options, pane.we, &session), noErr);
    EXPECT_EQ(WECountPages(session), 3);
    WEDisposePrintSession(session);
}

TEST(TextDrawing, PicturesShowTheirImageOthersAFrame) {
    // A 10 x 10 blue PNG behind a picture header of that frame.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string png;
    // cairo hands the PNG over in pieces, so the callback appends; a status other than success
    // would stop the writing.
    cairo_surface_write_to_png_stream(
        image,
        [](void* out, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &png);
    cairo_surface_destroy(image);
    // The ten header bytes stay zero but for the frame's bottom at 6 and right at 8; top and left
    // are 0, giving 10 x 10.
    std::string picture(10, '\0');
    PutUInt16BE(picture.data() + 6, 10);
    PutUInt16BE(picture.data() + 8, 10);
    picture += png;

    DrawnPane pane;
    pane.Set("a");
    WESetSelection(1, 1, pane.we);
    ASSERT_EQ(pane.we->InsertObject(FourCC("PICT"), picture, ::Point{}), noErr);
    WESetSelection(2, 2, pane.we);
    ASSERT_EQ(pane.we->InsertObject(FourCC("MOov"), std::string(108, '\0'), ::Point{20, 30}),
              noErr);
    pane.Draw();
    LongRect frame;
    ASSERT_EQ(WEGetObjectFrameAt(1, &frame, pane.we), noErr);
    EXPECT_EQ(frame.right - frame.left, 10);
    EXPECT_EQ(pane.At(frame.left + 5, frame.top + 5), (RGBA8{0, 0, 255, 255}));
    ASSERT_EQ(WEGetObjectFrameAt(2, &frame, pane.we), noErr);
    EXPECT_EQ(frame.right - frame.left, 30);
    EXPECT_NE(pane.At(frame.left, frame.top + 10), kWhite);
    EXPECT_EQ(pane.At(frame.left + 15, frame.top + 10), kWhite);
}

TEST(TextPrinting, PagesLandAtTheirRectangleOnTheContext) {
    Pane pane(100);
    pane.Set("MMMM");
    WEPrintOptions options;
    // Top 40, left 20: a page of 100 x 100 set away from the canvas's origin, so output that
    // ignored the offset would ink outside it.
    options.pageRect = LongRect{40, 20, 140, 120};
    WEPrintSession session = nullptr;
    ASSERT_EQ(WENewPrintSession(&options, pane.we, &session), noErr);
    for (bool quartz : {true, false}) {
        SCOPED_TRACE(quartz ? "Quartz context" : "port");
        // A fresh canvas for each route: leftover ink from the first would satisfy the second.
        auto canvas = std::make_shared<Canvas>(200, 200);
        CGContext* context = CGContext::Create(canvas, true);
        GrafPort port(canvas);
        ASSERT_EQ(quartz ? WEPrintPageWithCGContext(0, context, session)
                         : WEPrintPage(0, &port, nullptr, session),
                  noErr);
        int inked = 0, outside = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (canvas->PixelAt(x, y).a != 0)
                    (options.pageRect.Contains(LongPt{y, x}) ? inked : outside)++;
        EXPECT_GT(inked, 20);
        EXPECT_EQ(outside, 0);
        // Upright: the glyphs' ink is in the upper part of the line.
        int upper = 0;
        // Rows 40 to 47 are the top of the page's first line; a vertically flipped page would
        // leave them empty.
        for (int y = 40; y < 48; ++y)
            for (int x = 20; x < 120; ++x)
                upper += canvas->PixelAt(x, y).a != 0;
        EXPECT_GT(upper, 5);
        context->Release();
    }
    WEDisposePrintSession(session);
}
