// Loading a note into the pane: its text, RTF and style runs, with the paragraph settings,
// margins and tab stops its window's text policy and its attributes give.

#include "text/FgvWTextView.h"

#include "text/MovieShelf.h"

#include "foundation/ArgList.h"
#include "model/Content.h"
#include "model/Node.h"
#include "model/StyleElement.h"
#include "platform/PColor.h"
#include "text/LinkPainter.h"
#include "text/TextPaneLinks.h"
#include "text/TextPanePictures.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/ParagraphFormat.h"
#include "toolbox/text/TextUnits.h"
#include "views/TextPolicy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace toolbox::text;
using toolbox::PutUInt32BE;

namespace {

// Fills the engine with a note and gives the text its paragraph and character formatting. Layout
// drives the rest: it resets per-note state, sets the ruler, puts in RTF or plain text, applies
// the styles, installs pictures, updates links and lists, and measures last. Edit tracking stays
// off until the pictures are in, so loading does not count as editing. The read-only feature is
// lifted around the changes by scoped guards, since the same steps must work in a pane that cannot
// be edited. Lengths reach the engine as 16.16 fixed point.
constexpr SInt16 kSetAllStyle = kWTextSetFont | kWTextSetFace | kWTextSetSize | kWTextSetColor;
// The font is left out on purpose of the mask: DoTextStyles changes face, size and colour and
// leaves the font the text already has.
constexpr SInt16 kSetFaceSizeColor = kWTextSetFace | kWTextSetSize | kWTextSetColor;
constexpr SInt16 kDefaultRulerMask = kWTextLeftIndent | kWTextRightIndent | kWTextFirstLineIndent |
                                     kWTextLineSpacing | kWTextSpaceBefore |
                                     kWTextSpaceAfter; // 252
constexpr double kDefaultTabInches = 0.25;
constexpr std::size_t kMinimumTabs = 8;

// Rounded 16.16 fixed point: 1.5 becomes 98304.
SInt32 Fixed(double points) { return SInt32(std::lround(points * 65536.0)); }

// The note's "LineSpacing" (100 is single spacing) as the engine's extra fraction of a line.
SInt32 LineSpacingOf(const Node* note) {
    // 100 gives 0, and 150 gives 0.5, or 32768 in fixed point. No note means single spacing.
    return note != nullptr ? Fixed(note->GetDouble("LineSpacing") / 100.0 - 1.0) : 0;
}

// A handle given back whatever leaves the scope.
struct OwnedHandle {
    // Do not copy this: each copy would dispose of the same handle.
    Handle h = nullptr;
    ~OwnedHandle() { DisposeHandle(h); }
};

// The display colour of a stored run: black is the shown text colour.
RGBColor ShownColor(const StyleElement& run, const PColor& textColor) {
    const RGBColor c = run.Color().GetRGBColor();
    // A stored run of pure black takes the policy's text colour, while even (1, 0, 0) is kept as
    // it is.
    return c.red == 0 && c.green == 0 && c.blue == 0 ? textColor.GetRGBColor() : c;
}

} // namespace

void FgvWTextView::Layout(Node* note) {
    if (mMovies)
        mMovies->Clear();
    mLinkHighlight = false;
    mTracking = false;
    // The stored matches hold offsets into the previous text, so they must be found again.
    mMatchesStale = true;
    mLinks->ClearLinks();
    // Colours hidden while the last note was edited show again on the next.
    mPainter->LinkColorsAreHidden(false);
    mListScanStart = mListScanEnd = -1;
    // The guards last for the whole load and are undone on leaving, by return or by throw.
    // Recalculation is held back meanwhile, which is why CalText is called outright near the end.
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    StFeatureFlag noRecal(weFInhibitRecal, kWEFeatureSet, this);

    TextPolicy* policy = GetTextPolicy();
    const double scale = ScaleFactor();
    if (note != nullptr) {
        // The mask names the font alone, so the other fields of this style are not set.
        TextStyle font;
        font.tsFont = SInt16(note->TextFontNumber());
        SetStyle(kWTextSetFont, font);
    }
    const long left = policy != nullptr ? policy->LeftMargin(note) : 0;
    const long right = policy != nullptr ? policy->RightMargin(note) : 0;
    const long spacing = policy != nullptr ? policy->Spacing(note) : 0;
    mLeftMargin = left;
    mRightMargin = right;

    if (note == nullptr) {
        // Nothing to show: the text is emptied, and no edit is tracked until a note is.
        ThrowIfOSErr_(
            Put(0, GetTextLength(), "", 0, kEncodingUTF8, wePutDetectRTF, 0, nullptr, nullptr));
        return;
    }
    const Content* content = note->GetContent();
    if (content == nullptr)
        Throw_(err_AssertFailed);
    DefaultRuler(note, 0, left, right, spacing);
    const PColor textColor = policy != nullptr ? policy->TextColor() : PColor::Black();
    OwnedHandle text{content->GetTextHandle()};
    OwnedHandle styles{content->MakeStyleHandle(textColor.GetRGBColor(), scale)};
    // Having no style handle is allowed, but a handle whose block is gone is not.
    if (text.h == nullptr || *text.h == nullptr || (styles.h != nullptr && *styles.h == nullptr))
        Throw_(err_AssertFailed);

    // RTF takes precedence over the plain text. It may bring paragraph formats of its own, so
    // DefaultSpacing sets line and paragraph spacing again and leaves indents and tabs alone.
    if (content->HasRTF()) {
        const std::string rtf = content->GetRTF();
        Clear();
        ThrowIfOSErr_(Put(0, GetTextLength(), rtf.data(), SInt32(rtf.size()), kEncodingUTF8,
                          wePutDetectRTF, 0, nullptr, nullptr));
        DefaultSpacing(note, spacing);
    } else if (GetHandleSize(text.h) > 0) {
        const OSType styl = FourCC("styl");
        const bool styled = styles.h != nullptr && GetHandleSize(styles.h) > 0;
        ThrowIfOSErr_(Put(0, GetTextLength(), *text.h, SInt32(GetHandleSize(text.h)), kEncodingUTF8,
                          0, styled ? 1 : 0, styled ? &styl : nullptr,
                          styled ? &styles.h : nullptr));
    } else {
        SelectAll();
        Delete();
    }

    // With no stored runs, one plain style covers the whole text. The size follows the view's
    // scale: 12 at a scale of 1.5 is set as 18.
    if (styles.h == nullptr || content->GetStyleCount() == 0) {
        SelectAll();
        TextStyle plain;
        plain.tsFont = SInt16(note->TextFontNumber());
        plain.tsFace = 0;
        plain.tsSize = SInt16(std::lround(scale * double(note->TextFontSize())));
        plain.tsColor = textColor.GetRGBColor();
        SetStyle(kSetAllStyle, plain);
    }
    if (!content->HasRTF())
        DoTextStyles(note);

    // The stored pictures go in untracked: the anchors already count them.
    const long pictureWidth = mPictures->InstallPicturesFor(note);
    mTracking = true;
    ScavengeEmptyLinks(false);
    mLinks->UpdateLinks(note);
    ScavengeEmptyLinks(true);
    ScanForLists();
    SetWidth(0);
    LongRect dest;
    GetDestRect(dest);
    // The picture needs its margins as well. With a width of 500, a picture of 640 and margins of
    // 10 and -10, the new width is 660; the absolute value is there because the right margin can
    // be negative.
    if (content->CountPictures() > 0 && pictureWidth > dest.right - dest.left)
        SetWidth(pictureWidth + left + std::labs(right));

    ResizeFrameBy(0, 0, false);
    WText::SetTextSelection(0, 0);
    CalText();
    AdjustImageToText();
    // Undo must not reach back into the previous note or take apart the load.
    ClearUndo();
    Refresh();
}

void FgvWTextView::DefaultRuler(const Node* note, long firstIndent, long left, long right,
                                long spacing) {
    mTopMargin = 0;
    const SInt32 lineSpacing = LineSpacingOf(note);
    // A note that holds a picture and nothing else fills the pane with it.
    const Content* content = note != nullptr ? note->GetContent() : nullptr;
    // Zeroing left here also moves the tab stops set further down, which are measured from it.
    if (content != nullptr && content->CountPictures() > 0 &&
        TextUnits::FromUTF8(content->GetText()).size() < 2)
        left = right = spacing = 0;
    WERuler ruler;
    // The shift makes 16.16 fixed point: 10 points become 655360.
    ruler.leftIndent = SInt32(left) << 16;
    ruler.rightIndent = SInt32(right) << 16;
    ruler.firstLineIndent = SInt32(firstIndent) << 16;
    ruler.lineSpacing = lineSpacing;
    ruler.spaceBefore = SInt32(spacing) << 16;
    ruler.spaceAfter = 0;
    {
        StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
        SetRuler(0, GetTextLength(), kDefaultRulerMask, ruler);
        // Without a note the ruler is set, but alignment, tabs and the list scan are skipped.
        if (note == nullptr)
            return;
        const int justification = note->Justification();
        // 1 centres, -1 aligns right, and any other value aligns left.
        const OSType alignment = justification == 1    ? FourCC("cent")
                                 : justification == -1 ? FourCC("rght")
                                                       : FourCC("left");
        char bytes[4];
        PutUInt32BE(bytes, alignment);
        SetOneAttribute(0, GetTextLength(), FourCC("pjst"), bytes, sizeof bytes);
        SetTabStops(note->GetString("Tabs"), (unsigned long)std::max(0L, left));
    }
    ScanForLists();
}

void FgvWTextView::DefaultSpacing(const Node* note, long spacing) {
    mTopMargin = 0;
    char ledg[4], spbe[4], spaf[4];
    PutUInt32BE(ledg, UInt32(LineSpacingOf(note)));
    PutUInt32BE(spbe, UInt32(SInt32(spacing) << 16));
    PutUInt32BE(spaf, 0);
    // The three arrays run in parallel: tag, value and size at one index belong together.
    const OSType tags[] = {FourCC("ledg"), FourCC("spbe"), FourCC("spaf")};
    const void* values[] = {ledg, spbe, spaf};
    const std::size_t sizes[] = {4, 4, 4};
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    SetAttributes(0, GetTextLength(), 3, tags, values, sizes);
}

// Builds a count followed by 12-byte stops, each a position, an alignment and a leader. Items are
// distances in inches from the previous stop, and the last distance repeats. "1;0.5" with a left
// of 10 gives 82, 118, 154 and so on, up to the minimum of 8 stops.
std::string FgvWTextView::TabRecord(const std::string& tabs, unsigned long left) {
    const ArgList items(tabs, ';');
    // The record holds no more stops than it has room for.
    const std::size_t count =
        std::min(kMaxTabs, std::max(kMinimumTabs, std::size_t(std::max(0, items.size()))));
    // The record has its full fixed size whatever the count, and unused stops stay zero.
    std::string record(ParagraphFormat::kTabsSize, '\0');
    PutUInt32BE(record.data(), UInt32(count));
    double interval = kDefaultTabInches;
    long position = long(left);
    for (std::size_t i = 0; i < count; ++i) {
        if (int(i) < items.size()) {
            const std::string item = items.at(int(i));
            char* end = nullptr;
            const double value = std::strtod(item.c_str(), &end);
            // An item that is not a number keeps the previous distance, so "1;x" steps one inch
            // twice. Zero, negative and infinite values fall back to a quarter inch.
            if (end != item.c_str())
                interval = value > 0 && std::isfinite(value) ? value : kDefaultTabInches;
        }
        // Distances are cut to whole points: 0.3 inch is 21.6 points and adds 21.
        position += long(interval * 72.0);
        char* stop = record.data() + 4 + i * 12;
        PutUInt32BE(stop, UInt32(SInt32(position) << 16));
        PutUInt32BE(stop + 4, FourCC("left"));
        PutUInt32BE(stop + 8, FourCC("NONE"));
    }
    return record;
}

void FgvWTextView::SetTabStops(const std::string& tabs, unsigned long left) {
    const std::string record = TabRecord(tabs, left);
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    SetOneAttribute(0, GetTextLength(), FourCC("tabs"), record.data(), record.size());
}

void FgvWTextView::DoTextStyles(const Node* note) {
    const Content* content = note != nullptr ? note->GetContent() : nullptr;
    if (content == nullptr)
        return;
    const TextPolicy* policy = GetTextPolicy();
    const PColor textColor = policy != nullptr ? policy->TextColor() : PColor::Black();
    const double scale = ScaleFactor();
    const int count = content->GetStyleCount();
    const SInt32 length = GetTextLength();
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    for (int i = 0; i < count; ++i) {
        const StyleElement run = content->GetStyleElement(i);
        const SInt32 start = std::clamp(SInt32(run.Start()), SInt32(0), length);
        // A run ends where the next begins, held within the text. With length 50 and starts 0, 20
        // and 80, the runs are 0 to 20 and 20 to 50, and the third is empty and skipped.
        const SInt32 end =
            i + 1 < count
                ? std::clamp(SInt32(content->GetStyleElement(i + 1).Start()), start, length)
                : length;
        if (end <= start)
            continue;
        // Styling works through the selection, so the caller's selection is lost; Layout puts it
        // back at the start afterwards.
        WText::SetTextSelection(start, end);
        TextStyle style;
        // The face is a set of bits: bold 1, italic 2, underline 4, so bold with underline is 5.
        style.tsFace =
            Style((run.Bold() ? 1 : 0) | (run.Italic() ? 2 : 0) | (run.Underline() ? 4 : 0));
        style.tsSize = SInt16(std::lround(scale * run.FontSize()));
        style.tsColor = ShownColor(run, textColor);
        SetStyle(kSetFaceSizeColor, style);
    }
}
