// List paragraphs formatted as the user types, indent steps, and the character styles the
// text commands toggle and test.

#include "text/FgvWTextView.h"

#include "model/Node.h"
#include "model/TextSpan.h"
#include "platform/PColor.h"
#include "text/FontWindow.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/text/CharStyle.h"

#include <cmath>

using namespace toolbox::text;
using toolbox::GetSInt16BE;
using toolbox::GetSInt32BE;
using toolbox::PutUInt16BE;
using toolbox::PutUInt32BE;

namespace {

// Lengths here are 16.16 fixed point: one point is 65536, so kListIndent holds 36 * 65536 =
// 2359296.
constexpr SInt32 kPoint = 1 << 16;
constexpr SInt32 kListIndent = 36 * kPoint;
constexpr SInt32 kListStep = 18 * kPoint;
// List items hang their first line back by one step.
constexpr SInt32 kHangingIndent = -18 * kPoint;
constexpr SInt32 kIndentStep = 18 * kPoint;
// How far the paragraph an edit rescans reaches from its start.
constexpr long kParagraphReach = 100;

// Attribute values travel as raw bytes, so they are packed big-endian, the order FixedAt reads
// back. One point gives the bytes 0, 1, 0, 0.
std::string Bytes32(SInt32 n) {
    std::string b(4, '\0');
    PutUInt32BE(b.data(), UInt32(n));
    return b;
}

std::string Bytes16(SInt16 n) {
    std::string b(2, '\0');
    PutUInt16BE(b.data(), UInt16(n));
    return b;
}

std::string ColorBytes(const RGBColor& c) {
    return Bytes16(SInt16(c.red)) + Bytes16(SInt16(c.green)) + Bytes16(SInt16(c.blue));
}

} // namespace

// A failed read gives 0, so a caller cannot tell it from an attribute whose value is 0. The cast
// is needed because GetOneAttribute is not const.
SInt32 FgvWTextView::FixedAt(long offset, OSType tag) const {
    char bytes[4] = {};
    if (const_cast<FgvWTextView*>(this)->GetOneAttribute(SInt32(offset), tag, bytes, 4) != noErr)
        return 0;
    return GetSInt32BE(bytes);
}

long FgvWTextView::GetLeftMargin(long offset) const { return FixedAt(offset, FourCC("lein")); }

long FgvWTextView::GetFirstIndent(long offset) const { return FixedAt(offset, FourCC("fidt")); }

long FgvWTextView::GetFontSize(long offset) const { return FixedAt(offset, FourCC("ptsz")); }

// Lists

bool FgvWTextView::ListsApply() const {
    const Node* note = Viewing();
    return note != nullptr && note->GetBoolean("AutomaticIndent") &&
           note->GetBoolean("HTMLMarkupText") && !note->IsTemplate();
}

void FgvWTextView::ScanForLists() { ScanForLists(0, GetTextLength()); }

// Gives each non-empty paragraph in the range a ruler chosen by its first character. The start is
// taken as the start of a paragraph, so a range that begins inside one judges that paragraph by a
// character from its middle.
void FgvWTextView::ScanForLists(long start, long end) {
    if (!ListsApply() || GetWEHandle() == nullptr)
        return;
    const long length = GetTextLength();
    // The text is indexed directly below, so the range has to lie within it first.
    end = std::min(end, length);
    start = std::max(0L, start);
    if (end <= start)
        return;
    StUntracked untracked(mTracking);
    // The indents follow from the text, so undo is off while they are set. Read-only is lifted as
    // well, so that a locked pane can still be formatted.
    StFeatureFlag noUndo(weFUndo, kWEFeatureClear, this);
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    const SInt32 margin = SInt32(mLeftMargin) << 16;
    const std::u16string& text = GetWEHandle()->Model().Text();
    long paragraph = start;
    while (paragraph < end) {
        // Returns are skipped, so empty paragraphs keep their ruler. It also means a paragraph
        // holds at least one character, and paragraphEnd cannot fall before its start.
        while (paragraph < end && text[std::size_t(paragraph)] == 13)
            ++paragraph;
        if (paragraph >= end)
            break;
        long last = paragraph;
        // With "ab", a return and "cd" as the range 0 to 5, last stops at 2 and the paragraph is 0
        // to 1. The next starts at 3 and, having no return, ends at 4.
        while (last + 1 < end && text[std::size_t(last)] != 13)
            ++last;
        // The paragraph runs to its return character, or to the range's last character.
        const long paragraphEnd = text[std::size_t(last)] == 13 ? last - 1 : last;
        const SInt32 left = FixedAt(paragraph, FourCC("lein"));
        if (IsListChar(short(text[std::size_t(paragraph)]))) {
            SInt32 indent = margin + kListIndent;
            // Each further list character deepens the item by one step: one gives the margin plus
            // 36 points, three give it plus 72. The count may run past the range's end, so a
            // marker cut by the range still gets its full depth.
            for (long i = paragraph + 1; i < length && IsListChar(short(text[std::size_t(i)])); ++i)
                indent += kListStep;
            // kListBit is stored in the left indent together with the distance, so the value is
            // not a plain length.
            SetIndent(indent | kListBit, kHangingIndent, paragraph, paragraphEnd);
        } else {
            // A paragraph that is no longer a list item returns to the margin only if its indent
            // came from a list; another left indent is kept. The first line loses its hang either
            // way.
            SetIndent(WasQuicklistIndented(left) ? margin : left, 0, paragraph, paragraphEnd);
        }
        paragraph = last + 1;
    }
}

// Decides by length first: under 3 characters always scans, over 10 never does, and 3 to 10 scans
// only when the first one is a list character.
bool FgvWTextView::NeedListScan(long start, long end) const {
    if (end <= start)
        return false;
    if (end - start < 3)
        return true;
    if (end - start > 10)
        return false;
    return IsListChar(short(UnitAt(start)));
}

// Takes an inclusive end, unlike the scan's range, so a single character is passed as start equal
// to end.
void FgvWTextView::SetIndent(long left, long first, long start, long end) {
    if (end < start)
        return;
    WERuler ruler;
    ruler.leftIndent = SInt32(left);
    ruler.firstLineIndent = SInt32(first);
    StFeatureFlag noRedraw(weFInhibitRedraw, kWEFeatureSet, this);
    // The range names its paragraphs; the last character given is part of it.
    SetRuler(SInt32(start), SInt32(end + 1), kWTextLeftIndent | kWTextFirstLineIndent, ruler);
}

// Widens the selection back to just after the previous return and forward to the next one. The
// forward search stops 100 characters from the paragraph's start: with the caret at 30 in a
// paragraph from 10 to 200, the span is 10 to 110. A longer selection is not cut.
TextSpan FgvWTextView::CurrentParagraph() const {
    SInt32 selStart = 0, selEnd = 0;
    WEReference we = GetWEHandle();
    if (we == nullptr)
        return TextSpan(0, 0);
    we->GetSelection(selStart, selEnd);
    const long length = we->Length();
    long start = std::clamp(long(selStart), 0L, length);
    while (start > 0 && UnitAt(start - 1) != 13)
        --start;
    long end = std::clamp(long(selEnd), start, length);
    while (end < length && UnitAt(end) != 13 && end - start < kParagraphReach)
        ++end;
    return TextSpan(start, (unsigned long)(end - start));
}

// Indents

void FgvWTextView::Indent() {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    // The new indent is worked out from the selection's start alone and written over all of it, so
    // paragraphs with different indents end up with the same one.
    SetOverSelection(FourCC("lein"), Bytes32(SInt32(GetLeftMargin(start) + kIndentStep)));
}

void FgvWTextView::Outdent() {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    // The pane's margin is the lower limit. With a margin of 10 points, an indent of 20 would drop
    // to 2 and is held at 10.
    const long floor = long(mLeftMargin) << 16;
    SetOverSelection(FourCC("lein"),
                     Bytes32(SInt32(std::max(floor, GetLeftMargin(start) - kIndentStep))));
}

// Character styles

bool FgvWTextView::Matches(OSType tag, const std::string& value) const {
    SInt32 start = 0, end = 0;
    const_cast<FgvWTextView*>(this)->GetTextSelection(start, end);
    Boolean present = false, continuous = false;
    // Asks about a single value, which must cover the selection without a gap. An error counts as
    // no match, so the toggles below then apply their style.
    if (const_cast<FgvWTextView*>(this)->MatchAttributes(
            start, end, tag, value.size(), 1, value.data(), present, continuous) != noErr)
        return false;
    return present && continuous;
}

void FgvWTextView::SetOverSelection(OSType tag, const std::string& value) {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    SetOneAttribute(start, end, tag, value.data(), value.size());
}

void FgvWTextView::Strike() {
    // A partly struck selection does not match, so the first use strikes all of it and the next
    // one clears it.
    const std::string on(1, '\1');
    SetOverSelection(FourCC("strk"), std::string(1, Matches(FourCC("strk"), on) ? '\0' : '\1'));
}

void FgvWTextView::Unstrike() { SetOverSelection(FourCC("strk"), std::string(1, '\0')); }

void FgvWTextView::Shift(bool up) {
    const Node* note = Viewing();
    const double size = note != nullptr ? double(note->TextFontSize()) : 6.0;
    // The shift is half the note's font size, up or down: 12 points give 6, or 393216 in fixed
    // point. Without a note the size is taken as 6, giving 3.
    SInt32 shift = SInt32(std::lround(size / 2.0 * kPoint));
    if (!up)
        shift = -shift;
    // Applied again, the same shift comes off.
    if (Matches(FourCC("xshf"), Bytes32(shift)))
        shift = 0;
    SetOverSelection(FourCC("xshf"), Bytes32(shift));
}

void FgvWTextView::Subscript() { Shift(false); }

void FgvWTextView::Superscript() { Shift(true); }

void FgvWTextView::Unshift() { SetOverSelection(FourCC("xshf"), Bytes32(0)); }

void FgvWTextView::Highlight(const PColor& color) {
    const std::string wanted = ColorBytes(color.GetRGBColor());
    // Highlighting again in the same colour puts the pane's background colour back; white stands
    // in if the call leaves back unchanged.
    if (Matches(FourCC("pbcl"), wanted)) {
        RGBColor back{0xFFFF, 0xFFFF, 0xFFFF};
        GetForeAndBackColors(nullptr, &back);
        SetOverSelection(FourCC("pbcl"), ColorBytes(back));
    } else {
        SetOverSelection(FourCC("pbcl"), wanted);
    }
}

void FgvWTextView::UnHighlight() { SetOverSelection(FourCC("pptm"), Bytes16(1)); }

bool FgvWTextView::ContinuousFont(short font) const {
    return Matches(FourCC("font"), Bytes16(font));
}

bool FgvWTextView::ContinuousSize(short points) const {
    return Matches(FourCC("ptsz"), Bytes32(SInt32(points) << 16));
}

bool FgvWTextView::ContinuousStyle(unsigned char face) const {
    // Only a single style can be asked about. A combination such as 3 has no tag and answers
    // false.
    const OSType tag = face == 1   ? FourCC("bold")
                       : face == 2 ? FourCC("ital")
                       : face == 4 ? FourCC("undl")
                                   : 0;
    return tag != 0 && Matches(tag, std::string(1, '\1'));
}

bool FgvWTextView::FontColorIs(const PColor& color) const {
    return Matches(FourCC("colr"), ColorBytes(color.GetRGBColor()));
}

void FgvWTextView::UpdateFontWindow() {
    if (GetWEHandle() == nullptr)
        return;
    char font[2] = {};
    // A selection of mixed fonts leaves the panel as it is, since no one font would describe it.
    if (GetOneAttribute(-1, FourCC("font"), font, 2) != noErr ||
        !Matches(FourCC("font"), std::string(font, 2)))
        return;
    char record[12] = {};
    if (GetOneAttribute(-1, FourCC("tets"), record, 12) != noErr)
        return;
    TextStyle style;
    // The 12 bytes hold the font at 0, the face at 2, the size at 4 and the three colour parts
    // from 6, all big-endian.
    style.tsFont = GetSInt16BE(record);
    style.tsFace = Style(UInt8(record[2]));
    const double scale = ScaleFactor();
    // The stored size includes the pane's scale, so it is divided out: 18 at a scale of 1.5 shows
    // as 12. A scale of 0 or less counts as 1.
    style.tsSize = SInt16(std::lround(GetSInt16BE(record + 4) / (scale > 0 ? scale : 1.0)));
    style.tsColor = RGBColor{UInt16(GetSInt16BE(record + 6)), UInt16(GetSInt16BE(record + 8)),
                             UInt16(GetSInt16BE(record + 10))};
    FontWindow::Set(style);
}
