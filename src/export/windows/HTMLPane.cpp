/*
 * Fills a read-only styled-text pane and scrolls it by hand. Set replaces the whole text and lays
 * down the base style, ruler and tab stops, Append styles each further piece at the end, and
 * Cleanup goes back to the top and redraws. The engine is made read-only in FinishCreateSelf, so
 * the methods that change the text lift that flag for their own scope. Both the press and the
 * cursor shape go by SelectMode, so the open hand shows when a press would drag the text.
 */
#include "export/windows/HTMLPane.h"

#include "foundation/ArgList.h"
#include "model/TextSpan.h"
#include "platform/PColor.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/UCursor.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/DateTime.h"
#include "toolbox/text/Engine.h"
#include "toolbox/text/ParagraphFormat.h"
#include "toolbox/text/TextUnits.h"
#include "toolbox/text/TextView.h"
#include "views/HypertextView.h"

#include <algorithm>
#include <cstdlib>

using namespace toolbox::text;

namespace {

constexpr std::size_t kMinimumStops = 8;
constexpr double kFirstWidth = 1.0;
constexpr double kNarrowestWidth = 0.1;

// Before the engine draws, the pane that owns it focuses its drawing.
void HTMLPanePrepareView(TextView* view) {
    if (view == nullptr)
        return;
    // The engine hands back only its view, so the pane is found through the view's owner. The
    // dynamic_cast leaves text panes of other classes alone.
    auto* we = static_cast<WEReference>(&view->Owner());
    if (auto* pane = dynamic_cast<HTMLPane*>(WTextView::FromEngine(we)))
        pane->FocusDraw();
}

} // namespace

HTMLPane::HTMLPane(PaneIDT paneID, Rect frame, LCommander* superCommander, LStream& data)
    : WTextView(paneID, frame, superCommander, data) {}

HTMLPane::~HTMLPane() = default;

void HTMLPane::RegisterClass() {
    // A local static is initialised once, so calling this again registers nothing twice.
    static const bool registered = [] {
        WTextView::RegisterClass();
        RegisterTextPaneClass(class_ID,
                              [](PaneIDT paneID, Rect frame, LCommander* commander,
                                 LStream& data) -> std::unique_ptr<LPane> {
                                  return std::make_unique<HTMLPane>(paneID, frame, commander, data);
                              });
        return true;
    }();
    (void)registered;
}

void HTMLPane::FinishCreateSelf() {
    WTextView::FinishCreateSelf();
    // Static because its address is handed to SetInfo and so has to outlive this call.
    static const WEPrepareViewUPP prepare = &HTMLPanePrepareView;
    ThrowIfOSErr_(SetInfo(FourCC("prep"), &prepare));
    FeatureFlag(weFReadOnly, kWEFeatureSet);
    FeatureFlag(weFTransientFontMatching, kWEFeatureSet);
}

// Without a viewer, or with one whose ViewFont is empty, the text takes the system font, so a pane
// filled before SetViewer still has a valid font number.
SInt16 HTMLPane::FontNumber() const {
    const std::string name = mViewer != nullptr ? mViewer->ViewFont() : std::string();
    return name.empty() ? toolbox::FontCatalog::kSystemFont
                        : toolbox::FontCatalog::Get().NumberFor(name);
}

void HTMLPane::Set(const std::string& text) {
    if (GetWEHandle() == nullptr)
        return;
    {
        // The flag is lifted for this block only; Cleanup below runs with the read-only state
        // restored.
        StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
        SelectAll();
        SetStyle(kWTextSetFont | kWTextSetFace | kWTextSetSize | kWTextSetColor,
                 TextStyle{FontNumber(), 0, kSetSize, RGBColor{0, 0, 0}});
        DefaultRuler(16, 16, 0, 0);
        SetTabStops(std::string());
        // Delete works on the selection, so the whole text must be selected here. Put needs no
        // selection, since it is given the range from 0 to the end.
        SelectAll();
        if (text.empty())
            Delete();
        else
            ThrowIfOSErr_(Put(0, GetTextLength(), text.data(), SInt32(text.size()), kEncodingUTF8,
                              0, 0, nullptr, nullptr));
    }
    Cleanup();
}

void HTMLPane::Append(const std::string& text, const PColor& colour) {
    if (text.empty() || GetWEHandle() == nullptr)
        return;
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    // Taken before anything is inserted, because the same offset serves as the empty selection and
    // as both ends of the range for Put. An empty range inserts and replaces nothing.
    const SInt32 end = GetTextLength();
    WText::SetTextSelection(end, end);
    const SInt16 size = SInt16(mViewer != nullptr ? mViewer->ViewFontSize() : 12);
    // A wider selection would restyle the pieces already there. The face is not in the mask, so
    // the 0 in the TextStyle is ignored and the face stays as it was.
    SetStyle(kWTextSetFont | kWTextSetSize | kWTextSetColor,
             TextStyle{FontNumber(), 0, size, colour.GetRGBColor()});
    ThrowIfOSErr_(
        Put(end, end, text.data(), SInt32(text.size()), kEncodingUTF8, 0, 0, nullptr, nullptr));
}

void HTMLPane::Cleanup() {
    if (GetWEHandle() == nullptr)
        return;
    WText::SetTextSelection(0, 0);
    // The image has to have its new size before CheckScroll can judge the scroll position against
    // it.
    AdjustImageToText();
    CheckScroll();
    Refresh();
}

std::string HTMLPane::TabRecord(const std::string& spec) {
    const ArgList widths(spec, ';');
    const std::size_t entries = std::size_t(std::max(0, widths.size()));
    // Between 8 and kMaxTabs stops: a short list is padded with its last width and entries past
    // kMaxTabs are ignored. For "1;2" the stops fall at 72, 216, 360, 504 and so on, 144 points
    // apart after the first.
    const std::size_t count = std::min(ParagraphFormat::kMaxTabs, std::max(entries, kMinimumStops));
    // The record has its full size whatever the count; the slots after the last stop stay zero.
    std::string record(ParagraphFormat::kTabsSize, '\0');
    toolbox::PutUInt32BE(record.data(), UInt32(count));
    double width = kFirstWidth;
    long position = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i < entries) {
            const std::string entry = widths.at(int(i));
            char* end = nullptr;
            // strtod reads as far as it can, so "2in" counts as 2. Zero and negative widths become
            // kNarrowestWidth, which keeps each stop to the right of the one before.
            const double number = std::strtod(entry.c_str(), &end);
            // A width that reads as no number keeps the one before it.
            if (end != entry.c_str())
                width = number > 0 ? number : kNarrowestWidth;
        }
        // The fraction is dropped at every stop and not carried on: a width of 0.1 is 7.2 points
        // and gives 7, 14, 21.
        position = long(width * 72.0 + double(position));
        char* stop = record.data() + 4 + i * 12;
        // Positions are 16.16 fixed point, big-endian: 72 points is stored as 0x00480000. Each
        // stop takes 12 bytes after the 4-byte count.
        toolbox::PutUInt32BE(stop, UInt32(SInt32(position) << 16));
        toolbox::PutUInt32BE(stop + 4, FourCC("left"));
        toolbox::PutUInt32BE(stop + 8, FourCC("NONE"));
    }
    return record;
}

void HTMLPane::SetTabStops(const std::string& spec) {
    if (GetWEHandle() == nullptr)
        return;
    const std::string record = TabRecord(spec);
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    SetOneAttribute(0, GetTextLength(), FourCC("tabs"), record.data(), record.size());
}

Point HTMLPane::GetPosition(long offset) {
    if (GetWEHandle() == nullptr)
        return Point{20, 20};
    LongPt point;
    SInt16 lineHeight = 0;
    GetPoint(SInt32(offset), 0, point, lineHeight);
    return Point{SInt16(point.v), SInt16(point.h)};
}

TextSpan HTMLPane::GetSelectionSpan() {
    SInt32 start = 0, end = 0;
    if (GetWEHandle() != nullptr)
        GetTextSelection(start, end);
    // The engine gives a start and an end, the span takes a start and a length: 5 to 9 becomes 5
    // and 4. Without an engine the span is empty at 0.
    return TextSpan(start, (unsigned long)(end - start), false);
}

void HTMLPane::DoUpdates(bool on) {
    if (GetWEHandle() == nullptr)
        return;
    const SInt16 action = on ? kWEFeatureClear : kWEFeatureSet;
    // The flags are set or cleared outright and not counted, so a single true ends the suspension
    // however many times false was passed.
    FeatureFlag(weFInhibitRecal, action);
    FeatureFlag(weFInhibitRedraw, action);
    if (on) {
        // Lines changed during the suspension have not been laid out, so they are recalculated
        // before the redraw, and only once both flags are clear.
        CalText();
        Refresh();
    }
}

void HTMLPane::DefaultRuler(int left, int right, int firstLine, int spacing) {
    if (GetWEHandle() == nullptr)
        return;
    StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
    // The ruler goes to the selection, and the whole text stays selected afterwards. Callers that
    // need another selection must set it again.
    SelectAll();
    WERuler ruler;
    ruler.leftIndent = SInt32(left) << 16;
    ruler.rightIndent = SInt32(right) << 16;
    ruler.firstLineIndent = SInt32(firstLine) << 16;
    ruler.lineSpacing = SInt32(spacing) << 16;
    SetRuler(kWTextLeftIndent | kWTextRightIndent | kWTextFirstLineIndent | kWTextLineSpacing,
             ruler);
}

bool HTMLPane::SelectMode(const EventRecord& event) const {
    return (event.modifiers & optionKey) != 0;
}

void HTMLPane::ClickSelf(const SMouseDownEvent& event) {
    if (SelectMode(event.macEvent))
        WTextView::ClickSelf(event);
    else
        GrabbyHand(event);
}

void HTMLPane::GrabbyHand(const SMouseDownEvent& event) {
    UCursor::SetThemeCursor(kClosedHandCursor);
    FocusDraw();
    SwitchTarget(this);
    // The mouse on the screen, which scrolling the text leaves alone.
    Point last = event.macEvent.where;
    while (StillDown()) {
        const Point now = toolbox::Display::Get().MouseLocation();
        if (now.h != last.h || now.v != last.v) {
            // The text follows the mouse.
            ScrollPinnedImageBy(last.h - now.h, last.v - now.v, true);
            // The next step is measured from here. A mouse moving down from 100 to 110 gives a
            // vertical scroll of -10, so the text moves down with it.
            last = now;
        }
        // One tick of rest on each pass keeps the loop from spinning while the button is held.
        toolbox::Delay(1);
    }
}

void HTMLPane::AdjustMouseSelf(Point portPoint, const EventRecord& event,
                               toolbox::Region* mouseRegion) {
    if (SelectMode(event))
        WTextView::AdjustMouseSelf(portPoint, event, mouseRegion);
    else
        UCursor::SetThemeCursor(kOpenHandCursor);
}
