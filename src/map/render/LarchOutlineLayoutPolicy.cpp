/*
 * Turns the notes into outline rows stacked from top to bottom. CalcSize gives a record its
 * starting rectangle; Layout then calls PlaceInChart and lets AdjustChart indent, measure and
 * stack the rows. Measure keeps a name's height in titleHeight, where 0 means unknown, and the
 * ChangedSize methods set it to 0 to force a new measurement.
 */
#include "map/render/LarchOutlineLayoutPolicy.h"

#include "foundation/UnicodeString.h"
#include "map/render/ColumnLayout.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutMap.h"
#include "map/render/PixelEdges.h"
#include "model/Node.h"
#include "platform/SFont.h"
#include "platform/SPoint.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

namespace {

// A separator's row is this much taller than its text size.
constexpr int kSeparatorExtra = 4;

} // namespace

int LarchOutlineLayoutPolicy::FontSizeOf(const Node* note) const {
    return std::max(note->OutlineTextSize(textSize), kSmallestFont);
}

void LarchOutlineLayoutPolicy::CalcSize(double, LayoutInfo* info, const Rect& frame) {
    if (!info || !info->node)
        Throw_(err_AssertFailed);
    const int f = FontSizeOf(info->node);
    // With a frame ending at 400 and a text size of 12, a note runs from 10 to 390 and is 12 high;
    // a separator runs to 400 and is 16 high.
    long long right = frame.right;
    long long bottom = f;
    if (info->node->IsSeparator())
        bottom += kSeparatorExtra;
    else
        right -= kRowLeft;
    pixel_edges::Set(info->rect, kRowLeft, 0, right, bottom);
    // A new text size makes the cached height stale.
    if (f != info->titleFontSize)
        info->titleHeight = 0;
    info->titleFontSize = f;
}

void LarchOutlineLayoutPolicy::Layout(double scale, const Node* root, LayoutMap& map, const Rect&) {
    mRoot = root;
    mRow = 0;
    if (!root)
        return;
    LayoutInfo* info = ThrowIfNil_(map.Get(root));
    info->used = 1;
    // Read from the root's rectangle, so the root must have been sized before: a height of 12
    // indents each level by 24.
    mIndent = 2 * info->rect.Height();
    const Node* first = root;
    if (root->IsRoot()) {
        // The whole document: its top-level notes are the rows of depth 0.
        first = root->Son();
        info->expanded = 1;
        info->visible = 0;
    }
    if (!first)
        return;
    PlaceInChart(scale, first, map, 0);
    AdjustChart(scale, first, map);
}

// Expects rectangles as CalcSize left them. The offset is added to the stored one, so a second run
// without fresh sizes would move the rows again. Hidden rows get a rectangle but take up no height
// of their own.
void LarchOutlineLayoutPolicy::AdjustChart(double scale, const Node* start, LayoutMap& map) {
    long long y = kTopMargin;
    const long long least = pixel_edges::Truncate(scale);
    ForEachRow(start, [&](const Node* n) {
        LayoutInfo* info = map.Get(n);
        if (!info)
            return;
        const int before = info->rect.Width();
        const long long x = pixel_edges::Truncate(double(mIndent + mExtraIndent) * info->chartX);
        SRect row = info->rect;
        pixel_edges::Offset(row, x, y);
        // A row 380 wide moved by 48 becomes 332 wide and so keeps its right edge. Where 50 or
        // less would remain, the width is x + 50.
        const long long w = before - x > kNarrowestRow ? before - x : x + kNarrowestRow;
        pixel_edges::Set(row, row.Left(), row.Top(), row.Left() + w, row.Bottom());
        if (info->visible) {
            SRect text = row;
            if (mColumns && mColumns->GetWidth(0) < row.Right())
                text.SetRight(mColumns->GetWidth(0));
            Measure(info, text);
            // Measure leaves the narrower text rectangle in the record, so only its height is
            // taken and the row stays wide enough for the columns.
            pixel_edges::Set(row, row.Left(), row.Top(), row.Right(),
                             1LL * row.Top() + info->rect.Height());
            y += std::max<long long>(row.Height(), least) + mRowGap;
        }
        y += BreakAtPage(row);
        info->rect = row;
    });
}

void LarchOutlineLayoutPolicy::Measure(LayoutInfo* info, const SRect& text) {
    if (!info || !info->node)
        return;
    const Node* note = info->node;
    SRect r = text;
    const int f = FontSizeOf(note);
    if (f != info->titleFontSize) {
        info->titleFontSize = f;
        info->titleHeight = 0;
    }
    auto keep = [&](long long height) {
        pixel_edges::Set(r, r.Left(), r.Top(), r.Right(), r.Top() + height);
        info->rect = r;
    };
    // The kept height is not checked against the width, so a row of new width needs ChangedSize
    // first.
    if (info->titleHeight > 0) {
        keep(info->titleHeight);
        return;
    }
    if (r.Width() < 10 * f)
        pixel_edges::Set(r, r.Left(), r.Top(), 1LL * r.Left() + 10 * f, r.Bottom());
    SFont font((unsigned long)note->NameFont());
    int face = note->GetBoolean("NameBold") ? bold : normal;
    if (note->IsAlias())
        face += italic;
    font.SetStyle(face);
    font.Size(f);
    const int lh = LineHeight(font);
    const int m = lh + 2;
    int th = 0;
    // With a line height of 15, m is 17 and the limit 121: a row 120 wide gets one line, 18 high,
    // and a wider one wraps in its width less 70.
    if (r.Width() <= 3 * m + kWidgetRoom) {
        th = lh + 3;
    } else {
        SRect wrapped = r;
        wrapped.SetRight(wrapped.Right() - kWidgetRoom);
        th = NeededHeight(font, note->DisplayName(), wrapped);
        const double leading = note->GetDouble("NameLeading");
        // The whole-number division th / f stands for the line count: 45 at size 12 counts as 3,
        // and a leading of 2 gives 51.
        if (leading > 0)
            th = int(leading * (th / f) + th);
        th = std::max(th, m);
    }
    info->titleHeight = th;
    keep(th);
}

void LarchOutlineLayoutPolicy::ChangedSize(LayoutInfo* info) {
    if (info)
        info->titleHeight = 0;
}

void LarchOutlineLayoutPolicy::ChangedSize(LayoutMap& map) {
    for (auto& entry : map)
        ChangedSize(entry.second);
}

bool LarchOutlineLayoutPolicy::CanCreateAt(double, const Point&, Node*, double& x, double& y) {
    x = 0.0;
    y = 0.0;
    return true;
}

// Scrolls to the left edge and the vertical middle, as the other form does: 100 to 140 gives 120.
SPoint LarchOutlineLayoutPolicy::ChooseScrollLoc(const Rect& r) const {
    return SPoint(0, (r.top + r.bottom) / 2);
}

void LarchOutlineLayoutPolicy::ChooseScrollLoc(const Rect& r, long& h, long& v) const {
    h = 0;
    v = (r.top + r.bottom) / 2;
}

int LarchOutlineLayoutPolicy::NeededHeight(const SFont& font, const std::string& text,
                                           const SRect& r) const {
    return font.NeededHeight(UnicodeString(text, true), r);
}

int LarchOutlineLayoutPolicy::LineHeight(SFont& font) const {
    // Using the font changes the current text settings; this puts them back.
    StTextState keep;
    font.Use();
    return font.Ascent() + font.Descent() + font.Leading();
}
