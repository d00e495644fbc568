/*
 * Paints one outline row and tells which part of it a point lies in. The rectangles form a chain,
 * each placed from the one before: expand widget, icon, link widget, badge, title. Drawing and hit
 * testing both use that chain, so moving one link moves those after it. DrawNode hands separators
 * to DrawSeparator and takes other notes through icon, badge, widget, check box and title in turn.
 * Records arrive const, yet drawing writes titleRect, and for separators titleFontSize, back into
 * them.
 */
#include "map/render/LarchOutlineDrawingPolicy.h"

#include "foundation/UnicodeString.h"
#include "map/render/ColumnLayout.h"
#include "map/render/LayoutInfo.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/Gradient.h"
#include "platform/SLine.h"
#include "platform/SPoint.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "toolbox/gfx/TextBox.h"

#include <algorithm>

namespace {

constexpr int kLargestIcon = 48;
constexpr int kLinkWidgetSide = 12;
constexpr int kBadgeSide = 16;
// A title rectangle lower than this shows no text: a row 10 high leaves a title of 8, which gets
// only its highlight.
constexpr int kSmallestTitle = 9;
constexpr int kSmallestFont = 8;
constexpr int kColumnInset = 4;
// A drop as the first child is shown this far right of the link widget.
constexpr int kInsideLineIndent = 5;
// Background values at or above this take the lighter highlight.
constexpr double kLightValue = 70.0;

// The greys of the check box.
constexpr int kBoxFrameGrey = 4;
constexpr int kPressedGrey = 5;
constexpr int kTickGrey = 3;

bool Automatic(const Node* node) {
    return node->GetString("OutlineBackgroundColor") == "automatic";
}

// Drawing receives records as const but has to leave measurements in them. The cast is valid only
// for records created non-const, as LayoutMap creates them.
LayoutInfo* Writable(const LayoutInfo* info) { return const_cast<LayoutInfo*>(info); }

} // namespace

// A layout is made here and UseColumnLayout ignores null, so mColumns always points to one and the
// other methods use it unchecked.
LarchOutlineDrawingPolicy::LarchOutlineDrawingPolicy()
    : mColumns(std::make_unique<ColumnLayout>(std::string())) {}

// Defaulted here, where ColumnLayout.h is included, because unique_ptr needs the complete type to
// delete it.
LarchOutlineDrawingPolicy::~LarchOutlineDrawingPolicy() = default;

void LarchOutlineDrawingPolicy::UseColumnLayout(ColumnLayout* columns) {
    if (columns)
        mColumns = std::make_unique<ColumnLayout>(*columns);
}

// As wide as the expand widget and as high as the title font, up to 48: a size of 12 gives 12, a
// size of 60 gives 48. Without a record the height is 0.
SRect LarchOutlineDrawingPolicy::IconRect(const LayoutInfo* info, const SRect& row) const {
    const SRect widget = WidgetRect(info, row);
    const int f = info ? info->titleFontSize : 0;
    const int left = widget.Right() + 2;
    return SRect(left, widget.Top(), left + widget.Width(),
                 widget.Top() + std::min(f, kLargestIcon));
}

SRect LarchOutlineDrawingPolicy::GetLinkWidgetRect(const LayoutInfo* info, const SRect& row) const {
    const SRect icon = IconRect(info, row);
    return SRect(icon.Right(), row.Top(), icon.Right() + kLinkWidgetSide,
                 row.Top() + std::min<int>(row.Height(), kLinkWidgetSide));
}

SRect LarchOutlineDrawingPolicy::BadgeRect(const LayoutInfo* info, const SRect& row) const {
    const int left = GetLinkWidgetRect(info, row).Right() + 1;
    return SRect(left, row.Top(), left + kBadgeSide,
                 row.Top() + std::min<int>(row.Height(), kBadgeSide));
}

// Column 0's width is used as a position, not counted from the row's left. With a width of 200,
// indented and unindented rows that reach past 200 both end their titles there, which leaves the
// columns aligned.
SRect LarchOutlineDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& row) const {
    int right = row.Right();
    if (mColumns->Columns() > 0)
        right = std::min(right, mColumns->GetWidth(0));
    return SRect(BadgeRect(info, row).Right(), row.Top() + 1, right, row.Bottom() - 1);
}

// The left edge comes from the column layout, not from the row, so cells line up whatever the
// indent. A column at 200 and 100 wide gives a cell from 204 to 296.
SRect LarchOutlineDrawingPolicy::ColumnRect(const LayoutInfo* info, const SRect& row,
                                            int column) const {
    const SRect title = TitleRect(info, row);
    const int left = mColumns->GetLeft(column);
    return SRect(left + kColumnInset, title.Top(), left + mColumns->GetWidth(column) - kColumnInset,
                 title.Bottom());
}

// Returns 0 for no column, which is free because attribute columns count from 1. The 4 pixel
// strips at either edge of a column also answer 0.
int LarchOutlineDrawingPolicy::ColumnHitBy(const LayoutInfo* info, const SPoint& p) const {
    if (!info)
        return 0;
    for (int i = 1; i <= mColumns->Columns(); ++i)
        if (ColumnRect(info, info->rect, i).PtInRect(p))
            return i;
    return 0;
}

std::string LarchOutlineDrawingPolicy::GetColumn(int column) const {
    return mColumns->GetAttribute(column);
}

int LarchOutlineDrawingPolicy::TextSize(const Node* node) const {
    return node->OutlineTextSize(mTextSize);
}

// Despite the name, the size is stored as given, not multiplied into the old one.
void LarchOutlineDrawingPolicy::FontSizeFactor(Node* node, int size) const {
    if (node)
        node->SetLong("OutlineTextSize", size);
}

int LarchOutlineDrawingPolicy::GetPart(const LayoutInfo* info, const SPoint& p) const {
    if (!info)
        return BackgroundPart();
    const SRect& row = info->rect;
    if (row.PtInRect(p)) {
        const SRect icon = IconRect(info, row);
        // The icon splits at its middle: from 10 to 26 the middle is 18, so y 17 is above and y 18
        // is below.
        if (icon.PtInRect(p))
            return p.y < (icon.Top() + icon.Bottom()) / 2 ? kAboveIconPart : kBelowIconPart;
        if (BadgeRect(info, row).PtInRect(p))
            return kBadgePart;
        // This takes in the insets between cells too; ColumnHitBy tells which column, if one, was
        // hit.
        if (p.x >= TitleRect(info, row).Right())
            return kColumnsPart;
    }
    return OutlineDrawingPolicy::GetPart(info, p);
}

// Shows where a drop would land: a one pixel line at the bottom for after and inside, at the top
// for before, and the row grown by a pixel for other parts. A null record leaves the region as it
// was.
void LarchOutlineDrawingPolicy::DragHighlightRegionFor(toolbox::Region& region, LayoutInfo* info,
                                                       int part) const {
    if (!info)
        return;
    SRect r = info->rect;
    switch (part) {
    case kAfterPart:
        r.SetTop(r.Bottom() - 1);
        break;
    case kInsidePart:
        r.SetTop(r.Bottom() - 1);
        // The indent tells a drop inside the note from one after it, whose line lies at the same
        // height but starts at the row's left edge.
        r.SetLeft(GetLinkWidgetRect(info, info->rect).Right() + kInsideLineIndent);
        break;
    case kBeforePart:
        r.SetBottom(r.Top() + 1);
        break;
    default:
        r.Inflate(1, 1);
        break;
    }
    region = toolbox::Region::FromRect(*r.GetMacRect());
}

void LarchOutlineDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& row,
                                         unsigned char) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    StPenState pen;
    StColorState colours;
    const bool selected = node->IsSelected();
    // Separators leave before Save, since DrawSeparator does its own Save and Restore.
    if (node->IsSeparator()) {
        DrawSeparator(info, row, selected);
        return;
    }
    DC* dc = GetDC();
    dc->Save();
    const PColor background = GetBackgroundColor(node);
    const PColor ink = node->GetColor();
    ink.Foreground();
    ink.Fill(dc);
    ink.Stroke(dc);
    // The fill comes first because the later steps paint on top of it.
    row.Fill(dc, background, 1.0);
    DrawIcon(node, IconRect(info, row), selected);
    DrawBadge(node, BadgeRect(info, row), selected);
    DrawWidget(info, row);
    // Has to be current before the check box and title are drawn: DrawCheckbox fills its box with
    // the current background and HighlightRect reads its brightness.
    background.Background();
    DrawCheckbox(info, row, false);
    DrawTitle(info, row, selected);
    dc->Restore();
}

void LarchOutlineDrawingPolicy::DrawWidget(const LayoutInfo* info, const SRect& row) const {
    const Node* node = info->node;
    // Selection wins over the swatch, so a selected note does not show its swatch.
    if (node->IsSelected()) {
        DrawLinkWidget(info, row);
    } else if (node->GetBoolean("OutlineColorSwatch")) {
        BevelRect(info, GetLinkWidgetRect(info, row), GetBorderColor(node), node->GetColor(),
                  node->GetColor("Color2"), node->GetString("Pattern"), 1, BevelType(node), 65535,
                  false);
    }
}

// Both colours are read from the current drawing state, so callers set them first. A background
// value of 70 or more gives alpha 0.2 and a darker one 0.5; the gradient ends at a third of that,
// such as 0.2 fading to about 0.07.
void LarchOutlineDrawingPolicy::HighlightRect(const SRect& r, bool onDuty) const {
    DC* dc = GetDC();
    dc->Save();
    PColor first = PColor::GetForeground();
    double h, s, v;
    PColor::GetBackground().ToHSV(h, s, v);
    const double alpha = v >= kLightValue ? 0.2 : 0.5;
    first.SetAlpha(alpha);
    PColor second = first;
    second.SetAlpha(alpha / 3);
    if (onDuty) {
        Gradient(first, second, r, r.MidTop(), r.MidBottom()).Draw(dc);
    } else {
        first.Stroke(dc);
        r.Frame(dc);
    }
    dc->Restore();
}

void LarchOutlineDrawingPolicy::DrawTitle(const LayoutInfo* info, const SRect& row,
                                          bool selected) const {
    const Node* node = info ? info->node : nullptr;
    if (!node)
        return;
    StClipRgnState clip;
    StTextState text;
    StPenState pen;
    StColorState colours;
    DC* dc = GetDC();
    SRect title = TitleRect(info, row);
    // The columns are skipped as well here, but titleRect is still recorded.
    if (title.Height() < kSmallestTitle) {
        Writable(info)->titleRect = title;
        if (selected)
            HighlightRect(title, IsActive());
        return;
    }
    dc->Save();
    const int size = std::max(info->titleFontSize, kSmallestFont);
    ChooseFont(node).Use(dc, size);
    const PColor ink = node->GetOutlineTextColor();
    ink.Foreground();
    ink.Fill(dc);
    // Indented before it is recorded, so the highlight, the text and titleRect share one left
    // edge.
    title.SetLeft(title.Left() + kTitleIndent);
    Writable(info)->titleRect = title;
    if (selected)
        HighlightRect(title, IsActive());
    const auto style = CreateStyleFor(info, size, int(node->GetDouble("NameLeading")));
    title.Draw(dc, UnicodeString(node->DisplayName(), true), 0, style.get());
    for (int i = 1; i <= mColumns->Columns(); ++i) {
        const SRect cell = ColumnRect(info, row, i);
        if (selected)
            HighlightRect(cell, IsActive());
        // Each cell needs its own Save and Restore, or its clip would stay in force for the next
        // cell.
        dc->Save();
        cell.Clip(dc);
        cell.Draw(dc, UnicodeString(node->GetShortString(GetColumn(i)), true), 0, style.get());
        dc->Restore();
    }
    dc->Restore();
}

void LarchOutlineDrawingPolicy::DrawCheckbox(const LayoutInfo* info, const SRect& row,
                                             bool pressed) const {
    const Node* node = info ? info->node : nullptr;
    if (!node || !HasCheckbox() || node->IsSeparator())
        return;
    SRect box = CheckboxRect(info, row);
    if (box.IsEmpty())
        return;
    box.Inset(2, 2);
    DC* dc = GetDC();
    dc->Save();
    PColor::Gray(kBoxFrameGrey).Stroke(dc);
    dc->PenSize(1.0);
    box.Fill(dc, pressed ? PColor::Gray(kPressedGrey) : PColor::GetBackground(), 1.0);
    // The frame darkens what lies under it; normal mode has to return before the tick is drawn.
    dc->BlendMode(kCGBlendModeMultiply);
    box.Frame(dc);
    dc->BlendMode(kCGBlendModeNormal);
    // A pressed box shows a grey tick even when the note is not checked.
    if (pressed || node->GetBoolean("Checked")) {
        const PColor tick = pressed ? PColor::Gray(kTickGrey) : PColor::Black();
        // A QuickDraw context gets a filled box in place of the glyph.
        if (dc->IsQuickdraw()) {
            box.Fill(dc, PColor::Gray(kTickGrey), 1.0);
        } else {
            OpaqueATSUStyle style;
            style.postScriptName =
                toolbox::FontCatalog::Get().PostScriptName(kTickFace).value_or(kTickFace);
            style.size = box.Height() + 2;
            style.color = tick.AsATSURGBAlphaColor();
            // The glyph is larger than the box, so it gets a larger area: a box 10 high draws a
            // size of 12 in an area 14 high, moved up by 2.
            SRect area = box;
            area.Inflate(2, 2);
            area.Offset(0, -2);
            area.Draw(dc, UnicodeString(std::string(kTick), true), 1, &style);
        }
    }
    dc->Restore();
}

void LarchOutlineDrawingPolicy::DrawSeparator(const LayoutInfo* info, const SRect& row,
                                              bool selected) const {
    const Node* node = info->node;
    DC* dc = GetDC();
    dc->Save();
    const PColor ink = node->GetColor();
    ink.Foreground();
    ink.Fill(dc);
    ink.Stroke(dc);
    SRect r = row;
    r.SetLeft(r.Left() + WidgetRect(info, row).Width());
    if (selected)
        HighlightRect(r, IsActive());
    const int middle = (r.Top() + r.Bottom()) / 2;
    SLine(short(r.Left()), short(middle), short(r.Right()), short(middle)).Draw(dc, ink, 1);
    // An automatic note's label is filled with whatever background is current; other notes supply
    // their own.
    PColor back = PColor::GetBackground();
    if (!Automatic(node)) {
        back = node->GetOutlineBackgroundColor();
        back.Background();
    }
    if (!node->IsUntitled()) {
        SRect label = r;
        // The label takes the middle half: a rule 400 wide leaves 100 on each side of a label 200
        // wide.
        const int quarter = r.Width() / 4;
        label.SetLeft(label.Left() + quarter);
        label.SetRight(label.Right() - quarter);
        label.SetTop(label.Top() + 1);
        label.SetBottom(label.Bottom() - 1);
        label.Frame(dc);
        SRect inside = label;
        inside.Inset(1, 1);
        // Hides the rule behind the name, so the line has to be drawn before this.
        inside.Fill(dc, back, 1.0);
        dc->Save();
        inside.Clip(dc);
        DrawCenteredTitle(info, inside, selected);
        dc->Restore();
    }
    dc->Restore();
}

// The size follows the rectangle's height: 12 high gives 10, and a recorded size of 12 drops to 10
// with it. At a height of 8 or less nothing is drawn and the record stays unchanged.
void LarchOutlineDrawingPolicy::DrawCenteredTitle(const LayoutInfo* info, const SRect& r,
                                                  bool) const {
    if (r.Height() <= 8)
        return;
    const Node* node = info->node;
    const int size = r.Height() - 2;
    if (size < info->titleFontSize)
        Writable(info)->titleFontSize = size;
    DC* dc = GetDC();
    StTextState text;
    StColorState colours;
    dc->Save();
    r.Clip(dc);
    ChooseFont(node).Use(dc, size);
    const PColor ink = node->GetOutlineTextColor();
    ink.Foreground();
    ink.Fill(dc);
    Writable(info)->titleRect = r;
    SRect inside = r;
    inside.Inset(3, 0);
    inside.DrawLine(dc, UnicodeString(node->DisplayName(), true), 1);
    dc->Restore();
}
