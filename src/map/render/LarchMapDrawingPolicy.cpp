// The application map's drawing entry: which kind of note is drawn how, the body and title of
// a note, its opacity and colours, and the prototype tab.

#include "map/render/LarchMapDrawingPolicy.h"

#include "hypertext/Hypertext.h"
#include "map/render/LayoutInfo.h"
#include "model/CNode.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/QuickDraw.h"

namespace {

constexpr unsigned long kThreeQuarters = 49152;
constexpr unsigned long kHalf = 32768;

} // namespace

// Culls the note against the update area, sets the state the drawing methods share, then picks one
// path by kind. A null info or a missing DC is skipped quietly, but a record without a node
// throws.
void LarchMapDrawingPolicy::Draw(const LayoutInfo* info, const SRect& update, LayoutMap& map,
                                 bool selected, bool active) {
    if (!info || !GetDC())
        return;
    SRect r = info->rect;
    // A divider can be less than a pixel thick, so its copy of the rectangle grows for the overlap
    // test. The drawing still uses info->rect.
    if (IsDivider(info))
        r.Inflate(1, 1);
    if (!r.Overlaps(update))
        return;
    mActive = active ? 1 : 0;
    const Node* node = info->node;
    if (!node)
        Throw_(err_NilPointer);
    const double w = node->GetDouble("Width");
    // A quarter of the pixels per unit of Width: a note 120 pixels wide with a Width of 4 gets
    // int(7.5), or 7. A Width of 0 counts as 1 to avoid dividing by zero. This must precede
    // DrawCollection, whose outlines read mCorner.
    mCorner = int(info->rect.Width() / (w == 0 ? 1.0 : w) * 0.25);
    const Rect& area = *update.GetMacRect();
    // The order decides mixed cases: an adornment with children is drawn as a collection. A
    // separator returns at once, so it gets no dog ear either.
    if (node->Son() || node->IsAgent())
        DrawCollection(info, area, map, selected);
    else if (node->IsAdornment())
        DrawAdornment(info, area, map, selected);
    else if (node->IsSeparator())
        return;
    else
        DrawItem(info, area, map, selected);
    if (node->HasText() && IsRectangular(node)) {
        SRect ear = info->rect;
        ear.Inset(2, 2);
        DrawDogEar(info, ear);
    }
}

void LarchMapDrawingPolicy::DrawItem(const LayoutInfo* info, const Rect&, LayoutMap&, bool) const {
    if (!info)
        return;
    if (!info->node)
        Throw_(err_NilPointer);
    DrawNode(info, info->rect, 1);
    SRect b = info->rect;
    const int border = ScaledBorder(info);
    // The badge is placed within the border, so the copy shrinks by the border's width on each
    // side first.
    b.Inset(short(border), short(border));
    DrawBadge(info->node, BadgeRect(info, b), false);
}

void LarchMapDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& rect,
                                     unsigned char) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    DC* dc = GetDC();
    StPenState pen;
    StColorState colours;
    // The blending below reaches the context too; the note leaves it as it found it.
    dc->Save();
    // Its destructor pairs with the Save above on each way out, including the early return for a
    // note inside a collection.
    struct Restore {
        DC* dc;
        ~Restore() { dc->Restore(); }
    } restore{dc};
    const PColor c = node->GetColor();
    c.Foreground();
    const bool selected = node->IsSelected();
    c.Blend();
    Opaque(kThreeQuarters);
    DrawBody(info, rect);
    const PColor border = GetBorderColor(node);
    border.Foreground();
    border.Stroke(dc);
    c.Foreground();
    // Blending and reduced opacity are meant for the body; both end here so that the title and
    // text are drawn at full strength.
    c.NoBlend();
    dc->Opacity(1.0);
    DrawTitle(info, rect, selected);
    // A miniature inside a collection stops at body and title: it shows no text, handles or
    // widgets.
    if (info->inside)
        return;
    DrawText(info, rect, selected);
    if (selected) {
        DrawHandles(info, rect);
        DrawWidgets(info, *rect.GetMacRect());
    }
}

void LarchMapDrawingPolicy::DrawBody(const LayoutInfo* info, const SRect& rect) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    StClipRgnState clip;
    StPenState pen;
    StColorState colours;
    StTextState text;
    const double o = Opacity(info);
    if (node->IsAgent()) {
        DrawAgentBody(info, rect);
    } else if (node->Son()) {
        DrawContainerBody(info, rect);
    } else {
        // Scales the fraction to the 16-bit range Opaque takes here: an Opacity of 50 gives 0.5
        // and a level of 32767.
        const auto level = (unsigned long)(o * 65535);
        Opaque(level);
        BevelRect(info, rect, int(level), false, true, false);
    }
    if (!info->inside)
        DrawPrototypeTab(info, rect);
}

PColor LarchMapDrawingPolicy::GetFontColor(const Node* node) const {
    return ChooseTextColor(node, node->GetColor());
}

PColor LarchMapDrawingPolicy::GetBackgroundColor(const Node* node, const Node*) const {
    return node->GetColor();
}

double LarchMapDrawingPolicy::Opacity(const LayoutInfo* info) const {
    if (!info || !info->node)
        return 1.0;
    double o = info->node->GetDouble("Opacity") / 100.0;
    // The two factors multiply: an Opacity of 80 with a neighborhood of 0 and the default factor
    // of 0.25 gives 0.8 * 0.25 = 0.2.
    if (info->neighborhood == 0)
        o *= mNeighborhoodOpacity;
    return o;
}

void LarchMapDrawingPolicy::FontSizeFactor(Node* node, int size) const {
    if (node)
        node->SetLong("MapTextSize", size);
}

bool LarchMapDrawingPolicy::PartIsOutsideBody(int part) const {
    return part == kPrototypeTabPart || part == kLeafPart || part == kLeafShapePart ||
           part == kLeafDirectionPart || MapDrawingPolicy::PartIsOutsideBody(part);
}

int LarchMapDrawingPolicy::ChooseAlignment(const Node* node) const {
    // A node that is not a CNode, or a null one, fails the cast and gets alignment 0.
    const auto* concrete = dynamic_cast<const CNode*>(node);
    return concrete ? concrete->GetNameAlignment() : 0;
}

bool LarchMapDrawingPolicy::IsRectangular(const Node* node) const {
    if (!node)
        return false;
    const std::string shape = node->GetString("Shape");
    return shape.empty() || shape == "rectangle";
}

bool LarchMapDrawingPolicy::IsTransparent(const Node* node, const std::string& attribute) const {
    return node && node->GetString(attribute) == "transparent";
}

bool LarchMapDrawingPolicy::IsAutomatic(const Node* node, const std::string& attribute) const {
    return node && node->GetString(attribute) == "automatic";
}

bool LarchMapDrawingPolicy::HasPrototypeTab(const LayoutInfo* info) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return false;
    // A note that has or is a prototype answers without walking the document.
    if (node->GetPrototype() || node->GetBoolean("IsPrototype"))
        return true;
    const Hypertext* h = node->GetHypertext();
    return h && h->UsingPrototypes();
}

bool LarchMapDrawingPolicy::HasTable(const LayoutInfo* info) const {
    const Node* node = info ? info->node : nullptr;
    // The expression is read from the note itself, but the children are looked for on its
    // Original().
    return node && !node->GetString("TableExpression").empty() && node->Original()->Son();
}

double LarchMapDrawingPolicy::InteriorScaleOf(const LayoutInfo* info) {
    const Node* container = info && info->node ? info->node->Father() : nullptr;
    return container ? container->GetDouble("InteriorScale") : 0.0;
}

SRect LarchMapDrawingPolicy::PrototypeRect(const Node* node, const SRect& r) const {
    if (!node || !node->IsSelected())
        return SRect(-1, -1, -1, -1);
    // A note 100 pixels wide gets a tab 66 wide when it has a prototype and 46 (100 / 2 - 4) when
    // it has none. The tab hangs below the bottom edge, flush with the note's right side.
    const int w = node->GetPrototype() ? int(r.Width() * 0.66) : r.Width() / 2 - 4;
    return SRect(r.Right() - w, r.Bottom(), r.Right(), r.Bottom() + mTextSize + 2);
}

void LarchMapDrawingPolicy::DrawPrototypeTab(const LayoutInfo* info, const SRect& rect) const {
    if (!info || info->inside)
        return;
    const Node* node = info->node;
    SRect r = PrototypeRect(node, rect);
    // Whether the document uses prototypes is asked only of notes that would show a tab.
    if (r.IsEmpty() || !HasPrototypeTab(info))
        return;
    DC* dc = GetDC();
    StColorState colours;
    StTextState text;
    dc->Save();
    Opaque(kHalf);
    // Both colours are read before either is changed, because the name below is written with the
    // two swapped: background colour on a tab tinted with the foreground.
    const PColor fg = PColor::GetForeground();
    const PColor bg = PColor::GetBackground();
    r.Fill(dc, fg, 0.5);
    if (const Node* prototype = node->GetPrototype()) {
        bg.Foreground();
        fg.Background();
        bg.Stroke(dc);
        bg.Fill(dc);
        const int size = mTextSize - 2;
        // With mTextSize 10 the name is drawn at 8; with 9 it would be 7, so the tab stays without
        // a name.
        if (size > 7) {
            ChooseFont(node).Use(dc, size);
            // Pulling in the right edge before clipping keeps the name 5 pixels short of the tab's
            // end, however long it is.
            r.SetRight(r.Right() - 5);
            r.Clip(dc);
            r.DrawLine(dc, prototype->DisplayName(), -1);
        }
    }
    dc->Restore();
}
