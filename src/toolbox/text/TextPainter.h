#pragma once
// Draws laid-out text into a cairo context: background colours, the decoration layer, the
// selection, the glyphs, the objects and the caret, each beneath the next.

#include "toolbox/text/Layout.h"

#include <functional>

namespace toolbox::text {

// The decorations the input method and the spelling checker draw.
constexpr SInt16 kHiliteSpelling = 29303; // a red dashed underline
constexpr SInt16 kHiliteMarked = 25708;   // a pale yellow background

// Draws an object at a text offset in its frame in place of the painter; false leaves the
// object to the painter.
using ObjectPainter =
    std::function<bool(cairo_t* cr, SInt32 offset, const EmbeddedObject& object,
                       const LongRect& frame)>;

struct PaintRequest {
    double left = 0; // where the text's top left lands in the context
    double top = 0;
    SInt32 firstLine = 0; // the lines drawn, [firstLine, endLine)
    SInt32 endLine = 0;
    const RunList<SInt16>* hilite = nullptr;
    enum class Selection { None, Filled, Outlined } selection = Selection::None;
    SInt32 selStart = 0;
    SInt32 selEnd = 0;
    bool caret = false;         // drawn at selStart when the selection is empty
    bool caretUpstream = false; // where a line wraps, at the end of the row before
    double caretColor[4] = {0, 0, 0, 1};
    SInt32 dropCaret = -1; // where a drag would drop; -1 none
    const ObjectPainter* objects = nullptr;
};

class TextPainter {
public:
    static void Paint(cairo_t* cr, const Layout& layout, const TextModel& model,
                      const PaintRequest& request);
    // Turns a Quartz context's base space (upwards from the canvas's foot) to run downwards
    // from the canvas's top, keeping its origin, as a port's local coordinates do.
    static void UseDownwardSpace(cairo_t* cr, int canvasHeight);
    // An object in its frame: a picture's image, else a framed placeholder.
    static void DrawObject(cairo_t* cr, const EmbeddedObject& object, double left, double top,
                           double width, double height);
};

} // namespace toolbox::text
