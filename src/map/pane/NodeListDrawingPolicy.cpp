/*
 * Lays out and paints one row of a note list, left to right: icon, badge, title. Each rectangle
 * starts from the right edge of the one before it, so the title gains the room that an empty icon
 * or badge gives up. DrawNode paints the background first and then puts the three parts on it.
 */
#include "map/pane/NodeListDrawingPolicy.h"

#include "foundation/UnicodeString.h"
#include "map/render/LayoutInfo.h"
#include "model/Node.h"
#include "platform/DC.h"
#include "platform/PColor.h"
#include "platform/SFont.h"
#include "platform/SRect.h"
#include "toolbox/gfx/QuickDraw.h"

namespace {
constexpr int kIconInset = 4;
constexpr int kGap = 5;
constexpr int kItalic = 2;
} // namespace

// A wide row gets a square as high as the row; a narrow one gets an empty rectangle whose right
// edge still places the badge. In a row at 0, 200 wide and 20 high, the icon spans 4 to 24, the
// badge 29 to 45 and the title starts at 50; at 100 wide the title starts at 14.
SRect NodeListDrawingPolicy::IconRect(const LayoutInfo*, const SRect& r) const {
    SRect icon(r.Left() + kIconInset, r.Top(), r.Right() - kIconInset, r.Bottom());
    if (r.Width() > kNarrowRow)
        return SRect(icon.Left(), r.Top(), icon.Left() + r.Height(), r.Bottom());
    return SRect(icon.Left(), icon.Top(), icon.Left(), icon.Top());
}

SRect NodeListDrawingPolicy::BadgeRect(const LayoutInfo* info, const SRect& r) const {
    const int left = IconRect(info, r).Right() + kGap;
    const int top = r.Top() + (r.Height() - kBadgeSize) / 2;
    if (r.Width() <= kNarrowRow || r.Height() < kBadgeSize)
        return SRect(left, top, left, top);
    return SRect(left, top, left + kBadgeSize, top + kBadgeSize);
}

SRect NodeListDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& r) const {
    SRect title = r;
    title.SetLeft(BadgeRect(info, r).Right() + kGap);
    return title;
}

void NodeListDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& r,
                                     unsigned char selected) const {
    DC* dc = GetDC();
    const Node* note = info ? info->node : nullptr;
    if (!note || !dc)
        return;
    dc->Save();
    {
        // The inner block ends before the last Restore, so these savers put their states back
        // first.
        StTextState text;
        StPenState pen;
        StColorState colours;
        StClipRgnState clip;
        const PColor outline = note->GetOutlineColor();
        const PColor white(RGBColor{0xFFFF, 0xFFFF, 0xFFFF});
        if (!selected) {
            outline.Foreground();
            white.Background();
            r.Erase(dc);
        } else {
            outline.Background();
            white.Foreground();
            PColor faded = outline;
            faded.SetAlpha(0.5);
            r.GradientFill(dc, "gradient", outline, faded);
        }
        SFont font((unsigned long)note->NameFont());
        font.SetStyle(note->IsAlias() ? kItalic : 0);
        font.Use(dc, GetTextSize());
        // The icon follows the note's selection in the document, the badge the row's selection in
        // this list.
        DrawIcon(note, IconRect(info, r), note->IsSelected());
        DrawBadge(note, BadgeRect(info, r), selected != 0);
        const SRect title = TitleRect(info, r);
        if (!title.IsEmpty()) {
            dc->Save();
            title.Clip(dc);
            (selected ? white : outline).Fill(dc);
            title.DrawLine(dc, UnicodeString(note->DisplayName(), true), 0);
            dc->Restore();
        }
    }
    dc->Restore();
}
