/*
 * Draws outline rows and tells which part of a row lies under a point. The row is divided from
 * left to right, and each rectangle is built on the one before it: the check box sets where the
 * triangle starts, and the triangle where the title starts. The triangle is drawn, tracked and hit
 * through the same rectangle, so an override of it changes all three together. Tracking repaints a
 * widget while the mouse is held and answers whether it was released there, leaving any change to
 * the note to the caller.
 */
#include "map/render/OutlineDrawingPolicy.h"

#include "map/render/LayoutInfo.h"
#include "map/render/PressTrack.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/PNGImage.h"
#include "platform/SPoint.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

namespace {

constexpr int kLargestBox = 48;
constexpr int kWidgetGap = 4;
// A press more than this many title heights into the title drops inside the note.
constexpr int kInsideReach = 5;

} // namespace

PNGImage& OutlineDrawingPolicy::Arrow(bool expanded, bool pressed) {
    static PNGImage collapsedImage("arrowright.png");
    static PNGImage expandedImage("arrowdown.png");
    static PNGImage pressedImage("arrowtrans.png");
    // Pressed wins over expanded, so both kinds of row share one pressed image.
    if (pressed)
        return pressedImage;
    return expanded ? expandedImage : collapsedImage;
}

OutlineDrawingPolicy::OutlineDrawingPolicy() {
    // Decoded once, by the first policy, for all; an image not found yet is looked for again
    // when it is first drawn.
    static const bool loaded = [] {
        for (bool pressed : {false, true})
            for (bool expanded : {false, true})
                if (CGImage* image = Arrow(expanded, pressed).CreateImage())
                    CGImageRelease(image);
        return true;
    }();
    (void)loaded;
}

SRect OutlineDrawingPolicy::CheckboxRect(const LayoutInfo* info, const SRect& row) const {
    const int f = info ? info->titleFontSize : 0;
    // The empty box sits at the row's left edge and has no width, but WidgetRect still adds its
    // gap when the policy has check boxes. A null record counts as font size 0 and ends here too.
    if (f <= 7)
        return SRect(row.Left(), row.Top(), row.Left(), row.Top());
    const int side = std::min(f, kLargestBox);
    return SRect(row.Left(), row.Top(), row.Left() + side, row.Top() + side);
}

SRect OutlineDrawingPolicy::WidgetRect(const LayoutInfo* info, const SRect& row) const {
    int left = row.Left();
    if (HasCheckbox())
        left += CheckboxRect(info, row).Width() + kWidgetGap;
    // The side is rounded down to a multiple of 16 but never falls below 16. Text size 30 in a row
    // 40 high gives 34 and so 32; a row 10 high still gets 16, which reaches below the row.
    int side = std::min<int>(mTextSize + 4, row.Height());
    side = std::max(side / kWidgetStep * kWidgetStep, kWidgetStep);
    return SRect(left, row.Top(), left + side, row.Top() + side);
}

SRect OutlineDrawingPolicy::IconRect(const LayoutInfo*, const SRect&) const {
    // A rectangle without area, outside the usual coordinates, lets GetPart test for an icon
    // without asking whether there is one.
    return SRect(-1, -1, -1, -1);
}

SRect OutlineDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& row) const {
    const SRect widget = WidgetRect(info, row);
    return SRect(widget.Right() + kWidgetGap, row.Top() + 1, row.Right(), row.Bottom() - 1);
}

int OutlineDrawingPolicy::GetPart(const LayoutInfo* info, const SPoint& p) const {
    if (!info || !info->rect.PtInRect(p))
        return BackgroundPart();
    const SRect& row = info->rect;
    // The order of the tests decides where parts overlap: the first match wins, and the drop zones
    // get what is left.
    if (HasCheckbox() && CheckboxRect(info, row).PtInRect(p))
        return kCheckboxPart;
    if (info->node && info->node->HasChildren() && WidgetRect(info, row).PtInRect(p))
        return kWidgetPart;
    if (IconRect(info, row).PtInRect(p))
        return kIconPart;
    if (GetLinkWidgetRect(info, row).PtInRect(p))
        return kLinkWidgetPart;
    const SRect title = TitleRect(info, row);
    // With a title 18 high, a point more than 90 pixels right of the title's left edge means
    // inside. Nearer points, the gaps left of the title included, mean before in the upper half
    // and after in the lower.
    if (p.x > title.Left() + kInsideReach * title.Height())
        return kInsidePart;
    if (p.y < (title.Top() + title.Bottom()) / 2)
        return kBeforePart;
    return kAfterPart;
}

void OutlineDrawingPolicy::Draw(const LayoutInfo* info, const SRect& update, LayoutMap&, bool,
                                bool active) {
    if (!info || !info->visible || !info->rect.Overlaps(update))
        return;
    mActive = active ? 1 : 0;
    // These stack objects hold the pen, colours and clip for the length of the call, so that the
    // changes made while drawing do not leak into the next row.
    StPenState pen;
    StColorState colours;
    StClipRgnState clip;
    DrawNode(info, info->rect, 1);
    DrawExpandWidget(info, info->rect, info->expanded != 0, false);
}

void OutlineDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& row, unsigned char) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    StColorState colours;
    node->GetColor().Foreground();
    DrawingPolicy::DrawTitle(info, row, node->IsSelected());
}

PColor OutlineDrawingPolicy::GetBackgroundColor(const Node* node) const {
    if (!node || node->GetString("OutlineBackgroundColor") == "automatic")
        return PColor::GetBackground();
    const PColor own = node->GetOutlineBackgroundColor();
    // Callers get a side effect with the answer: a note's own colour also becomes the current back
    // colour, while the automatic case leaves that to PColor::GetBackground.
    own.Background();
    return own;
}

void OutlineDrawingPolicy::DrawExpandWidget(const LayoutInfo* info, const SRect& row, bool expanded,
                                            bool) const {
    const Node* node = info ? info->node : nullptr;
    if (!node || !node->IsContainer())
        return;
    DrawWidget(expanded, false, WidgetRect(info, row), GetBackgroundColor(node));
}

void OutlineDrawingPolicy::DrawWidget(bool expanded, bool pressed, const SRect& r,
                                      const PColor& background) const {
    DC* dc = GetDC();
    // The fill wipes the triangle drawn before. Without it, tracking would blend each new image
    // onto the last one. It comes before the blend mode is set, so that the background itself is
    // painted plainly.
    r.Fill(dc, background, 1.0);
    dc->Save();
    double h, s, v;
    background.ToHSV(h, s, v);
    // A background with value 80 multiplies the image and one with value 20 lightens. Restore
    // drops the mode again, so later drawing is not blended.
    dc->BlendMode(v > kDarkValue ? kCGBlendModeMultiply : kCGBlendModeLighten);
    Arrow(expanded, pressed).Draw(dc, r);
    dc->Flush();
    dc->Restore();
}

bool OutlineDrawingPolicy::TrackWidget(const LayoutInfo* info) const {
    if (!info || !info->node)
        return false;
    const SRect widget = WidgetRect(info, info->rect);
    const PColor background = GetBackgroundColor(info->node);
    // Shows the press at once, before the mouse moves. From then on `over` serves as the pressed
    // state, so leaving the triangle draws it normal again.
    DrawWidget(info->expanded != 0, true, widget, background);
    return press_track::Follow(
        widget, [&](bool over) { DrawWidget(info->expanded != 0, over, widget, background); });
}

bool OutlineDrawingPolicy::TrackCheckbox(const LayoutInfo* info) const {
    if (!info || !info->node)
        return false;
    DC* dc = GetDC();
    // Save and Restore enclose whatever an override of DrawCheckbox does to the context. The
    // result is held in a variable so that Restore runs before the return.
    dc->Save();
    const SRect box = CheckboxRect(info, info->rect);
    const bool released =
        press_track::Follow(box, [&](bool over) { DrawCheckbox(info, info->rect, over); });
    dc->Restore();
    return released;
}
