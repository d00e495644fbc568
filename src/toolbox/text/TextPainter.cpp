/*
 * Paints a span of laid-out lines in passes, each over the earlier ones. Paint turns the lines
 * into a text range [from, to), cuts each run or selection to it, and shifts the layout's
 * rectangles by the request's left and top. Antialiasing is off except for the glyphs. DrawObject
 * serves the objects that the request's own painter is absent for or declines. UseDownwardSpace is
 * a separate step that sets up the context's matrix.
 */
#include "toolbox/text/TextPainter.h"

#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/PictureImage.h"

#include <cairo.h>

#include <algorithm>

namespace toolbox::text {

namespace {

constexpr double kSelection[3] = {0.71, 0.84, 1.0};

void SetColor(cairo_t* cr, const RGBColor& c) {
    cairo_set_source_rgb(cr, c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0);
}

// Only adds to the current path; the caller fills it, which also clears it for the next pass.
void AddRects(cairo_t* cr, const std::vector<LongRect>& rects, double left, double top) {
    for (const LongRect& r : rects)
        cairo_rectangle(cr, left + r.left, top + r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

// Replaces the whole matrix: the origin is kept, but any scale or rotation is dropped. With a
// canvas height of 400 and an origin 100 above the foot, the new origin is 300 below the top.
void TextPainter::UseDownwardSpace(cairo_t* cr, int canvasHeight) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_matrix_t down;
    cairo_matrix_init(&down, 1, 0, 0, 1, m.x0, canvasHeight - m.y0);
    cairo_set_matrix(cr, &down);
}

void TextPainter::DrawObject(cairo_t* cr, const EmbeddedObject& object, double left, double top,
                             double width, double height) {
    cairo_save(cr);
    cairo_surface_t* image =
        object.type == FourCC("PICT")
            ? DecodePictureImage(reinterpret_cast<const unsigned char*>(object.data.data()),
                                 object.data.size())
            : nullptr;
    // The image is null for types other than PICT and for pictures that do not decode; both get
    // the grey frame.
    if (image != nullptr) {
        PaintScaled(cr, image, left, top, width, height);
        cairo_surface_destroy(image);
    } else {
        cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
        cairo_set_line_width(cr, 1);
        // A stroke straddles its path, so the half-unit inset keeps a 1-wide line inside the
        // frame: a width of 20 runs from 0.5 to 19.5 and inks 0 to 20. The max keeps frames
        // narrower than 1 from going negative.
        cairo_rectangle(cr, left + 0.5, top + 0.5, std::max(0.0, width - 1),
                        std::max(0.0, height - 1));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void TextPainter::Paint(cairo_t* cr, const Layout& layout, const TextModel& model,
                        const PaintRequest& rq) {
    // The last line is looked up as endLine - 1, so an empty span has to leave first.
    if (rq.endLine <= rq.firstLine)
        return;
    const SInt32 from = layout.LineAt(rq.firstLine).start;
    const SInt32 to = layout.LineAt(rq.endLine - 1).end;
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);

    // Background colours of the runs.
    const auto& styles = model.Styles();
    for (std::size_t r = styles.IndexAt(from); r < styles.Count() && styles[r].start < to; ++r) {
        const CharStyle& s = styles[r].value;
        if (!s.hasBackground)
            continue;
        // Runs store only their start; one ends where the next begins, and the last at the text's
        // end.
        const SInt32 end = r + 1 < styles.Count() ? styles[r + 1].start : model.Length();
        SetColor(cr, s.background);
        AddRects(cr, layout.RangeRects(std::max(from, styles[r].start), std::min(to, end)), rq.left,
                 rq.top);
        cairo_fill(cr);
    }
    // The decoration layer's backgrounds.
    auto forHilite = [&](SInt16 kind, auto draw) {
        if (rq.hilite == nullptr)
            return;
        const auto& runs = *rq.hilite;
        for (std::size_t r = runs.IndexAt(from); r < runs.Count() && runs[r].start < to; ++r) {
            // Each call draws one kind, so the same list can serve a pass beneath the glyphs and
            // another above them.
            if (runs[r].value != kind)
                continue;
            const SInt32 end = r + 1 < runs.Count() ? runs[r + 1].start : model.Length();
            draw(layout.RangeRects(std::max(from, runs[r].start), std::min(to, end)));
        }
    };
    forHilite(kHiliteMarked, [&](const std::vector<LongRect>& rects) {
        cairo_set_source_rgb(cr, 1.0, 1.0, 0.8);
        AddRects(cr, rects, rq.left, rq.top);
        cairo_fill(cr);
    });
    // The selection.
    if (rq.selection != PaintRequest::Selection::None && rq.selEnd > rq.selStart) {
        const auto rects = layout.RangeRects(std::max(from, rq.selStart), std::min(to, rq.selEnd));
        cairo_set_source_rgb(cr, kSelection[0], kSelection[1], kSelection[2]);
        if (rq.selection == PaintRequest::Selection::Filled) {
            AddRects(cr, rects, rq.left, rq.top);
            cairo_fill(cr);
        } else {
            cairo_set_line_width(cr, 1);
            // Inset by half a unit and shortened by 1, so the outline stays within the area a
            // filled selection would cover.
            for (const LongRect& r : rects)
                cairo_rectangle(cr, rq.left + r.left + 0.5, rq.top + r.top + 0.5,
                                r.right - r.left - 1, r.bottom - r.top - 1);
            cairo_stroke(cr);
        }
    }
    // The glyphs, in their runs' colours.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    for (SInt32 i = rq.firstLine; i < rq.endLine; ++i) {
        // Set again for each line, so a colour left by one line does not carry into the next.
        cairo_set_source_rgb(cr, 0, 0, 0);
        layout.DrawLine(cr, i, rq.left, rq.top);
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The objects.
    for (auto it = model.FirstObjectFrom(from); it != model.Objects().end() && it->position < to;
         ++it) {
        const LongRect f = layout.ObjectFrame(it->position, it->object);
        // The fields run top, left, bottom, right. The casts cut fractions, so the callback gets
        // whole coordinates, while DrawObject below keeps the exact ones.
        const LongRect placed{SInt32(rq.top + f.top), SInt32(rq.left + f.left),
                              SInt32(rq.top + f.bottom), SInt32(rq.left + f.right)};
        // Both the pointer and the function it points to may be empty. An answer of true means the
        // object is already drawn.
        if (rq.objects && *rq.objects && (*rq.objects)(cr, it->position, it->object, placed))
            continue;
        DrawObject(cr, it->object, rq.left + f.left, rq.top + f.top, f.right - f.left,
                   f.bottom - f.top);
    }
    // Spelling marks go over the glyphs.
    forHilite(kHiliteSpelling, [&](const std::vector<LongRect>& rects) {
        const double dash[] = {2, 2};
        cairo_set_source_rgb(cr, 1, 0, 0);
        cairo_set_line_width(cr, 1);
        cairo_set_dash(cr, dash, 2, 0);
        for (const LongRect& r : rects) {
            // At 1.5 above the bottom, a 1-wide line covers the band from 2 to 1 above it.
            cairo_move_to(cr, rq.left + r.left, rq.top + r.bottom - 1.5);
            cairo_line_to(cr, rq.left + r.right, rq.top + r.bottom - 1.5);
        }
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    });
    auto caretAt = [&](SInt32 offset, bool following) {
        // An offset at a line wrap belongs to two rows, and following picks the later one. If the
        // drawn lines end at 20 and more text follows, a following caret at 20 belongs to the next
        // row and is skipped, while an upstream one is drawn at the end of the last row.
        if (offset < from || offset > to || (offset == to && following && to != model.Length()))
            return;
        SInt32 x = 0, top = 0, height = 0;
        layout.PointOf(offset, following, x, top, height);
        cairo_set_source_rgba(cr, rq.caretColor[0], rq.caretColor[1], rq.caretColor[2],
                              rq.caretColor[3]);
        cairo_rectangle(cr, rq.left + x, rq.top + top, 1, height);
        cairo_fill(cr);
    };
    if (rq.caret && rq.selStart == rq.selEnd)
        caretAt(rq.selStart, !rq.caretUpstream);
    // Drawn whatever the selection is, unlike the caret above.
    if (rq.dropCaret >= 0)
        caretAt(rq.dropCaret, true);
    cairo_restore(cr);
}

} // namespace toolbox::text
