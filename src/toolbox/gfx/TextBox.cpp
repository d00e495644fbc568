/*
 * Lays out a string in a box, draws it on a given context or else the current port, and then sets
 * the box to the bounds of the text. Font and colour come from the first source present: the
 * style, the context, the port, or a plain default in black. One function places the lines for
 * both drawing and measuring, so the returned bounds match what was drawn. With neither a context
 * nor a port the text is still measured.
 */
#include "toolbox/gfx/TextBox.h"

#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/TextLayout.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// An empty family in the catalog's answer becomes the system family, and a size of zero or less
// becomes 12.
toolbox::FontSpec FaceSpec(const std::string& postScriptName, double size) {
    const toolbox::FaceRequest face =
        toolbox::FontCatalog::Get().FaceForPostScriptName(postScriptName);
    return toolbox::FontSpec{face.family.empty() ? toolbox::FontCatalog::kSystemFamily
                                                 : face.family,
                             size > 0 ? size : 12, face.weight, face.italic, false};
}

// Clamps before narrowing, so 40000 becomes 32767 instead of wrapping to a negative coordinate.
SInt16 Edge(double v) { return SInt16(std::clamp(v, -32768.0, 32767.0)); }

} // namespace

OSStatus TXNDrawCFStringTextBox(CFStringRef text, Rect* box, ATSUStyle style,
                                const TXNTextBoxOptionsData* options) {
    if (!text || !box)
        return paramErr;
    const UInt32 tags = options ? options->optionTags : 0;
    CGContext* cg = (tags & kTXNUseCGContextRefMask) && options
                        ? static_cast<CGContext*>(options->options)
                        : nullptr;
    // Asking for a context without supplying one fails here, before the box is touched, and does
    // not fall back to the port.
    if ((tags & kTXNUseCGContextRefMask) && !cg)
        return paramErr;
    GrafPtr port = GetQDPort();

    toolbox::FontSpec font;
    CGFloat colour[4] = {0, 0, 0, 1};
    if (style) {
        font = FaceSpec(style->postScriptName, style->size);
        // Bold only raises the weight: a 400 face becomes 700, while a 900 face stays at 900.
        if (style->bold)
            font.weight = std::max(font.weight, 700);
        font.italic = font.italic || style->italic;
        font.strike = style->strike;
        font.leading = std::max(style->leading, 0.0);
        const CGFloat c[4] = {style->color.red, style->color.green, style->color.blue,
                              style->color.alpha};
        std::copy(c, c + 4, colour);
    } else if (cg) {
        font = FaceSpec(cg->SelectedFont(), cg->SelectedFontSize());
        std::copy(cg->FillColor(), cg->FillColor() + 4, colour);
    } else if (port) {
        font = toolbox::PortFontSpec(*port);
        const RGBColor& c = port->foreColor;
        const CGFloat fore[4] = {c.red / 65535.0f, c.green / 65535.0f, c.blue / 65535.0f, 1};
        std::copy(fore, fore + 4, colour);
    } else {
        font = FaceSpec({}, 12);
    }

    // Converts fixed point to a fraction: 0x20000000 over kFract1 is 0.5, which centres the lines.
    const double flushness =
        (tags & kTXNSetFlushnessMask) && options ? double(options->flushness) / kFract1 : 0.0;
    // A width of 0 tells TextBlock not to wrap, so a box with no width is raised to 1 when
    // wrapping is wanted.
    const double width = box->right - box->left;
    const std::shared_ptr<const toolbox::TextBlock> laid =
        toolbox::TextBlock::Shared(font, toolbox::CFStringToUTF8(text),
                                   (tags & kTXNDontWrapTextMask) ? 0 : std::max(width, 1.0));
    const toolbox::TextBlock& block = *laid;
    const int lines = block.LineCount();
    // Shares out the space left over on a line: in a box 100 wide, a line of 60 at flushness 0.5
    // starts 20 from the left. It reads the box's left edge at each call.
    auto lineX = [&](int i) { return box->left + (width - block.LineWidth(i)) * flushness; };

    auto draw = [&](cairo_t* cr) {
        cairo_set_source_rgba(cr, colour[0], colour[1], colour[2], colour[3]);
        for (int i = 0; i < lines; ++i)
            block.DrawLine(cr, i, lineX(i), box->top + block.LineBaseline(i), true);
    };
    if (cg) {
        if (cg->TextDrawingMode() != kCGTextInvisible && lines > 0) {
            // The box's y grows down from the top of the canvas, in the upward space.
            cg->SaveGState();
            // Together with the flip below this maps y to the canvas height minus y, so a box top
            // of 10 on a canvas 200 high lands at 190 and glyphs stand upright.
            cg->TranslateCTM(0, CGFloat(cg->GetCanvas().Height()));
            cg->ScaleCTM(1, -1);
            cg->Render(draw);
            cg->RestoreGState();
        }
    } else if (port && lines > 0) {
        toolbox::DrawOnPort(*port, draw);
    }

    // The box becomes the bounds of the laid-out text.
    double left = box->right, right = box->left;
    // Must finish before the box is written, because lineX still depends on its original left
    // edge.
    for (int i = 0; i < lines; ++i) {
        left = std::min(left, lineX(i));
        right = std::max(right, lineX(i) + block.LineWidth(i));
    }
    if (lines > 0) {
        box->left = Edge(std::floor(left));
        box->right = Edge(std::ceil(right));
    } else {
        box->right = box->left;
    }
    // Without lines the height is 0, so the box collapses to a point at its top left corner.
    box->bottom = Edge(box->top + std::ceil(block.Height()));
    return noErr;
}
