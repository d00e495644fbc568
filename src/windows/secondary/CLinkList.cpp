/*
 * Registers the list's pane class and paints its rows. DrawCell gets the row's link, cuts the cell
 * into four columns by chaining Next from left to right, and fills the last one from AnchorText,
 * which asks the source note for its text at each draw. No link data is kept here, so a row shows
 * the link as it stands when painted.
 */
#include "windows/secondary/CLinkList.h"

#include "foundation/UnicodeString.h"
#include "model/Link.h"
#include "model/Node.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <memory>

namespace {

constexpr SInt16 kRowInset = 2;
// Columns 2 and 3 start this far past the end of the column before them.
constexpr SInt16 kColumnGap = 5;
constexpr SInt16 kFlagWidth = 32;
constexpr SInt16 kAnchorShift = 40;
constexpr SInt16 kAnchorWidth = 200;

// The shift counts from the left edge of the column before, not from its right edge, so a caller
// that wants a gap adds that column's width itself.
Rect Next(const Rect& before, SInt16 shift, SInt16 width) {
    const auto left = SInt16(before.left + shift);
    return Rect{before.top, left, before.bottom, SInt16(left + width)};
}

} // namespace

CLinkList::~CLinkList() = default;

void CLinkList::RegisterClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
                return std::make_unique<CLinkList>(r, commander);
            });
        return true;
    }();
    (void)registered;
}

std::string CLinkList::AnchorText(const Link* link) {
    const Node* source = link ? link->SourceNode() : nullptr;
    if (!source || !link->IsTextLink())
        return {};
    const UnicodeString text = source->GetUnicodeText();
    const long start = link->GetSourceStart();
    if (start < 0 || start >= text.size())
        return {};
    // The anchor is cut to what is left of the text: with size 10, start 8 and length 5 the count
    // is min(5, 2) = 2. A length of zero or less gives an empty string.
    const long count = std::min(link->GetSourceLength(), text.size() - start);
    return count > 0 ? text.substr(start, count).UTF8() : std::string();
}

void CLinkList::DrawCell(const STableCell& cell, const Rect& rect) {
    if (!FocusDraw())
        return;
    {
        // The block bounds this colour state, so the saved colours are back before the highlight
        // below is drawn. A row without a link returns from inside it, white and not highlighted.
        StColorState colours;
        ApplyForeAndBackColors();
        const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
        EraseRect(&rect);
        RGBForeColor(&white);
        PaintRect(&rect);
        const Link* link = GetLink(cell);
        if (!link)
            return;
        ApplyForeAndBackColors();
        const SInt16 just = UTextTraits::SetPortTextTraits(TextTraits());
        const Rect inset{rect.top, SInt16(rect.left + kRowInset), rect.bottom,
                         SInt16(rect.right - kRowInset)};
        // Column widths are fixed, whatever the cell's width. With rect.left at 0, the label spans
        // 12 to 152, the destination 157 to 297, the flag 302 to 334 and the anchor text 342 to
        // 542.
        const Rect label{inset.top, SInt16(inset.left + 10), inset.bottom,
                         SInt16(inset.left + 150)};
        const Rect dest = Next(label, SInt16(label.right - label.left + kColumnGap),
                               SInt16(label.right - label.left));
        const Rect flag = Next(dest, SInt16(dest.right - dest.left + kColumnGap), kFlagWidth);
        const Rect anchor = Next(flag, kAnchorShift, kAnchorWidth);
        const Node* to = link->DestNode();
        DrawColumn(label, link->Label(), just);
        DrawColumn(dest,
                   link->IsWebLink() ? std::string("(web)")
                   : to              ? to->DisplayName()
                                     : std::string(),
                   just);
        DrawColumn(flag, link->IsGraphicLink() ? "G" : link->IsTextLink() ? "T" : "", just);
        if (link->IsTextLink()) {
            RGBForeColor(&kAnchorColor);
            DrawColumn(anchor, AnchorText(link), just);
        }
    }
    if (CellIsSelected(cell))
        HiliteCellActively(cell, true);
}
