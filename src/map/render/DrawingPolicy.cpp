/*
 * Draws a note into a borrowed context, sizes notes to their titles, and builds the font and style
 * a title uses. The public Draw swaps the caller's context in, then calls the second Draw, which
 * guards the port's state and hands over to the virtual DrawNode. Sizing is separate: GetWidthFor
 * and MinimumHeightFor enlarge a trial title area until NeededHeight reports that the name fits.
 * Sizing depends on mTextSize, where zero means the stored size stands, while DrawTitle takes its
 * font size from the rectangle's height.
 */
#include "map/render/DrawingPolicy.h"

#include "foundation/UnicodeString.h"
#include "map/render/Fills.h"
#include "map/render/LayoutInfo.h"
#include "map/render/Shape.h"
#include "model/Node.h"
#include "platform/QuickdrawDC.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "toolbox/gfx/TextBox.h"

#include <algorithm>
#include <cmath>

namespace {

// The widest a note grows to fit its title, in map units.
constexpr double kWidestTitle = 14.0;
// In map units, the step by which both sizing loops grow, and the height at which the height
// search starts. At scale 36 one step is 18 pixels.
constexpr double kSizeStep = 0.5;

} // namespace

// mOwnedDC is declared before mDC, so the context exists by the time its pointer is copied.
DrawingPolicy::DrawingPolicy()
    : mOwnedDC(std::make_unique<QuickdrawDC>()), mDC(mOwnedDC.get()),
      mFills(std::make_unique<Fills>()) {}

// Defined here because the header only forward-declares DC and Fills, and unique_ptr needs the
// complete types to delete them.
DrawingPolicy::~DrawingPolicy() = default;

void DrawingPolicy::Draw(DC* dc, const LayoutInfo* info, const SRect& update, LayoutMap& map,
                         bool flag, bool active) {
    // The given context is borrowed for the call only: whatever the drawing does, even when
    // it throws, the policy ends holding a context of its own and never deletes the caller's.
    class Borrowed {
    public:
        Borrowed(DrawingPolicy& policy, DC* dc) : mPolicy(policy) {
            // This destroys the policy's own context before dc is used, so dc must not be that
            // same context.
            mPolicy.mOwnedDC.reset();
            mPolicy.mDC = dc;
            if (dc)
                dc->Save();
        }
        ~Borrowed() {
            // Pairs with the Save in the constructor; a null context skips both.
            if (mPolicy.mDC)
                mPolicy.mDC->Restore();
            mPolicy.mOwnedDC = std::make_unique<QuickdrawDC>();
            mPolicy.mDC = mPolicy.mOwnedDC.get();
        }
        Borrowed(const Borrowed&) = delete;
        Borrowed& operator=(const Borrowed&) = delete;

    private:
        DrawingPolicy& mPolicy;
    };
    Borrowed borrowed(*this, dc);
    Draw(info, update, map, flag, active);
}

SRect DrawingPolicy::DrawnBounds(const LayoutInfo* info) const {
    if (!info)
        return SRect();
    const SRect& r = info->rect;
    // Selection handles, the link widget and the prototype tab stand at most a line of text
    // and a widget's width outside the rectangle; a leaf's widgets follow its bend and tip.
    // No drawing reaches farther than 512 pixels.
    double reach = 24 + 2 * mTextSize;
    if (const Node* node = info->node) {
        // SetShadow may divide the distance and blur by an interior scale of 1 or more, so the
        // stored values used here are an upper bound. With text size 12, distance 5 and blur 4,
        // the reach is 48 + 5 + 6 + 4 = 63 pixels.
        if (node->GetBoolean("Shadow"))
            reach += std::abs(node->GetDouble("ShadowDistance")) +
                     1.5 * std::abs(node->GetDouble("ShadowBlur")) + 4;
        reach += 10 * std::abs(node->GetDouble("LeafTip")) +
                 std::abs(node->GetDouble("LeafBend")) * r.Height();
    }
    const int m = int(std::ceil(std::min(reach, 512.0)));
    return SRect(r.Left() - m, r.Top() - m, r.Right() + m, r.Bottom() + m);
}

void DrawingPolicy::Draw(const LayoutInfo* info, const SRect&, LayoutMap&, bool, bool active) {
    if (!info || !info->visible)
        return;
    mActive = active ? 1 : 0;
    // These guards put the port's pen, colours and clip back on leaving, so DrawNode may change
    // them.
    StPenState pen;
    StColorState colours;
    StClipRgnState clip;
    DrawNode(info, info->rect, static_cast<unsigned char>(info->expanded & 0xFF));
}

PColor DrawingPolicy::Tint(const PColor& a, const PColor& b) const {
    return PColor((unsigned long)(a.Red() + b.Red()) / 2,
                  (unsigned long)(a.Green() + b.Green()) / 2,
                  (unsigned long)(a.Blue() + b.Blue()) / 2);
}

PColor DrawingPolicy::GetFontColor(const Node* node) const { return node->GetOutlineTextColor(); }

PColor DrawingPolicy::GetBackgroundColor(const Node*, const Node* viewed) const {
    return viewed ? viewed->GetColor("MapBackgroundColor") : PColor::White();
}

// Starts from the stored width and widens it until the wrapped name fits the title's height or the
// width passes kWidestTitle. A stored width already beyond that limit comes back unchanged.
double DrawingPolicy::GetWidthFor(const LayoutInfo* info, const SRect& r, int scale) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return 0.0;
    // Choosing and sizing the font set the port's text state.
    StTextState text;
    SFont font = ChooseFont(node);
    double w = node->GetDouble("Width");
    if (mTextSize == 0)
        return w;
    const double s = scale;
    SRect t = TitleDrawingRect(info, s, r);
    if (t.Height() < mTextSize || !CanComputeSize())
        return w;
    font.Size(TextSize(node));
    // The height of a single line. Without it as a floor for the limit, a title area lower than
    // one line would reject even a one-line name, and the search would run on to the widest note.
    const int line = NeededHeight(font, "i", t);
    const int limit = std::max(int(t.Height()), line);
    const std::string name = node->DisplayName();
    for (;;) {
        const int h = NeededHeight(font, name, t);
        // A measurement of zero or less counts as not fitting. The negated comparison also ends
        // the loop for a width that is not a number.
        if ((h > 0 && h <= limit) || !(w <= kWidestTitle))
            return w;
        // A stored width below nothing widens from nothing, so the steps stay few.
        w = std::max(w, 0.0) + kSizeStep;
        t.SetRight(t.Left() + int(t.Width() + std::lround(s * kSizeStep)));
    }
}

// Tries heights of 0.5, 1.0, 1.5 and so on, with the title's width fixed. At scale 36 these leave
// 6, 24 and 42 pixels for text after the 12 deducted below, so a name needing 20 pixels gets
// height 1.0.
double DrawingPolicy::MinimumHeightFor(const LayoutInfo* info, const SRect& r, int scale) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return kSizeStep;
    if (mTextSize == 0)
        return node->GetDouble("Height");
    // Without a scale the title area never grows: a record not yet laid out takes the least
    // height, and the caller's stored height stands.
    if (!(scale > 0))
        return kSizeStep;
    const double s = scale;
    SRect t = TitleDrawingRect(info, s, r);
    long px = std::lround(s * kSizeStep);
    double h = kSizeStep;
    StTextState text;
    SFont font = ChooseFont(node);
    font.Size(TextSize(node));
    const std::string name = node->DisplayName();
    for (;;) {
        const long height = px - 12;
        t.SetBottom(int(t.Top() + height));
        const int n = NeededHeight(font, name, t);
        // A negative measurement ends the search at the current height.
        if (n < 0 || n <= height)
            return h;
        h += kSizeStep;
        // Recomputed from the whole height, so the rounding of single steps does not add up.
        px = std::lround(s * h);
    }
}

double DrawingPolicy::GetHeightFor(const LayoutInfo* info, const SRect& r, int scale) const {
    const double stored = info && info->node ? info->node->GetDouble("Height") : 0.0;
    // The name can raise a note above its stored height but never lower it.
    return std::max(MinimumHeightFor(info, r, scale), stored);
}

void DrawingPolicy::DragHighlightRegionFor(toolbox::Region& region, LayoutInfo* info, int) const {
    if (!info)
        return;
    SRect r = info->rect;
    r.Inflate(1, 1);
    region = toolbox::Region::FromRect(*r.GetMacRect());
}

void DrawingPolicy::SetDC(DC* dc) {
    // Resetting mOwnedDC to the pointer it already holds would delete the context still in use.
    if (dc == mDC)
        return;
    mOwnedDC.reset(dc);
    mDC = dc;
}

SFont DrawingPolicy::ChooseFont(const Node* node) const {
    SFont font((unsigned long)node->NameFont());
    font.SetStyle(TitleFace(node));
    return font;
}

int DrawingPolicy::TextSize(const Node* node) const { return node->MapTextSize(mTextSize); }

int DrawingPolicy::TitleFace(const Node* node) const {
    // The style bits are distinct, so adding combines them: a bold alias gets 1 + 2 = 3.
    int face = node->GetBoolean("NameBold") ? bold : normal;
    if (node->IsAlias())
        face += italic;
    return face;
}

SRect DrawingPolicy::TitleDrawingRect(const LayoutInfo* info, double scale, const SRect& r) const {
    const int b = info && info->node ? ScaledBorder(info->node, scale) : 0;
    SRect t = TitleRect(info, r);
    // A border of 6 pixels trims 7 from the left and right and 3 from the top and bottom.
    t.Inset(short(b / 2 + 4), short(b / 2));
    return t;
}

void DrawingPolicy::DrawTitle(const LayoutInfo* info, const SRect& r, bool selected) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    StClipRgnState clip;
    StColorState colours;
    StTextState text;
    mDC->Save();
    // Both colours are read before the swap below changes the port. A selected title is a box of
    // the foreground colour with its name in the background colour.
    const PColor fg = PColor::GetForeground();
    const PColor bg = PColor::GetBackground();
    SRect t = TitleRect(info, r);
    const std::string name = node->DisplayName();
    t.Fill(mDC, selected ? fg : bg, 1.0);
    PColor ink = fg;
    if (selected) {
        bg.Foreground();
        fg.Background();
        ink = bg;
    }
    if (t.Height() > 12) {
        // A title 20 pixels high gets size 16; one of 13, the lowest that shows its name, gets 9.
        const int size = std::max(t.Height() - 4, 9);
        t.SetLeft(t.Left() + 2);
        SFont font = ChooseFont(node);
        font.Use(mDC, size);
        ink.Foreground();
        ink.Fill(mDC);
        t.DrawLine(mDC, TruncatedTitle(name, t), 0);
    }
    mDC->Restore();
}

std::shared_ptr<OpaqueATSUStyle> DrawingPolicy::CreateStyleFor(const LayoutInfo* info, int size,
                                                               int leading) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return nullptr;
    auto style = std::make_shared<OpaqueATSUStyle>();
    // The style takes the port's current foreground, so the caller must set the text colour before
    // asking for a style.
    style->color = PColor::GetForeground().AsATSURGBAlphaColor();
    style->bold = node->GetBoolean("NameBold");
    style->strike = node->GetBoolean("NameStrike");
    style->italic = node->IsAlias();
    style->size = size;
    const std::string family = SFont((unsigned long)node->NameFont()).Name();
    // A family without a PostScript name in the catalogue is passed on under its family name.
    style->postScriptName = toolbox::FontCatalog::Get().PostScriptName(family).value_or(family);
    if (leading >= 0)
        style->leading = leading;
    return style;
}

int DrawingPolicy::NeededHeight(const SFont& font, const std::string& text, const SRect& r) const {
    return font.NeededHeight(UnicodeString(text, true), r);
}

ShapeRecord DrawingPolicy::RecordOf(const LayoutInfo* info) {
    ShapeRecord record;
    if (info) {
        record.node = info->node;
        record.rect = info->rect;
        record.inside = info->inside != 0;
        record.scale = info->scale;
    }
    return record;
}
