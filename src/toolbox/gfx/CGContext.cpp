/*
 * Draws paths, text, images and shadings on a Canvas through cairo, in a space whose y grows
 * upwards. Cairo holds the matrix, clip, path and line settings, while mState holds the colours,
 * alpha, blend mode, shadow and font, which are applied only when something is painted. Simple
 * fills and strokes go straight to the canvas; other drawing passes through Render, which collects
 * it in a group when alpha or a shadow must apply to it as a whole. The blurred masks of recent
 * shadows are cached per thread. Images copy their pixels, while a layer is drawn from its live
 * canvas.
 */
#include "toolbox/gfx/CGContext.h"

#include "toolbox/gfx/CGShading.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/TextLayout.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

using toolbox::Canvas;

namespace {

using Sample = std::array<CGFloat, 4>;

// Which of evenly spaced samples of a colour ramp the ramp needs as stops: a sample that lies
// within a quarter of an 8-bit level of the line between the stops kept around it is drawn the
// same without it. Splits at the sample farthest from the line, without recursion.
std::vector<bool> NeededStops(const std::vector<Sample>& samples) {
    constexpr CGFloat kClose = CGFloat(0.25 / 255);
    const std::size_t n = samples.size();
    std::vector<bool> needed(n, n <= 2);
    if (n <= 2)
        return needed;
    needed.front() = needed.back() = true;
    // Spans still to be checked, each between two stops already kept. A split makes two shorter
    // spans, and a span with nothing between its ends passes at once, so the loop ends.
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, n - 1}};
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        std::size_t farthest = a;
        CGFloat distance = 0;
        for (std::size_t i = a + 1; i < b; ++i) {
            // Over the span 0 to 4, sample 1 has t = 0.25, so between ends 0 and 1 a value of 0.25
            // is expected. A sample of 0.5 there is 0.25 off; if it is the farthest, the span is
            // split into 0 to 1 and 1 to 4.
            const CGFloat t = CGFloat(i - a) / CGFloat(b - a);
            for (std::size_t k = 0; k < 4; ++k) {
                const CGFloat d = std::fabs(samples[i][k] -
                                            (samples[a][k] + t * (samples[b][k] - samples[a][k])));
                // The worst single channel decides, alpha included. The test is strict, so with
                // every sample on the line distance stays 0 and no split is made at a itself.
                if (d > distance) {
                    distance = d;
                    farthest = i;
                }
            }
        }
        if (distance <= kClose)
            continue;
        needed[farthest] = true;
        spans.emplace_back(a, farthest);
        spans.emplace_back(farthest, b);
    }
    return needed;
}

cairo_operator_t Operator(CGBlendMode mode) {
    switch (mode) {
    case kCGBlendModeNormal:
        return CAIRO_OPERATOR_OVER;
    case kCGBlendModeMultiply:
        return CAIRO_OPERATOR_MULTIPLY;
    case kCGBlendModeScreen:
        return CAIRO_OPERATOR_SCREEN;
    case kCGBlendModeOverlay:
        return CAIRO_OPERATOR_OVERLAY;
    case kCGBlendModeDarken:
        return CAIRO_OPERATOR_DARKEN;
    case kCGBlendModeLighten:
        return CAIRO_OPERATOR_LIGHTEN;
    case kCGBlendModeColorDodge:
        return CAIRO_OPERATOR_COLOR_DODGE;
    case kCGBlendModeColorBurn:
        return CAIRO_OPERATOR_COLOR_BURN;
    case kCGBlendModeSoftLight:
        return CAIRO_OPERATOR_SOFT_LIGHT;
    case kCGBlendModeHardLight:
        return CAIRO_OPERATOR_HARD_LIGHT;
    case kCGBlendModeDifference:
        return CAIRO_OPERATOR_DIFFERENCE;
    case kCGBlendModeExclusion:
        return CAIRO_OPERATOR_EXCLUSION;
    case kCGBlendModeHue:
        return CAIRO_OPERATOR_HSL_HUE;
    case kCGBlendModeSaturation:
        return CAIRO_OPERATOR_HSL_SATURATION;
    case kCGBlendModeColor:
        return CAIRO_OPERATOR_HSL_COLOR;
    case kCGBlendModeLuminosity:
        return CAIRO_OPERATOR_HSL_LUMINOSITY;
    case kCGBlendModeClear:
        return CAIRO_OPERATOR_CLEAR;
    case kCGBlendModeCopy:
        return CAIRO_OPERATOR_SOURCE;
    // Cairo's IN, OUT, DEST_IN and DEST_ATOP also change what lies outside the drawn shape, up to
    // the clip. PaintsInPlace sends every mode but normal through Render, so these never take the
    // short way.
    case kCGBlendModeSourceIn:
        return CAIRO_OPERATOR_IN;
    case kCGBlendModeSourceOut:
        return CAIRO_OPERATOR_OUT;
    case kCGBlendModeSourceAtop:
        return CAIRO_OPERATOR_ATOP;
    case kCGBlendModeDestinationOver:
        return CAIRO_OPERATOR_DEST_OVER;
    case kCGBlendModeDestinationIn:
        return CAIRO_OPERATOR_DEST_IN;
    case kCGBlendModeDestinationOut:
        return CAIRO_OPERATOR_DEST_OUT;
    case kCGBlendModeDestinationAtop:
        return CAIRO_OPERATOR_DEST_ATOP;
    case kCGBlendModeXOR:
        return CAIRO_OPERATOR_XOR;
    case kCGBlendModePlusLighter:
        return CAIRO_OPERATOR_ADD;
    }
    // Reached by a value that is none of the enumerators. Having no default label lets the
    // compiler point out a mode added without a case.
    return CAIRO_OPERATOR_OVER;
}

// One pass of a running box average over `n` values `stride` apart; `line` is scratch space,
// kept by the caller so that the passes over a shadow share one allocation.
void BoxPass(std::vector<float>& v, std::size_t start, std::size_t n, std::size_t stride, int r,
             std::vector<float>& line) {
    // The values are copied first, because the pass writes over v while it still has to subtract
    // old values leaving the window.
    line.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        line[i] = v[start + i * stride];
    double sum = 0;
    const int width = 2 * r + 1;
    // Positions outside the line count as zero but still weigh in the divisor, so the average
    // fades at the ends. With r = 1 the values 0, 3, 0 become 1, 1, 1.
    for (int i = -r; i <= r; ++i)
        if (i >= 0 && std::size_t(i) < n)
            sum += line[std::size_t(i)];
    for (std::size_t i = 0; i < n; ++i) {
        v[start + i * stride] = float(sum / width);
        // Moving from i to i + 1 drops the value at i - r and takes in the one at i + r + 1, so
        // the cost does not grow with r. The indexes are signed because i - r starts below zero.
        const long out = long(i) - r, in = long(i) + r + 1;
        if (out >= 0)
            sum -= line[std::size_t(out)];
        if (in < long(n))
            sum += line[std::size_t(in)];
    }
}

// The same pass as BoxPass down every column of a `width`-wide image at once, row by row, so
// that it reads memory in order; each column's sums are formed in the same order as there.
void BoxPassColumns(std::vector<float>& v, std::size_t width, std::size_t n, int r,
                    std::vector<float>& source, std::vector<double>& sums) {
    // Old rows are needed after v has been overwritten, so the whole image is copied; source keeps
    // its memory from one pass to the next.
    source = v;
    sums.assign(width, 0.0);
    const int across = 2 * r + 1;
    // The window around row 0 reaches from -r to r, but rows above the image are zero, so the sums
    // start with rows 0 to r.
    for (int i = 0; i <= r && std::size_t(i) < n; ++i) {
        const float* row = source.data() + std::size_t(i) * width;
        for (std::size_t x = 0; x < width; ++x)
            sums[x] += row[x];
    }
    for (std::size_t i = 0; i < n; ++i) {
        float* to = v.data() + i * width;
        for (std::size_t x = 0; x < width; ++x)
            to[x] = float(sums[x] / across);
        const long out = long(i) - r, in = long(i) + r + 1;
        if (out >= 0) {
            const float* row = source.data() + std::size_t(out) * width;
            for (std::size_t x = 0; x < width; ++x)
                sums[x] -= row[x];
        }
        if (in < long(n)) {
            const float* row = source.data() + std::size_t(in) * width;
            for (std::size_t x = 0; x < width; ++x)
                sums[x] += row[x];
        }
    }
}

// A channel of a colour as an image surface holds it: rounded to 16 bits, then its high byte.
int Channel8(double v) { return int(std::clamp(v, 0.0, 1.0) * 65535.0 + 0.5) >> 8; }

// The product of two 8-bit fractions, rounded as the compositing of 8-bit pixels does.
int Mul8(int a, int b) {
    // Divides by 255 with shifts: 128 * 128 gives 16512 after the 0x80, then 16576 >> 8 = 64,
    // where the exact quotient is 64.25. A factor of 255 leaves the other unchanged.
    const int t = a * b + 0x80;
    return (t + (t >> 8)) >> 8;
}

// The blurred masks of the last few shadows, each with the coverage it was made from: notes
// of one size and look cast the same shadow, and the blur is what a shadow costs.
class ShadowMasks {
public:
    ShadowMasks() = default;
    // Each entry owns a reference to its mask, so a copied cache would release the same references
    // twice.
    ShadowMasks(const ShadowMasks&) = delete;
    ShadowMasks& operator=(const ShadowMasks&) = delete;
    ~ShadowMasks() {
        for (Entry& entry : mEntries)
            cairo_surface_destroy(entry.mask);
    }

    // A new reference to the mask made from the same coverage at the same blur, or null.
    cairo_surface_t* Find(int width, int height, int blur,
                          const std::vector<unsigned char>& coverage) {
        for (std::size_t i = 0; i < mEntries.size(); ++i) {
            const Entry& entry = mEntries[i];
            // The cheap numbers are compared first and the coverage last. It is compared byte for
            // byte, so a hit is exact.
            if (entry.width != width || entry.height != height || entry.blur != blur ||
                entry.coverage != coverage)
                continue;
            // Moves the hit to the front and keeps the order of the rest: with A B C D, finding C
            // gives C A B D. After this, entry names the slot and no longer the hit, so the mask
            // is read from the front.
            std::rotate(mEntries.begin(), mEntries.begin() + std::ptrdiff_t(i),
                        mEntries.begin() + std::ptrdiff_t(i) + 1);
            return cairo_surface_reference(mEntries.front().mask);
        }
        return nullptr;
    }

    // Keeps a reference to the mask; the least recently used one goes beyond the few kept.
    void Keep(int width, int height, int blur, std::vector<unsigned char> coverage,
              cairo_surface_t* mask) {
        // Coverage takes a byte a pixel: a 300 by 200 group is kept, a 300 by 300 one is not.
        // Without this limit a few large shadows would hold much memory. The caller's own
        // reference is unaffected.
        if (coverage.size() > kLargestKept)
            return;
        if (mEntries.size() == kKept) {
            // Find and Keep both put the entry in use at the front, so the last is the least
            // recently used. Its reference is given up first, since Entry has no destructor to do
            // it.
            cairo_surface_destroy(mEntries.back().mask);
            mEntries.pop_back();
        }
        mEntries.insert(mEntries.begin(), Entry{width, height, blur, std::move(coverage),
                                                cairo_surface_reference(mask)});
    }

private:
    struct Entry {
        int width = 0, height = 0, blur = 0;
        std::vector<unsigned char> coverage;
        cairo_surface_t* mask = nullptr;
    };
    static constexpr std::size_t kKept = 8;
    static constexpr std::size_t kLargestKept = 256 * 256;
    std::vector<Entry> mEntries;
};

// The blurred coverage as an 8-bit mask, three blur radii wider than it on each side.
cairo_surface_t* BlurredMask(const std::vector<unsigned char>& coverage, int w, int h, int r) {
    // Each pass spreads the coverage by r, so three passes reach 3 * r beyond every edge. With w =
    // 10 and r = 2 the mask is 22 wide, and a smaller one would cut the shadow off.
    const int pw = w + 6 * r, ph = h + 6 * r;
    std::vector<float> alpha(std::size_t(pw) * std::size_t(ph), 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alpha[std::size_t(y + 3 * r) * std::size_t(pw) + std::size_t(x + 3 * r)] =
                float(coverage[std::size_t(y) * std::size_t(w) + std::size_t(x)]) / 255.0f;
    std::vector<float> line, source;
    std::vector<double> sums;
    // Three box averages in a row come close to a Gaussian blur. A radius of 0 leaves the coverage
    // sharp and the mask at the group's own size.
    if (r > 0)
        for (int pass = 0; pass < 3; ++pass) {
            for (int y = 0; y < ph; ++y)
                BoxPass(alpha, std::size_t(y) * std::size_t(pw), std::size_t(pw), 1, r, line);
            BoxPassColumns(alpha, std::size_t(pw), std::size_t(ph), r, source, sums);
        }
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, pw, ph);
    // Cairo asks for a flush before its pixels are touched directly and for mark_dirty afterwards,
    // or it may go on using stale contents.
    cairo_surface_flush(mask);
    unsigned char* m = cairo_image_surface_get_data(mask);
    // Cairo may pad the rows, so a row is found by the stride and not by pw.
    const int mstride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            // Adding to and subtracting from running sums can leave them a hair outside 0 to 1,
            // which would wrap when cast to a byte.
            const float level =
                std::clamp(alpha[std::size_t(y) * std::size_t(pw) + std::size_t(x)], 0.0f, 1.0f) *
                255;
            // Rounded half away from zero, as lround does for a level that is never negative.
            m[std::ptrdiff_t(y) * mstride + x] = static_cast<unsigned char>(double(level) + 0.5);
        }
    cairo_surface_mark_dirty(mask);
    return mask;
}

} // namespace

// Copies the canvas, so that drawing on it later does not change the image. The SOURCE operator
// carries the alpha over as it is instead of blending.
CGImage::CGImage(const Canvas& from, int bitsPerComponent)
    : mPixels(std::make_unique<Canvas>(from.Width(), from.Height())),
      mBitsPerComponent(bitsPerComponent) {
    cairo_t* cr = cairo_create(mPixels->Surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, from.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

CGImage::CGImage(std::unique_ptr<Canvas> pixels, int bitsPerComponent)
    : mPixels(std::move(pixels)), mBitsPerComponent(bitsPerComponent) {}

CGImage::~CGImage() = default;
int CGImage::Width() const { return mPixels->Width(); }
int CGImage::Height() const { return mPixels->Height(); }

// The image deletes itself with its last reference, so it must come from new, and a holder must
// not touch it after its own release.
void CGImage::Release() {
    if (--mCount == 0)
        delete this;
}

CGImage* CGImageCreateWithImageInRect(const CGImage* image, CGRect rect) {
    // Written as a negated comparison so that a NaN size is refused too.
    if (!image || !(rect.size.width > 0) || !(rect.size.height > 0))
        return nullptr;
    // The whole pixels the rectangle touches, within the image.
    const double left = std::max(0.0, std::floor(double(rect.origin.x)));
    // An origin of 1.5 and a size of 2 span pixels 1 to 4, three in all; what sticks out of the
    // image is cut off.
    const double top = std::max(0.0, std::floor(double(rect.origin.y)));
    const double right =
        std::min(double(image->Width()), std::ceil(double(rect.origin.x) + rect.size.width));
    const double bottom =
        std::min(double(image->Height()), std::ceil(double(rect.origin.y) + rect.size.height));
    // A rectangle outside the image ends up here: in an image 10 wide, x = 12 gives left 12 and
    // right 10.
    if (right <= left || bottom <= top)
        return nullptr;
    auto part = std::make_unique<Canvas>(int(right - left), int(bottom - top));
    cairo_t* cr = cairo_create(part->Surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image->Pixels().Surface(), -left, -top);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The caller gets the reference and must release it.
    return new CGImage(std::move(part), image->BitsPerComponent());
}

CGContext::CGContext(std::shared_ptr<Canvas> canvas, bool bitmap)
    : mCanvas(std::move(canvas)), mBitmap(bitmap), mCairo(cairo_create(mCanvas->Surface())) {}

CGContext::~CGContext() { cairo_destroy(mCairo); }

CGContext* CGContext::Create(std::shared_ptr<Canvas> canvas, bool bitmap, int originX,
                             int originY) {
    if (!canvas)
        return nullptr;
    auto* c = new CGContext(canvas, bitmap);
    cairo_matrix_t base;
    // Maps x to x - originX and y to height + originY - y, so the origin point falls on the
    // canvas's lower left corner. With height 100 and origin 0, y = 0 lands at device row 100 and
    // y = 100 at row 0.
    cairo_matrix_init(&base, 1, 0, 0, -1, -originX, double(canvas->Height()) + originY);
    cairo_set_matrix(c->mCairo, &base);
    return c;
}

CGContext* CGContext::CreateBitmap(int width, int height) {
    return Create(std::make_shared<Canvas>(width, height), true);
}

CGContext* CGContext::CreateBitmap(void* pixels, int width, int height, int bitsPerComponent,
                                   int bytesPerRow) {
    // A pixel takes four bytes, so a width of 10 needs rows of at least 40 bytes.
    if (!pixels || width < 1 || height < 1 || bitsPerComponent != 8 || bytesPerRow < 4 * width)
        return nullptr;
    return Create(
        std::make_shared<Canvas>(static_cast<unsigned char*>(pixels), width, height, bytesPerRow),
        true);
}

void CGContext::Release() {
    if (--mCount == 0)
        delete this;
}

void CGContext::SaveGState() {
    // The cairo state and mState are pushed together and must be popped together. The current path
    // and the text matrix belong to neither, so they carry on through a save and restore.
    cairo_save(mCairo);
    mStack.push_back(mState);
}

void CGContext::RestoreGState() {
    // An unmatched restore is ignored; cairo_restore would put the context into an error state,
    // after which it draws nothing more.
    if (mStack.empty())
        return;
    cairo_restore(mCairo);
    mState = mStack.back();
    mStack.pop_back();
}

void CGContext::Flush() { cairo_surface_flush(mCanvas->Surface()); }

void CGContext::TranslateCTM(CGFloat tx, CGFloat ty) { cairo_translate(mCairo, tx, ty); }
void CGContext::ScaleCTM(CGFloat sx, CGFloat sy) {
    // A zero scale makes a matrix that cannot be inverted, which is an error that would stop all
    // later drawing in cairo.
    if (sx != 0 && sy != 0)
        cairo_scale(mCairo, sx, sy);
}

CGPoint CGContext::UserToDevice(CGPoint p) const {
    double x = p.x, y = p.y;
    cairo_user_to_device(mCairo, &x, &y);
    return {CGFloat(x), CGFloat(y)};
}

void CGContext::SetLineWidth(CGFloat width) { cairo_set_line_width(mCairo, width); }
CGFloat CGContext::LineWidth() const { return CGFloat(cairo_get_line_width(mCairo)); }

void CGContext::SetLineDash(CGFloat phase, const CGFloat* lengths, std::size_t count) {
    // A null or empty list gives no dashes, which tells cairo to draw solid lines.
    std::vector<double> dashes(lengths, lengths + (lengths ? count : 0));
    cairo_set_dash(mCairo, dashes.data(), int(dashes.size()), phase);
}

void CGContext::SetMiterLimit(CGFloat limit) { cairo_set_miter_limit(mCairo, limit); }

// Cairo has a single source for fills and strokes, so both colours wait in mState until something
// is painted.
void CGContext::SetRGBFillColor(CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    const CGFloat c[4] = {r, g, b, a};
    std::memcpy(mState.fill, c, sizeof c);
}

void CGContext::SetRGBStrokeColor(CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    const CGFloat c[4] = {r, g, b, a};
    std::memcpy(mState.stroke, c, sizeof c);
}

void CGContext::SetAlpha(CGFloat alpha) { mState.alpha = std::clamp(alpha, 0.0f, 1.0f); }

void CGContext::SetShouldAntialias(bool on) {
    mState.antialias = on;
    cairo_set_antialias(mCairo, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void CGContext::SetBlendMode(CGBlendMode mode) { mState.blend = mode; }

void CGContext::SetShadowWithColor(CGSize offset, CGFloat blur, const CGFloat rgba[4]) {
    mState.shadow.offset = offset;
    mState.shadow.blur = std::max(blur, 0.0f);
    // A null colour gives alpha 0, which is how a shadow is turned off: PaintsInPlace and Render
    // look only at the shadow's alpha.
    for (int i = 0; i < 4; ++i)
        mState.shadow.rgba[i] = rgba ? rgba[i] : 0;
}

void CGContext::SelectFont(const std::string& name, CGFloat size) {
    mState.fontName = name;
    mState.fontSize = size;
}

void CGContext::ShowTextAtPoint(CGFloat x, CGFloat y, const std::string& utf8) {
    SetTextPosition(x, y);
    ShowText(utf8);
}

void CGContext::ShowText(const std::string& utf8) {
    if (utf8.empty())
        return;
    const toolbox::FaceRequest face =
        toolbox::FontCatalog::Get().FaceForPostScriptName(mState.fontName);
    const toolbox::FontSpec spec{face.family, mState.fontSize, face.weight, face.italic, false};
    CGAffineTransform& t = mTextMatrix;
    const double advance = toolbox::TextLayout::Width(spec, utf8);
    // The starting point is kept before the text position moves on. The advance runs along the
    // text matrix's x axis: 30 units with a = 1, b = 0 take x from 10 to 40. Invisible text moves
    // the position too, so this comes before the test of the mode.
    const CGFloat x = t.tx, y = t.ty;
    t.tx = CGFloat(x + t.a * advance);
    t.ty = CGFloat(y + t.b * advance);
    if (mState.textMode == kCGTextInvisible)
        return;
    cairo_save(mCairo);
    // Showing text discards whatever path was being built.
    cairo_new_path(mCairo);
    cairo_translate(mCairo, x, y);
    cairo_matrix_t text;
    cairo_matrix_init(&text, t.a, t.b, t.c, t.d, 0, 0);
    cairo_transform(mCairo, &text);
    cairo_scale(mCairo, 1, -1); // glyphs are laid out with y down
    toolbox::TextLayout::AddPath(mCairo, spec, utf8, 0, 0);
    cairo_restore(mCairo); // the path stays, as placed
    // Copied after the restore, so the points are in the caller's user space and can be appended
    // again under the same matrix, also inside a group.
    cairo_path_t* glyphs = cairo_copy_path(mCairo);
    cairo_new_path(mCairo);
    const CGTextDrawingMode mode = mState.textMode;
    if (mode == kCGTextFill || mode == kCGTextStroke) {
        PaintPath(glyphs, mode == kCGTextFill ? mState.fill : mState.stroke, mode == kCGTextStroke);
        cairo_path_destroy(glyphs);
        return;
    }
    // Fill with stroke goes through Render as one drawing. Painted one after the other at partial
    // alpha, the fill would show through the stroke, and the stroke would cast its shadow on the
    // fill.
    Render(
        [&](cairo_t* cr) {
            if (mode == kCGTextFill || mode == kCGTextFillStroke) {
                cairo_append_path(cr, glyphs);
                cairo_set_source_rgba(cr, mState.fill[0], mState.fill[1], mState.fill[2],
                                      mState.fill[3]);
                cairo_fill(cr);
            }
            if (mode == kCGTextStroke || mode == kCGTextFillStroke) {
                cairo_append_path(cr, glyphs);
                cairo_set_source_rgba(cr, mState.stroke[0], mState.stroke[1], mState.stroke[2],
                                      mState.stroke[3]);
                cairo_stroke(cr);
            }
        },
        glyphs, mode == kCGTextStroke || mode == kCGTextFillStroke);
    cairo_path_destroy(glyphs);
}

void CGContext::BeginPath() { cairo_new_path(mCairo); }
void CGContext::MoveToPoint(CGFloat x, CGFloat y) { cairo_move_to(mCairo, x, y); }

void CGContext::AddLineToPoint(CGFloat x, CGFloat y) {
    // With no current point the line only sets its starting point.
    if (cairo_has_current_point(mCairo))
        cairo_line_to(mCairo, x, y);
    else
        cairo_move_to(mCairo, x, y);
}

void CGContext::AddCurveToPoint(CGFloat c1x, CGFloat c1y, CGFloat c2x, CGFloat c2y, CGFloat x,
                                CGFloat y) {
    if (!cairo_has_current_point(mCairo))
        cairo_move_to(mCairo, c1x, c1y);
    cairo_curve_to(mCairo, c1x, c1y, c2x, c2y, x, y);
}

void CGContext::AddArcToPoint(CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2, CGFloat radius) {
    if (!cairo_has_current_point(mCairo)) {
        cairo_move_to(mCairo, x1, y1);
        return;
    }
    double x0, y0;
    cairo_get_current_point(mCairo, &x0, &y0);
    // The arc of the radius tangent to the line from the current point to p1 and to the line
    // from p1 to p2; a straight line to p1 when the three points are in a line.
    const double ux = x0 - x1, uy = y0 - y1, vx = x2 - x1, vy = y2 - y1;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    const double cross = ux * vy - uy * vx;
    // In these cases there is no corner to round, and the divisions below would be by zero or by a
    // tangent near zero.
    if (radius <= 0 || lu == 0 || lv == 0 || std::fabs(cross) < 1e-12) {
        cairo_line_to(mCairo, x1, y1);
        return;
    }
    const double cosTheta = (ux * vx + uy * vy) / (lu * lv);
    const double half = std::acos(std::clamp(cosTheta, -1.0, 1.0)) / 2;
    // The distance from the corner to each tangent point. Going from (0, 0) to the corner (10, 0)
    // and on to (10, 10) with radius 2, half is 45 degrees and along is 2: the arc runs from (8,
    // 0) to (10, 2) about the centre (8, 2).
    const double along = radius / std::tan(half);
    const double t0x = x1 + ux / lu * along, t0y = y1 + uy / lu * along;
    const double t1x = x1 + vx / lv * along, t1y = y1 + vy / lv * along;
    // The centre lies along the bisector, radius / sin(half) from p1.
    const double bx = ux / lu + vx / lv, by = uy / lu + vy / lv;
    const double bl = std::hypot(bx, by);
    const double cx = x1 + bx / bl * radius / std::sin(half);
    const double cy = y1 + by / bl * radius / std::sin(half);
    const double a0 = std::atan2(t0y - cy, t0x - cx), a1 = std::atan2(t1y - cy, t1x - cx);
    cairo_line_to(mCairo, t0x, t0y);
    // The sign of the cross product tells which way the corner turns. In the example above it is
    // -100, so the arc runs by growing angle from -90 to 0 degrees; the other call would go the
    // long way round the circle.
    if (cross > 0)
        cairo_arc_negative(mCairo, cx, cy, radius, a0, a1);
    else
        cairo_arc(mCairo, cx, cy, radius, a0, a1);
}

void CGContext::AddArc(CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                       bool clockwise) {
    // Clockwise as seen in a space whose y grows upwards, which is cairo's negative direction.
    if (clockwise)
        cairo_arc_negative(mCairo, x, y, radius, startAngle, endAngle);
    else
        cairo_arc(mCairo, x, y, radius, startAngle, endAngle);
}

void CGContext::AddRect(const CGRect& r) {
    cairo_rectangle(mCairo, r.origin.x, r.origin.y, r.size.width, r.size.height);
}

void CGContext::ClosePath() {
    if (cairo_has_current_point(mCairo))
        cairo_close_path(mCairo);
}

bool CGContext::IsPathEmpty() const { return !cairo_has_current_point(mCairo); }

void CGContext::FillPath() {
    // The path is used where it stands, which saves copying it. Either way it is gone after the
    // fill, as cairo_fill consumes it.
    if (PaintsInPlace()) {
        PaintCurrentPath(mState.fill, false);
        return;
    }
    // The path is taken out of the context, because Render uses the context's path for its own
    // clipping and the drawing appends this copy again.
    cairo_path_t* path = cairo_copy_path(mCairo);
    cairo_new_path(mCairo);
    PaintPath(path, mState.fill, false);
    cairo_path_destroy(path);
}

void CGContext::StrokePath() {
    if (PaintsInPlace()) {
        PaintCurrentPath(mState.stroke, true);
        return;
    }
    cairo_path_t* path = cairo_copy_path(mCairo);
    cairo_new_path(mCairo);
    PaintPath(path, mState.stroke, true);
    cairo_path_destroy(path);
}

// Narrows the existing clip and uses up the path. Only restoring an earlier state widens the clip
// again.
void CGContext::Clip() { cairo_clip(mCairo); }

void CGContext::FillRect(const CGRect& r) {
    // Starts a new path, so one under construction is lost, unlike in ClipToRect and ClearRect,
    // which put it back.
    BeginPath();
    AddRect(r);
    FillPath();
}

void CGContext::StrokeRect(const CGRect& r) {
    BeginPath();
    AddRect(r);
    StrokePath();
}

void CGContext::ClipToRect(const CGRect& r) {
    // cairo_clip uses up the current path, so the caller's is set aside and appended again.
    cairo_path_t* path = cairo_copy_path(mCairo);
    cairo_new_path(mCairo);
    AddRect(r);
    cairo_clip(mCairo);
    cairo_append_path(mCairo, path);
    cairo_path_destroy(path);
}

void CGContext::ClearRect(const CGRect& r) {
    cairo_path_t* path = cairo_copy_path(mCairo);
    cairo_new_path(mCairo);
    // The save keeps the CLEAR operator from staying on for later drawing. The pixels become
    // transparent, within the present clip.
    cairo_save(mCairo);
    AddRect(r);
    cairo_set_operator(mCairo, CAIRO_OPERATOR_CLEAR);
    cairo_fill(mCairo);
    cairo_restore(mCairo);
    cairo_append_path(mCairo, path);
    cairo_path_destroy(path);
}

void CGContext::DrawImage(const CGRect& given, const CGImage* image) {
    DrawPixels(given, image ? &image->Pixels() : nullptr);
}

void CGContext::DrawLayer(const CGRect& r, const CGLayer* layer) {
    // Reads the layer's canvas directly, without the copy that an image would make.
    DrawPixels(r, layer && layer->GetContext() ? &layer->GetContext()->GetCanvas() : nullptr);
}

void CGContext::DrawPixels(const CGRect& given, const toolbox::Canvas* pixels) {
    CGRect r = given;
    // A negative size names the same area from the opposite edge: x = 10 with width -4 becomes x =
    // 6 with width 4. The image is not mirrored.
    if (r.size.width < 0) {
        r.origin.x += r.size.width;
        r.size.width = -r.size.width;
    }
    if (r.size.height < 0) {
        r.origin.y += r.size.height;
        r.size.height = -r.size.height;
    }
    if (!pixels || pixels->Width() <= 0 || pixels->Height() <= 0 || r.size.width == 0 ||
        r.size.height == 0)
        return;
    Render([&](cairo_t* cr) {
        cairo_save(cr);
        // cairo_paint fills the whole clip, so the clip is what holds the image to its rectangle.
        cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
        cairo_clip(cr);
        // Image rows run downwards and user y upwards, so the origin goes to the rectangle's top
        // edge and y is flipped. An image 20 rows high in a height of 10 is scaled by -0.5, which
        // puts its last row at the bottom.
        cairo_translate(cr, r.origin.x, r.origin.y + r.size.height);
        cairo_scale(cr, r.size.width / pixels->Width(), -r.size.height / pixels->Height());
        cairo_set_source_surface(cr, pixels->Surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
    });
}

void CGContext::DrawShading(const CGShading* shading) {
    if (!shading)
        return;
    const CGPoint a = shading->Start(), b = shading->End();
    cairo_pattern_t* pattern = shading->GetKind() == CGShading::Kind::Axial
                                   ? cairo_pattern_create_linear(a.x, a.y, b.x, b.y)
                                   : cairo_pattern_create_radial(a.x, a.y, shading->StartRadius(),
                                                                 b.x, b.y, shading->EndRadius());
    // The function sampled at as many points as an 8-bit channel has values; of those, the
    // ramp keeps only the stops it needs (the two ends of a plain blend of two colours).
    constexpr int kStops = 256;
    std::vector<Sample> samples(kStops, Sample{0, 0, 0, 0});
    for (int i = 0; i < kStops; ++i) {
        // Divided by 255, not 256, so that the first sample falls on 0 and the last on 1, the ends
        // of the ramp. The stops below use the same fraction and so keep their places.
        const CGFloat t = CGFloat(i) / (kStops - 1);
        shading->Function().Evaluate(&t, samples[std::size_t(i)].data());
    }
    const std::vector<bool> needed = NeededStops(samples);
    for (int i = 0; i < kStops; ++i) {
        if (!needed[std::size_t(i)])
            continue;
        const Sample& c = samples[std::size_t(i)];
        cairo_pattern_add_color_stop_rgba(pattern, CGFloat(i) / (kStops - 1), c[0], c[1], c[2],
                                          c[3]);
    }
    // Cairo extends both ends alike: a shading extended at either end is drawn extended at
    // both.
    cairo_pattern_set_extend(pattern, shading->ExtendsStart() || shading->ExtendsEnd()
                                          ? CAIRO_EXTEND_PAD
                                          : CAIRO_EXTEND_NONE);
    // No path bounds the shading: it covers the whole clip, so callers clip to the shape they want
    // filled.
    Render([&](cairo_t* cr) {
        cairo_set_source(cr, pattern);
        cairo_paint(cr);
    });
    cairo_pattern_destroy(pattern);
}

CGImage* CGContext::CreateImage() const {
    // Only bitmap contexts give images. The pixels are copied, and the caller owns the result.
    if (!mBitmap)
        return nullptr;
    cairo_surface_flush(mCanvas->Surface());
    return new CGImage(*mCanvas);
}

void CGContext::PaintPath(const cairo_path_t* path, const CGFloat rgba[4], bool stroked) {
    // One fill or one stroke covers each pixel once, so drawing it at the alpha over what is
    // there comes to the same as compositing it alone and painting that at the alpha; only a
    // shadow, which needs the drawing's coverage, or a blend mode that also touches what the
    // path leaves uncovered, needs the group.
    if (!PaintsInPlace()) {
        Render(
            [&](cairo_t* cr) {
                cairo_append_path(cr, path);
                cairo_set_source_rgba(cr, rgba[0], rgba[1], rgba[2], rgba[3]);
                stroked ? cairo_stroke(cr) : cairo_fill(cr);
            },
            path, stroked);
        return;
    }
    // The context's path must be empty here, or its remains would be painted too; the callers
    // clear it after copying.
    cairo_append_path(mCairo, path);
    PaintCurrentPath(rgba, stroked);
}

bool CGContext::PaintsInPlace() const {
    return !(mState.shadow.rgba[3] > 0) && mState.blend == kCGBlendModeNormal;
}

void CGContext::PaintCurrentPath(const CGFloat rgba[4], bool stroked) {
    // Set each time, since Render leaves the operator of its last blend mode in the context.
    cairo_set_operator(mCairo, CAIRO_OPERATOR_OVER);
    if (mState.alpha >= 1) {
        cairo_set_source_rgba(mCairo, rgba[0], rgba[1], rgba[2], rgba[3]);
    } else {
        // The colour as the group would hold it, 8 bits a channel, premultiplied, and then
        // weighed by the alpha in 8 bits as painting the group does: so that wherever the path
        // covers a pixel wholly it comes out as it did through the group.
        const int alpha = Channel8(mState.alpha);
        // With mState.alpha 0.5 and an opaque colour, alpha is 128 and a is 128. A red of 1
        // becomes 128 and, divided by a, 1 again; a red of 0.5 becomes 64 and so 0.5.
        const int a = Mul8(Channel8(rgba[3]), alpha);
        double c[3] = {0, 0, 0};
        // Dividing by a undoes the premultiplying, which cairo does again itself. At a = 0 the
        // colour does not show and the division is skipped.
        for (int i = 0; i < 3 && a > 0; ++i)
            c[i] = double(Mul8(Channel8(double(rgba[i]) * double(rgba[3])), alpha)) / a;
        cairo_set_source_rgba(mCairo, c[0], c[1], c[2], a / 255.0);
    }
    stroked ? cairo_stroke(mCairo) : cairo_fill(mCairo);
}

void CGContext::Render(const std::function<void(cairo_t*)>& draw) { Render(draw, nullptr, false); }

void CGContext::Render(const std::function<void(cairo_t*)>& draw, const cairo_path_t* within,
                       bool stroked) {
    const bool shadow = mState.shadow.rgba[3] > 0;
    cairo_set_operator(mCairo, Operator(mState.blend));
    // With full alpha and no shadow nothing has to be treated as a whole, so the drawing goes
    // straight to the canvas under the blend operator.
    if (mState.alpha >= 1 && !shadow) {
        draw(mCairo);
        return;
    }
    // The group is made the size of the clip: narrowed to what the path covers (and a pixel
    // more for its smoothed edge), one small drawing does not composite the whole surface.
    cairo_save(mCairo);
    if (within) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cairo_new_path(mCairo);
        cairo_append_path(mCairo, within);
        // A stroke reaches beyond its path by the line width and the miters, so its extents are
        // measured as a stroke.
        if (stroked)
            cairo_stroke_extents(mCairo, &x1, &y1, &x2, &y2);
        else
            cairo_fill_extents(mCairo, &x1, &y1, &x2, &y2);
        cairo_new_path(mCairo);
        cairo_rectangle(mCairo, x1 - 1, y1 - 1, x2 - x1 + 2, y2 - y1 + 2);
        cairo_clip(mCairo);
    }
    cairo_push_group(mCairo);
    // Inside the group the parts are laid over each other normally; the blend mode applies once,
    // when the finished group is painted. Popping the group undoes this setting.
    cairo_set_operator(mCairo, CAIRO_OPERATOR_OVER);
    draw(mCairo);
    cairo_pattern_t* group = cairo_pop_group(mCairo);
    // The shadow falls outside what the path covers.
    cairo_restore(mCairo);
    cairo_set_operator(mCairo, Operator(mState.blend));
    // The shadow goes first, so that the drawing covers it.
    if (shadow)
        PaintShadow(mCairo, group);
    cairo_set_source(mCairo, group);
    cairo_paint_with_alpha(mCairo, mState.alpha);
    cairo_pattern_destroy(group);
    // The context keeps a reference to its source, so a plain colour is put in its place to let
    // the group's surface go.
    cairo_set_source_rgb(mCairo, 0, 0, 0);
}

// The group's coverage, blurred, in the shadow colour at the shadow offset.
void CGContext::PaintShadow(cairo_t* cr, void* groupPattern) {
    auto* group = static_cast<cairo_pattern_t*>(groupPattern);
    cairo_surface_t* surface = nullptr;
    if (cairo_pattern_get_surface(group, &surface) != CAIRO_STATUS_SUCCESS)
        return;
    cairo_surface_t* image = cairo_surface_map_to_image(surface, nullptr);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    // The box radius is half the blur, rounded up: a blur of 5 gives 3.
    const int r = int(std::ceil(mState.shadow.blur / 2));
    std::vector<unsigned char> coverage(std::size_t(w) * std::size_t(h));
    const unsigned char* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < h; ++y) {
        // Pixels are 32-bit words with alpha in the top byte. Alpha alone makes the shadow, so
        // drawings of one shape in different colours share a cached mask.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < w; ++x)
            coverage[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                static_cast<unsigned char>(row[x] >> 24);
    }
    // The coverage is a copy by now. The mapping has to end before the group's surface is used
    // again, as it is when the caller paints it.
    cairo_surface_unmap_image(surface, image);
    // One cache a thread, shared by all its contexts, so no lock is needed.
    thread_local ShadowMasks recent;
    cairo_surface_t* mask = recent.Find(w, h, r, coverage);
    if (!mask) {
        // The mask is made before the coverage is moved into the cache. Found or new, this
        // function holds one reference to it and drops it at the end.
        mask = BlurredMask(coverage, w, h, r);
        recent.Keep(w, h, r, std::move(coverage), mask);
    }

    double ox = 0, oy = 0;
    // The group covers just the clip, and its device offset tells where: one whose corner is at
    // device (40, 30) has the offset (-40, -30).
    cairo_surface_get_device_offset(surface, &ox, &oy);
    const Shadow& s = mState.shadow;
    cairo_save(cr);
    // The shadow is placed in device pixels, so the current scale changes neither its offset nor
    // its blur.
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, s.rgba[0], s.rgba[1], s.rgba[2], s.rgba[3] * mState.alpha);
    // Steps back over the mask's margin and turns the offset's y round, as device y grows
    // downwards. For the group at (40, 30) with r = 2 and an offset of (3, -4), the mask goes to
    // (37, 28).
    cairo_mask_surface(cr, mask, -ox - 3 * r + s.offset.width, -oy - 3 * r - s.offset.height);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

CGLayer::CGLayer(int width, int height)
    : mSize{CGFloat(std::max(width, 1)), CGFloat(std::max(height, 1))},
      mCanvas(std::make_shared<Canvas>(width, height)), mContext(CGContext::Create(mCanvas, true)) {
}

CGLayer::~CGLayer() { CGContextRelease(mContext); }

// Empties the layer without allocating its canvas again. The context is replaced, because the old
// one still has its matrix, clip and colours, so a pointer got from GetContext earlier must be
// fetched anew.
void CGLayer::Reset() {
    cairo_surface_t* surface = mCanvas->Surface();
    cairo_surface_flush(surface);
    // Cairo gives null for a surface in error, and then there is nothing to clear.
    if (unsigned char* data = cairo_image_surface_get_data(surface))
        std::memset(data, 0,
                    std::size_t(cairo_image_surface_get_stride(surface)) *
                        std::size_t(cairo_image_surface_get_height(surface)));
    cairo_surface_mark_dirty(surface);
    CGContextRelease(mContext);
    mContext = CGContext::Create(mCanvas, true);
}
