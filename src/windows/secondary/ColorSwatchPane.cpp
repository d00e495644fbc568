/*
 * Draws a row of swatches for one named colour and starts a drag from the one pressed. The swatch
 * index ties everything together: it picks the prefix that completes the colour's name, the name
 * finds the colour in the document's table, and GetSwatchRect gives the place used for drawing,
 * hit testing and dragging. Without a name or a document the pane draws an empty box and ignores
 * clicks.
 */
#include "windows/secondary/ColorSwatchPane.h"

#include "document/Colors.h"
#include "hypertext/Hypertext.h"
#include "map/pane/SEvent.h"
#include "platform/ContextualMenu.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "windows/secondary/ColorDragTask.h"

#include <array>

namespace {

// The order is the order on screen, and the trailing blank parts the prefix from the name. The
// empty entry must stay at kPlainSwatch.
constexpr std::array<const char*, ColorSwatchPane::kSwatches> kPrefixes = {
    "darkest ", "darker ",   "dark ",   "",        "light ",
    "lighter ", "lightest ", "warmer ", "cooler ", "muted "};

constexpr int kPlainSwatch = 3;

void PaintIn(const Rect& r, const RGBColor& colour) {
    RGBForeColor(&colour);
    PaintRect(&r);
}

} // namespace

ColorSwatchPane::ColorSwatchPane(PaneIDT paneID, Rect frame) : LPane(paneID, frame) {}

ColorSwatchPane::ColorSwatchPane(const toolbox::PaneResource& resource)
    : ColorSwatchPane(resource.paneID, resource.frame) {
    if (!resource.visible)
        Hide();
}

ColorSwatchPane::~ColorSwatchPane() = default;

void ColorSwatchPane::RegisterClass() {
    toolbox::PaneRegistry::Get().RegisterPane(class_ID,
                                              [](const toolbox::PaneResource& r, LCommander*) {
                                                  return std::make_unique<ColorSwatchPane>(r);
                                              });
}

void ColorSwatchPane::For(const std::string& name, Hypertext* document) {
    mName = name;
    // Only the pointer is kept, so the document must outlive its use here or be replaced by
    // another call.
    mDocument = document;
    Refresh();
}

bool ColorSwatchPane::HasValue() const { return mDocument != nullptr && !mName.empty(); }

std::string ColorSwatchPane::GetPrefix(int i) const {
    // An index out of range gives no prefix, so GetColorName then returns the plain name.
    return i >= 0 && i < kSwatches ? kPrefixes[std::size_t(i)] : "";
}

std::string ColorSwatchPane::GetColorName(int i) const { return GetPrefix(i) + mName; }

PColor ColorSwatchPane::GetColor(int i) const {
    const Colors* colours = mDocument ? mDocument->GetColorTable() : nullptr;
    return colours ? colours->Get(GetColorName(i)) : PColor::Gray(2);
}

SRect ColorSwatchPane::GetSwatchRect(int i) const {
    // Measured from the frame as it is now, so that a press before the first drawing or
    // after a resize finds the swatch the user sees.
    Rect frame;
    CalcLocalFrameRect(frame);
    // In a pane 224 wide the size is 20: swatch 0 starts at 3, swatch 1 at 26, and swatch 9 runs
    // from 210 to 230, past the edge.
    const int size = SwatchSize(frame.right - frame.left);
    const int left = frame.left + (i + 1) * kGap + i * size;
    // Centred vertically: height 30 with size 20 leaves 5 above. A pane lower than the swatch
    // starts it at the top edge.
    const int spare = (frame.bottom - frame.top) - size;
    const int top = frame.top + (spare < 0 ? 0 : spare / 2);
    return SRect(left, top, left + size, top + size);
}

int ColorSwatchPane::FindSwatch(Point where) const {
    for (int i = 0; i < kSwatches; ++i) {
        const Rect r = *GetSwatchRect(i).GetMacRect();
        if (PtInRect(where, &r))
            return i;
    }
    return -1;
}

void ColorSwatchPane::DrawSelf() {
    Rect frame;
    CalcLocalFrameRect(frame);
    // Puts the port's colours back on leaving, by the early returns too.
    StColorState saved;
    const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
    PenNormal();
    FrameRect(&frame);
    Rect inside = frame;
    InsetRect(&inside, 1, 1);
    EraseRect(&inside);
    // The frame and white inside are already drawn, so a pane with nothing to show is still
    // cleared of its old swatches.
    if (!HasValue() || mDocument->GetColorTable() == nullptr)
        return;
    // Happens below a width of 34: at 33 the size is 9 / 10, which is 0. FindSwatch then finds
    // nothing, so such a pane offers no drag.
    if (SwatchSize(frame.right - frame.left) < 1) {
        PaintIn(inside, GetColor(kPlainSwatch).GetRGBColor());
        return;
    }
    // The swatches stand half on the light background and half on a dark band.
    Rect band = inside;
    band.top = SInt16(inside.top + (inside.bottom - inside.top) / 2);
    PaintIn(band, black);
    for (int i = 0; i < kSwatches; ++i) {
        Rect swatch;
        // The last swatches may pass the frame's right edge: they stop at the pane.
        if (SectRect(GetSwatchRect(i).GetMacRect(), &inside, &swatch))
            PaintIn(swatch, GetColor(i).GetRGBColor());
    }
}

void ColorSwatchPane::ClickSelf(const SMouseDownEvent& event) {
    if (!HasValue())
        return;
    const int i = FindSwatch(event.whereLocal);
    // The swatch is looked up first, so a press on a gap returns without waiting for the mouse to
    // move.
    if (i < 0 || !ContextualMenu::CheckMouseMoved(SEvent(event), kDragWait))
        return;
    // Makes this pane's port current, which the ColorDragTask constructor relies on to place the
    // swatch on the screen.
    FocusDraw();
    ColorDragTask drag(event.macEvent, GetColorName(i), GetColor(i),
                       *GetSwatchRect(i).GetMacRect());
    drag.DoDrag();
}
