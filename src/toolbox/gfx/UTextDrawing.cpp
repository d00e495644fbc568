/*
 * Places text in a rectangle on the current port by two routes. Wrapped text and UTF-8 lines are
 * laid out as a shared TextBlock and painted through cairo under a clip to the rectangle.
 * Length-prefixed text is measured and drawn with QuickDraw's own calls, with no clip set here.
 * Both routes take the ascent from GetFontInfo, so the port's font must be set before the call.
 */
#include "toolbox/gfx/UTextDrawing.h"

#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/MacRomanText.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/TextLayout.h"

#include <cairo.h>

#include <memory>
#include <string_view>

void UTextDrawing::DrawWithJustification(const char* text, SInt32 length, const Rect& rect,
                                         SInt16 justification, bool firstLeading) {
    GrafPtr port = GetQDPort();
    // A negative length has to stop here: cast to size_t below, it would become a huge count.
    if (!port || !text || length <= 0 || EmptyRect(&rect))
        return;
    const std::string utf8 = toolbox::MacRomanToUTF8(std::string_view(text, std::size_t(length)));
    const toolbox::FontSpec font = toolbox::PortFontSpec(*port);
    FontInfo info;
    GetFontInfo(&info);
    const int lineHeight = info.ascent + info.descent + info.leading;
    const double width = rect.right - rect.left;
    const std::shared_ptr<const toolbox::TextBlock> laid =
        toolbox::TextBlock::Shared(font, utf8, width);
    const toolbox::TextBlock& block = *laid;
    const bool smooth = (port->textFlags & kQDUseCGTextRendering) != 0;
    StClipRgnState clip(rect);
    toolbox::DrawOnPort(*port, [&](cairo_t* cr) {
        const RGBColor& c = port->foreColor;
        cairo_set_source_rgb(cr, c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0);
        // With top 10, ascent 12, descent 3 and leading 1, the baselines are 23, 39 and so on. A
        // bottom of 40 lets the second line be drawn, a bottom of 38 does not.
        int baseline = rect.top + info.ascent + (firstLeading ? info.leading : 0);
        const int lines = block.LineCount();
        for (int i = 0; i < lines && baseline <= rect.bottom; ++i, baseline += lineHeight) {
            const double free = width - block.LineWidth(i);
            double x = rect.left;
            if (justification == teFlushRight)
                x += free;
            else if (justification != teFlushDefault && justification != teFlushLeft)
                x += free / 2;
            block.DrawLine(cr, i, x, baseline, smooth);
        }
    });
}

void UTextDrawing::DrawUTF8Line(const std::string& utf8, const Rect& rect, SInt16 justification) {
    GrafPtr port = GetQDPort();
    if (!port || utf8.empty() || EmptyRect(&rect))
        return;
    const toolbox::FontSpec font = toolbox::PortFontSpec(*port);
    FontInfo info;
    GetFontInfo(&info);
    const std::shared_ptr<const toolbox::TextBlock> laid =
        toolbox::TextBlock::Shared(font, utf8, 0);
    const toolbox::TextBlock& block = *laid;
    if (block.LineCount() == 0)
        return;
    const bool smooth = (port->textFlags & kQDUseCGTextRendering) != 0;
    StClipRgnState clip(rect);
    toolbox::DrawOnPort(*port, [&](cairo_t* cr) {
        const RGBColor& c = port->foreColor;
        cairo_set_source_rgb(cr, c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0);
        // Negative for a line wider than the rectangle: flush right then shows its end and
        // centring its middle.
        const double free = (rect.right - rect.left) - block.LineWidth(0);
        double x = rect.left;
        if (justification == teFlushRight)
            x += free;
        else if (justification == teCenter)
            x += free / 2;
        block.DrawLine(cr, 0, x, rect.top + info.ascent, smooth);
    });
}

void UTextDrawing::DrawTruncatedWithJust(const unsigned char* text, const Rect& rect,
                                         SInt16 justification) {
    if (!text || !GetQDPort())
        return;
    const SInt16 length = text[0];
    const SInt16 width = TextWidth(text + 1, 0, length);
    const SInt16 room = SInt16(rect.right - rect.left);
    FontInfo info;
    GetFontInfo(&info);
    int x = rect.left;
    // From left 10 to right 110, a text 40 wide starts at 40 when centred and at 70 when flush
    // right.
    if (width < room) {
        if (justification == teFlushRight)
            x = rect.right - width;
        else if (justification == teCenter)
            x = rect.left + (room - width) / 2;
    }
    MoveTo(SInt16(x), SInt16(rect.top + info.ascent));
    DrawText(text + 1, 0, length);
}
