/*
 * Drives one engine's text on screen: keeps its layout current, maps between offsets and view
 * coordinates, paints, and turns keys, clicks and drags into selections and edits. Edits come back
 * through the change listener, which passes them to the layout and gathers a rectangle to redraw;
 * painting itself waits for Update. The layout measures from the destination's top left corner, so
 * adding mDest gives view coordinates. Bringing the layout up to date can move mDest, so code here
 * lays out first and reads mDest afterwards. The engine holds the text and the selection, while
 * the view keeps the anchor, goal column and caret state that go with them.
 */
#include "toolbox/text/TextView.h"

#include "toolbox/display/Display.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/framework/Events.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "toolbox/sys/Clock.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/Engine.h"
#include "toolbox/text/TextPainter.h"
#include "toolbox/text/TextUnits.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace toolbox::text {

namespace {

// A tick is about a sixtieth of a second, so the caret turns on or off roughly every half second.
constexpr UInt32 kBlinkTicks = 32;
// How far the mouse may move between the clicks of a double click.
constexpr SInt32 kClickSlop = 4;
constexpr SInt16 kIBeamCursor = 1;

// An empty rectangle would still stretch the result by its coordinates, so Invalidate starts from
// mHasInvalid instead of from an empty mInvalid.
LongRect Union(const LongRect& a, const LongRect& b) {
    return LongRect{std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
                    std::max(a.right, b.right)};
}

// Rectangles that don't meet give crossed edges: rows 0 to 10 and 20 to 30 yield top 20, bottom
// 10. Callers test the result with IsEmpty before using it.
LongRect Intersect(const LongRect& a, const LongRect& b) {
    return LongRect{std::max(a.top, b.top), std::max(a.left, b.left), std::min(a.bottom, b.bottom),
                    std::min(a.right, b.right)};
}

} // namespace

// The listener captures this object's address, so the view must stay where it is and unhook itself
// before it dies.
TextView::TextView(Engine& engine) : mEngine(engine) {
    mEngine.SetChangeListener([this](SInt32 start, SInt32 oldEnd, SInt32 newEnd, bool relayout) {
        Changed(start, oldEnd, newEnd, relayout);
    });
}

// The engine is only referenced here and may outlive the view; a listener left behind would call
// into a destroyed object.
TextView::~TextView() { mEngine.SetChangeListener(nullptr); }

// The pointer starts out null and the lookup's error is ignored, so callers test the hook before
// calling it.
template <class Proc> Proc TextView::Hook(OSType selector) const {
    const void* p = nullptr;
    mEngine.GetInfo(selector, &p);
    return reinterpret_cast<Proc>(const_cast<void*>(p));
}

// Lays out the rows the view shows. With the destination's top at -300 and a view from 0 to 200,
// it asks for layout rows 300 to 500. The width is passed each time, so a new destination
// rectangle takes effect here.
const Layout& TextView::Laid() {
    mLayout.SetWidth(mDest.right - mDest.left);
    const SInt32 top = mView.top - mDest.top;
    return Follow(
        mLayout.UpdateBetween(mEngine.Model(), top, top + (mView.bottom - mView.top), top));
}

// The view's top is worked out anew after Laid, which may have shifted mDest. The reference
// returned is to the one shared layout, so a later call can change what it shows.
const Layout& TextView::LaidAt(SInt32 start, SInt32 end) {
    Laid();
    return Follow(mLayout.UpdateRange(mEngine.Model(), start, end, mView.top - mDest.top));
}

// The rows come in view coordinates and are converted only after Laid has settled mDest; converted
// earlier, they could name rows that have since moved.
const Layout& TextView::LaidRows(SInt32 top, SInt32 bottom) {
    Laid();
    const SInt32 moved = mLayout.UpdateBetween(mEngine.Model(), top - mDest.top, bottom - mDest.top,
                                               mView.top - mDest.top);
    return Follow(moved);
}

const Layout& TextView::LaidWhole() {
    Laid();
    return Follow(mLayout.UpdateRange(mEngine.Model(), 0, mEngine.Length(), mView.top - mDest.top));
}

// When paragraphs above the view grow by 40, a destination top of -300 becomes -340, and the row
// now 40 further down the layout still shows at the same place in the view.
const Layout& TextView::Follow(SInt32 moved) {
    // Paragraphs above the view laid out at last move what it shows: scroll back as far.
    mDest.top -= moved;
    // The bottom is derived from the layout's height, so a bottom given to SetDestRect does not
    // last.
    mDest.bottom = mDest.top + mLayout.Height();
    return mLayout;
}

// Discards the whole layout, where Changed tells it of one edited range.
void TextView::CalText() {
    mLayout.InvalidateAll();
    Laid();
    if (!mEngine.Feature(weFInhibitRedraw))
        InvalidateView();
}

// Runs inside the engine's edits through the listener. Offsets may have shifted, so the upstream
// caret is dropped before anything else.
void TextView::Changed(SInt32 start, SInt32 oldEnd, SInt32 newEnd, bool relayout) {
    mUpstreamCaret = -1;
    if (relayout) {
        // The layout hears of the edit even while recalculation is inhibited; otherwise its lines
        // would keep offsets from the old text. Inhibiting only puts off the work until the next
        // call to Laid.
        mLayout.Changed(start, oldEnd, newEnd);
        if (!mEngine.Feature(weFInhibitRecal))
            Laid();
    }
    if (!mEngine.Feature(weFInhibitRedraw))
        InvalidateView();
}

// Edits made while redraw was inhibited left no invalid rectangle, so going from set to clear
// marks the whole view.
void TextView::FeatureChanged(SInt16 feature, bool was) {
    if (feature == weFInhibitRedraw && was && !mEngine.Feature(weFInhibitRedraw))
        InvalidateView();
}

// Laying out first settles the top and bottom, which may still rest on estimated heights.
LongRect TextView::GetDestRect() {
    Laid();
    return mDest;
}

void TextView::SetDestRect(const LongRect& r) {
    mDest = r;
    Laid();
    if (!mEngine.Feature(weFInhibitRedraw))
        InvalidateView();
}

void TextView::SetViewRect(const LongRect& r) {
    mView = r;
    if (!mEngine.Feature(weFInhibitRedraw))
        InvalidateView();
}

// Except for 'cart', the value is the address of a pointer, and that pointer alone is kept. What
// it points to must live as long as the view may use it.
OSErr TextView::SetViewInfo(OSType selector, const void* value) {
    if (value == nullptr)
        return paramErr;
    if (selector == FourCC("cart")) {
        // The four floats are copied, so the caller's array may go away afterwards.
        std::memcpy(mCaretColor, value, sizeof mCaretColor);
        return noErr;
    }
    mInfo[selector] = *static_cast<const void* const*>(value);
    return noErr;
}

// For 'cart' the caller's buffer must hold four floats; for other selectors it must hold one
// pointer. A selector never set gives null and still noErr.
OSErr TextView::GetViewInfo(OSType selector, void* value) const {
    if (value == nullptr)
        return paramErr;
    if (selector == FourCC("cart")) {
        std::memcpy(value, mCaretColor, sizeof mCaretColor);
        return noErr;
    }
    auto it = mInfo.find(selector);
    *static_cast<const void**>(value) = it == mInfo.end() ? nullptr : it->second;
    return noErr;
}

// Line numbers count from the start of the text, so the paragraphs before the line need real
// lines, not estimates. That means laying out everything, which costs time in a long text.
void TextView::GetLineRange(SInt32 line, SInt32& start, SInt32& end) {
    const Layout::Line l = LaidWhole().LineAt(line);
    start = l.start;
    end = l.end;
}

// Measures from the first line's top to the last line's bottom: tops of 20 and 60 with a last
// height of 15 give 55. An empty layout or a reversed range gives 0.
SInt32 TextView::GetHeight(SInt32 firstLine, SInt32 lastLine) {
    const Layout& layout = LaidWhole();
    if (layout.CountLines() == 0 || lastLine < firstLine)
        return 0;
    const Layout::Line a = layout.LineAt(firstLine), b = layout.LineAt(lastLine);
    return b.top + b.height - a.top;
}

void TextView::GetPoint(SInt32 offset, SInt16 direction, LongPt& point, SInt16& lineHeight) {
    SInt32 x = 0, top = 0, height = 0;
    LaidAt(offset, offset).PointOf(offset, direction >= 0, x, top, height);
    // Kept apart from the layout call above, which may still move mDest.
    point = LongPt{mDest.top + top, mDest.left + x};
    // The result is 16 bits wide, so a taller line is reported as 32767 instead of wrapping to a
    // negative height.
    lineHeight = SInt16(std::min<SInt32>(height, 0x7FFF));
}

// Lays out the one row under the point first, since the point may lie outside the view, as it does
// when an arrow key leaves the visible lines.
SInt32 TextView::GetOffset(LongPt point, SInt8& edge) {
    bool trailing = false;
    const Layout& layout = LaidRows(point.v, point.v + 1);
    const SInt32 offset = layout.OffsetAt(point.h - mDest.left, point.v - mDest.top, trailing);
    edge = trailing ? 1 : 0;
    return offset;
}

// At a wrap one offset belongs to two lines. With a wrap at 12, a non-zero edge looks up 11 and
// finds the upper line, while edge 0 looks up 12 and finds the next.
void TextView::FindLine(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end) {
    const Layout& layout = LaidAt(offset - 1, offset);
    const Layout::Line l =
        layout.LineAt(layout.OffsetToLine(edge != 0 && offset > 0 ? offset - 1 : offset));
    start = l.start;
    end = l.end;
}

// GetOffset answers with a boundary between units, so a point on the trailing half of an object at
// 7 gives 8. Both neighbours are tried, and the frame decides. The offset is left alone when
// nothing is hit.
bool TextView::ObjectAt(LongPt point, SInt32& offset) {
    SInt8 edge = 0;
    const SInt32 at = GetOffset(point, edge);
    for (SInt32 candidate : {at, at - 1}) {
        const EmbeddedObject* o = mEngine.Model().ObjectAt(candidate);
        LongRect frame;
        if (o != nullptr && GetObjectFrame(candidate, frame) == noErr && frame.Contains(point)) {
            offset = candidate;
            return true;
        }
    }
    return false;
}

// The frame comes back in view coordinates; it is left untouched when no object stands at the
// offset.
OSErr TextView::GetObjectFrame(SInt32 offset, LongRect& frame) {
    const EmbeddedObject* o = mEngine.Model().ObjectAt(offset);
    if (o == nullptr)
        return weNotFoundErr;
    frame = LaidAt(offset, offset).ObjectFrame(offset, *o);
    frame.top += mDest.top;
    frame.bottom += mDest.top;
    frame.left += mDest.left;
    frame.right += mDest.left;
    return noErr;
}

// Joins the rectangles of the range into one region in view coordinates.
Region TextView::HiliteRegion(SInt32 start, SInt32 end) {
    Region out;
    for (const LongRect& r : LaidAt(start, end).RangeRects(start, end)) {
        // Region rectangles have 16-bit sides. Without the clamp a coordinate of 40000 in a long
        // text would wrap to -25536 and land above the view.
        auto clip = [](SInt32 v) { return SInt16(std::clamp<SInt32>(v, -32768, 32767)); };
        out = out.Union(
            Region::FromRect(Rect{clip(r.top + mDest.top), clip(r.left + mDest.left),
                                  clip(r.bottom + mDest.top), clip(r.right + mDest.left)}));
    }
    return out;
}

// Keeps a single bounding rectangle, so two small areas in opposite corners redraw all that lies
// between them. Parts outside the view are dropped.
void TextView::Invalidate(const LongRect& r) {
    const LongRect clipped = Intersect(r, mView);
    if (clipped.IsEmpty())
        return;
    mInvalid = mHasInvalid ? Union(mInvalid, clipped) : clipped;
    mHasInvalid = true;
}

// Taking the rectangle clears the flag, so a caller that takes it must draw it; the next call
// reports only later changes.
bool TextView::TakeInvalidRect(LongRect& rect) {
    if (!mHasInvalid)
        return false;
    rect = mInvalid;
    mHasInvalid = false;
    return true;
}

// Moves the destination without limits, layout or the 'scrl' hook; callers that need those add
// them. Positive amounts move the text down and right.
void TextView::Scroll(SInt32 dh, SInt32 dv) {
    if (dh == 0 && dv == 0)
        return;
    mDest.left += dh;
    mDest.right += dh;
    mDest.top += dv;
    mDest.bottom += dv;
    if (!mEngine.Feature(weFInhibitRedraw))
        InvalidateView();
}

void TextView::PinScroll(SInt32 dh, SInt32 dv) {
    Laid();
    // The text's edges stop at the view's; text shorter than the view keeps its top there.
    auto pin = [](SInt32 d, SInt32 destLow, SInt32 destHigh, SInt32 viewLow, SInt32 viewHigh) {
        // With a view from 0 to 200 and text from -100 to 400, most is 100 and least is -200. Text
        // from 0 to 50 gives 0 for both and stays put. The inner min keeps least from passing
        // most, as clamp requires.
        const SInt32 most = viewLow - destLow;
        const SInt32 least = std::min(most, viewHigh - destHigh);
        return std::clamp(d, least, std::max(least, most));
    };
    const SInt32 v = pin(dv, mDest.top, mDest.bottom, mView.top, mView.bottom);
    Scroll(pin(dh, mDest.left, mDest.right, mView.left, mView.right), v);
    // Estimated paragraphs that came into view are laid out now; their true heights may move
    // the text's end, which stays pinned when the scroll went there.
    const bool toEnd = v > dv;
    // Each pass may lay out paragraphs that were estimates and so change the height again. It ends
    // when the layout is exact or nothing needs moving, and the cap of 64 bounds the work.
    for (int round = 0; round < 64 && !mLayout.IsExact(); ++round) {
        Laid();
        // After a scroll cut short at the end, the original distance is asked for again, to reach
        // an end that has moved down. Otherwise 0 is asked for, which moves the text only if it
        // now lies outside its limits.
        const SInt32 again = pin(toEnd ? dv : 0, mDest.top, mDest.bottom, mView.top, mView.bottom);
        if (again == 0)
            break;
        Scroll(0, again);
    }
}

// Scrolls just far enough to show the caret position at the offset, then tells the 'scrl' hook. It
// does nothing unless the auto-scroll feature is on.
void TextView::AutoScroll(SInt32 offset) {
    if (!mEngine.Feature(weFAutoScroll))
        return;
    LongPt p;
    SInt16 height = 0;
    GetPoint(offset, 50, p, height);
    SInt32 dv = 0, dh = 0;
    // The bottom is fitted first and the top has the last word, so a line taller than the view
    // shows its top. In a view from 0 to 100, a line at 50 of height 120 first gets -70, then -50.
    if (p.v + height > mView.bottom)
        dv = mView.bottom - (p.v + height);
    if (p.v + dv < mView.top)
        dv = mView.top - p.v;
    // The extra 1 leaves room for the caret: at column 200 with the view's right edge at 200, the
    // text moves by -1 and the caret stands at 199.
    if (p.h >= mView.right)
        dh = mView.right - p.h - 1;
    if (p.h + dh < mView.left)
        dh = mView.left - p.h;
    if (dh == 0 && dv == 0)
        return;
    Scroll(dh, dv);
    if (auto hook = Hook<ScrollProc>(FourCC("scrl")))
        hook(&mEngine);
}

// The moving end is the one that isn't the anchor; with no matching anchor it is the end.
void TextView::SelView() {
    SInt32 start = 0, end = 0;
    mEngine.GetSelection(start, end);
    AutoScroll(mAnchor == end ? start : end);
}

void TextView::Update(const Region* region) {
    LongRect area = mView;
    if (region != nullptr) {
        // An empty region returns before the hooks run and keeps the invalid rectangle for a later
        // update.
        if (region->IsEmpty())
            return;
        const Rect b = region->Bounds();
        area = Intersect(area, LongRect{b.top, b.left, b.bottom, b.right});
    }
    // In a long text, paragraphs laid out at last correct the text's estimated height and
    // scroll it back by what those above the view grew; the scroll hook hears of it once the
    // view is drawn.
    const LongRect before = mDest;
    Laid();
    const bool followed = !(before == mDest) && mEngine.Length() >= Layout::kLazyUnits;
    // Runs before the context and port are read, so a hook that sets them through SetViewInfo has
    // its choice used for this drawing.
    if (auto prepare = Hook<ViewProc>(FourCC("prep")))
        prepare(this);
    const void* context = nullptr;
    const void* port = nullptr;
    GetViewInfo(FourCC("ctxt"), &context);
    GetViewInfo(FourCC("port"), &port);
    // Only the drawing depends on the area; the 'paft' hook still runs when the area is empty, so
    // it stays paired with 'prep'.
    if (!area.IsEmpty()) {
        // A context takes precedence over a port; with neither, only the hooks run.
        if (context != nullptr) {
            // A Quartz context made for the port: its base turned to run downwards in the
            // port's local coordinates.
            auto* cg = static_cast<CGContext*>(const_cast<void*>(context));
            cairo_t* cr = cg->Cairo();
            cairo_save(cr);
            TextPainter::UseDownwardSpace(cr, cg->GetCanvas().Height());
            Draw(cr, area);
            cairo_restore(cr);
        } else if (port != nullptr) {
            DrawOnPort(*static_cast<GrafPort*>(const_cast<void*>(port)),
                       [&](cairo_t* cr) { Draw(cr, area); });
        }
    }
    if (auto restore = Hook<ViewProc>(FourCC("paft")))
        restore(this);
    // Drawing a region may leave part of the invalid rectangle undrawn, so only a full update
    // clears it.
    if (region == nullptr)
        mHasInvalid = false;
    if (followed)
        if (auto hook = Hook<ScrollProc>(FourCC("scrl")))
            hook(&mEngine);
}

// Uses the layout as it stands, so Update must have called Laid before. The save and restore keep
// the clip from reaching the caller's context.
void TextView::Draw(cairo_t* cr, const LongRect& area) {
    cairo_save(cr);
    cairo_rectangle(cr, area.left, area.top, area.right - area.left, area.bottom - area.top);
    cairo_clip(cr);
    PaintRequest rq;
    rq.left = mDest.left;
    rq.top = mDest.top;
    // Only lines that meet the area are painted; its edges are turned into layout rows first.
    std::tie(rq.firstLine, rq.endLine) =
        mLayout.LinesBetween(area.top - mDest.top, area.bottom - mDest.top);
    rq.hilite = &mEngine.Hilites();
    mEngine.GetSelection(rq.selStart, rq.selEnd);
    if (mActive)
        rq.selection = PaintRequest::Selection::Filled;
    else if (mEngine.Feature(weFOutlineHilite))
        rq.selection = PaintRequest::Selection::Outlined;
    rq.caret = mActive && mCaretOn;
    // The upstream mark counts only while the selection is empty and still at that offset, so a
    // selection the engine has since moved is drawn normally.
    rq.caretUpstream = rq.selStart == rq.selEnd && rq.selStart == mUpstreamCaret;
    std::copy(std::begin(mCaretColor), std::end(mCaretColor), rq.caretColor);
    rq.dropCaret = mDropOffset;
    rq.objects = &mObjectPainter;
    TextPainter::Paint(cr, mLayout, mEngine.Model(), rq);
    cairo_restore(cr);
}

// Shows the caret at once and starts a full period, so it doesn't vanish just after a key or
// click.
void TextView::ResetCaret() {
    mCaretOn = true;
    mLastBlink = TickCount();
}

// A repeated call returns early and so doesn't restart the blink.
void TextView::Activate() {
    if (mActive)
        return;
    mActive = true;
    ResetCaret();
    InvalidateView();
}

void TextView::Deactivate() {
    if (!mActive)
        return;
    mActive = false;
    InvalidateView();
}

void TextView::Idle(UInt32& sleepTicks) {
    const UInt32 now = TickCount();
    SInt32 start = 0, end = 0;
    mEngine.GetSelection(start, end);
    // Without a caret there is nothing to blink, so the longest possible sleep is returned.
    if (!mActive || start != end) {
        sleepTicks = 0xFFFFFFFF;
        return;
    }
    // Unsigned subtraction holds when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32 ticks.
    if (now - mLastBlink >= kBlinkTicks) {
        mCaretOn = !mCaretOn;
        mLastBlink = now;
        LongPt p;
        SInt16 height = 0;
        // A negative direction asks for the end of the row before, where an upstream caret is
        // drawn; the wrong row would leave the old caret on screen.
        GetPoint(start, start == mUpstreamCaret ? -50 : 50, p, height);
        Invalidate(LongRect{p.v, p.h, p.v + height, p.h + 1});
    }
    // Ten ticks after a change this gives 22, and right after one 32; it does not reach 0.
    sleepTicks = kBlinkTicks - (now - mLastBlink);
}

// Starts a fresh selection, forgetting the goal column and upstream caret of earlier moves. The
// range is read back so that the anchor matches what the engine kept.
void TextView::SetSelection(SInt32 start, SInt32 end) {
    mUpstreamCaret = -1;
    mEngine.SetSelection(start, end);
    mEngine.GetSelection(start, end);
    mAnchor = start;
    mGoalX = -1;
    ResetCaret();
    InvalidateView();
    AutoScroll(end);
}

// On false the cursor is left as it was, for the caller to set.
bool TextView::AdjustCursor(LongPt point) {
    if (!mView.Contains(point))
        return false;
    Display::Get().SetCursor(kIBeamCursor);
    return true;
}

// Sends a key to scrolling, to caret movement or to the engine's editing, after the 'fltr' hook
// has had its say.
OSErr TextView::Key(char16_t unit, UInt16 modifiers) {
    if (auto filter = Hook<FilterProc>(FourCC("fltr"))) {
        Handle text = NewHandleFrom(&unit, sizeof unit);
        filter(nullptr, text, modifiers, 0, &mEngine);
        // A handle shorter than one unit means the filter swallowed the key. Otherwise the unit is
        // copied back before the switch, so a filter can also turn a letter into an arrow. The
        // view disposes of the handle.
        const bool emptied = text == nullptr || GetHandleSize(text) < sizeof unit;
        if (!emptied)
            std::memcpy(&unit, *text, sizeof unit);
        DisposeHandle(text);
        if (emptied)
            return noErr;
    }
    const SInt32 viewHeight = mView.bottom - mView.top;
    switch (unit) {
    case kEnterCharCode:
        return noErr;
    // Home, End and the page keys scroll without touching the selection. The huge distance is cut
    // down to the text's edge by PinScroll.
    case kHomeCharCode:
        PinScroll(0, 0x3FFFFFFF);
        return noErr;
    case kEndCharCode:
        PinScroll(0, -0x3FFFFFFF);
        return noErr;
    case kPageUpCharCode:
        PinScroll(0, viewHeight);
        return noErr;
    case kPageDownCharCode:
        PinScroll(0, -viewHeight);
        return noErr;
    case kLeftArrowCharCode:
    case kRightArrowCharCode:
    case kUpArrowCharCode:
    case kDownArrowCharCode:
        Move(unit, modifiers);
        return noErr;
    default:
        break;
    }
    // Control characters below 0x20, other than those named here, are dropped with noErr.
    const bool edits = unit == kBackspaceCharCode || unit == kDeleteCharCode ||
                       unit == kReturnCharCode || unit == kTabCharCode || unit >= 0x20;
    if (!edits)
        return noErr;
    mUpstreamCaret = -1;
    const OSErr err = mEngine.Key(unit);
    SInt32 start = 0, end = 0;
    mEngine.GetSelection(start, end);
    // The caret state is taken from the engine after the key even when it returned an error.
    mAnchor = start;
    mGoalX = -1;
    ResetCaret();
    AutoScroll(start);
    return err;
}

SInt32 TextView::LineEnd(SInt32 line) {
    const Layout::Line l = Laid().LineAt(line);
    const std::u16string& text = mEngine.Model().Text();
    SInt32 end = l.end;
    if (end > l.start && (text[std::size_t(end - 1)] == kParagraphEnd ||
                          (!l.lastOfParagraph && text[std::size_t(end - 1)] == u' ')))
        --end;
    return end;
}

// Works out a target offset from the arrow and modifiers, then selects either that point or, with
// Shift, the range from the anchor to it.
void TextView::Move(char16_t arrow, UInt16 modifiers) {
    const bool shift = (modifiers & kModShift) != 0;
    const bool option = (modifiers & kModOption) != 0;
    const bool command = (modifiers & kModCommand) != 0;
    mUpstreamCaret = -1;
    const std::u16string& text = mEngine.Model().Text();
    const SInt32 length = mEngine.Length();
    const bool forward = arrow == kRightArrowCharCode || arrow == kDownArrowCharCode;
    SInt32 start = 0, end = 0;
    mEngine.GetSelection(start, end);
    SInt32 anchor = start, active = end;
    if (start != end) {
        // Picks the end that moves. When the anchor matches neither end, the direction decides:
        // forward arrows move the end, backward ones the start.
        if (mAnchor == end || (mAnchor != start && !forward))
            std::swap(anchor, active);
        // Without Shift the move starts from the edge the arrow points to: for a selection 3 to 8,
        // Right gives 8 and Left gives 3, while the other arrows go on from there.
        if (!shift) {
            active = forward ? end : start;
            if (!command && !option &&
                (arrow == kLeftArrowCharCode || arrow == kRightArrowCharCode)) {
                // An arrow alone collapses a selection to its edge.
                SetSelection(active, active);
                return;
            }
        }
    }
    const bool vertical = arrow == kUpArrowCharCode || arrow == kDownArrowCharCode;
    // The active end may be out of sight in a long text; its paragraph needs real lines before the
    // line lookups below.
    LaidAt(active, active);
    auto word = [&](SInt32 i) { return TextUnits::IsWordUnit(text[std::size_t(i)]); };
    SInt32 target = active;
    SInt32 goal = -1;
    if (arrow == kLeftArrowCharCode) {
        if (command) {
            target = Laid().LineAt(Laid().OffsetToLine(active)).start;
        } else if (option) {
            // Skips what lies between words, then the word itself. In "go on, now", Option-Left
            // from 7 passes the space and comma and stops at 3; Option-Right from 2 stops at 5.
            while (target > 0 && !word(target - 1))
                --target;
            while (target > 0 && word(target - 1))
                --target;
        } else if (target > 0) {
            // A surrogate pair is one character in two units, so it is crossed in one step; a lone
            // half counts as one.
            target -= target > 1 && TextUnits::IsLowSurrogate(text[std::size_t(target - 1)]) &&
                              TextUnits::IsHighSurrogate(text[std::size_t(target - 2)])
                          ? 2
                          : 1;
        }
    } else if (arrow == kRightArrowCharCode) {
        if (command) {
            target = LineEnd(Laid().OffsetToLine(active));
        } else if (option) {
            while (target < length && !word(target))
                ++target;
            while (target < length && word(target))
                ++target;
        } else if (target < length) {
            target += target + 1 < length &&
                              TextUnits::IsHighSurrogate(text[std::size_t(target)]) &&
                              TextUnits::IsLowSurrogate(text[std::size_t(target + 1)])
                          ? 2
                          : 1;
        }
    } else if (command) {
        target = arrow == kUpArrowCharCode ? 0 : length;
    } else {
        LongPt p;
        SInt16 height = 0;
        GetPoint(active, 50, p, height);
        // The column of the first vertical move is kept for the following ones, so passing through
        // a short line doesn't pull the caret left for good.
        goal = mGoalX >= 0 ? mGoalX : p.h;
        const SInt32 line = Laid().OffsetToLine(active);
        SInt8 edge = 0;
        // Aims one pixel above the line, or at the first row below it. Up from the first line goes
        // to the start of the text, and down from the last to its end.
        if (arrow == kUpArrowCharCode)
            target = line == 0 ? 0 : GetOffset(LongPt{p.v - 1, goal}, edge);
        else
            target = line + 1 >= Laid().CountLines() ? length
                                                     : GetOffset(LongPt{p.v + height, goal}, edge);
    }
    const SInt32 from = shift ? anchor : target;
    // The target may cross the anchor: anchor 5 and target 3 select 3 to 5, and since 5 stays the
    // anchor, the next Shift-arrow goes on from 3.
    mEngine.SetSelection(std::min(from, target), std::max(from, target));
    mAnchor = from;
    mGoalX = vertical ? goal : -1;
    ResetCaret();
    InvalidateView();
    AutoScroll(target);
}

// Widens an offset to the unit chosen by the click count: the word after two clicks, the paragraph
// after three, the bare offset after one.
void TextView::UnitAt(SInt32 offset, SInt8 edge, SInt32& start, SInt32& end) {
    if (mClickCount == 2)
        mEngine.FindWord(offset, edge, start, end);
    else if (mClickCount >= 3)
        mEngine.FindParagraph(offset, edge, start, end);
    else
        start = end = offset;
}

// An empty selection contains no point, so a press at the caret starts a new selection, not a
// drag.
bool TextView::InSelection(LongPt point) {
    SInt32 start = 0, end = 0;
    mEngine.GetSelection(start, end);
    if (start == end)
        return false;
    for (const LongRect& r : Laid().RangeRects(start, end))
        if (LongRect{r.top + mDest.top, r.left + mDest.left, r.bottom + mDest.top,
                     r.right + mDest.left}
                .Contains(point))
            return true;
    return false;
}

// Handles a whole press: it waits for mouse events itself and returns only when a drag, a plain
// click or the tracking of a selection is over.
void TextView::Click(LongPt point, UInt16 modifiers, UInt32 when) {
    Laid();
    const bool again = mClickCount > 0 && when - mLastClickTime <= GetDblTime() &&
                       std::abs(point.h - mLastClickPoint.h) <= kClickSlop &&
                       std::abs(point.v - mLastClickPoint.v) <= kClickSlop;
    // The count stops at 3, so further quick clicks keep selecting paragraphs.
    mClickCount = again ? SInt16(std::min(mClickCount + 1, 3)) : SInt16(1);
    mLastClickTime = when;
    mLastClickPoint = point;
    // The display's mouse is global; the press says where it is in the view.
    Display& display = Display::Get();
    const Point mouse = display.MouseLocation();
    // View minus global, so adding it to a later mouse position gives view coordinates: a press at
    // 40 in the view and 140 on screen gives -100, and a move to 150 means 50.
    const LongPt origin{point.v - mouse.v, point.h - mouse.h};
    const bool shift = (modifiers & kModShift) != 0;
    SInt8 edge = 0;
    const SInt32 offset = GetOffset(point, edge);

    if (mClickCount == 1 && !shift && mEngine.Feature(weFDragAndDrop) && InSelection(point)) {
        // A press inside the selection drags it when the mouse moves before the release.
        const Display::MouseEvent e = display.WaitMouseEvent();
        if (e.kind == Display::MouseEvent::Kind::Drag) {
            DragSelection(origin);
            return;
        }
        // Released without moving, the press was an ordinary click, so the selection collapses to
        // a caret there.
        SetSelection(offset, offset);
        return;
    }
    SInt32 object = 0;
    if (mClickCount == 1 && !shift && ObjectAt(point, object)) {
        SetSelection(object, object + 1);
        // Takes the events up to the release, so moving the mouse doesn't alter the object's
        // selection.
        while (display.WaitMouseEvent().kind != Display::MouseEvent::Kind::Up) {
        }
        return;
    }
    SInt32 anchorStart = offset, anchorEnd = offset;
    if (shift && mClickCount == 1) {
        SInt32 start = 0, end = 0;
        mEngine.GetSelection(start, end);
        // The end that stays is the anchor, else the one farther from the click.
        const SInt32 anchor =
            (mAnchor == start || mAnchor == end) ? mAnchor : (offset < start ? end : start);
        anchorStart = anchorEnd = anchor;
    } else {
        // After a double click the anchor is a whole word, and tracking never shrinks the
        // selection below it.
        UnitAt(offset, edge, anchorStart, anchorEnd);
    }
    SInt32 s = anchorStart, e = anchorEnd;
    if (shift && mClickCount == 1) {
        s = std::min(anchorStart, offset);
        e = std::max(anchorStart, offset);
    }
    mEngine.SetSelection(s, e);
    mAnchor = anchorStart;
    // A click on the end of a row that wraps inside a word leaves the caret on that row.
    mUpstreamCaret = -1;
    // The two directions give different tops only where a row wraps at this offset, which is how a
    // wrap is told from an ordinary position.
    if (s == e && edge != 0 && !shift && s > 0) {
        SInt32 x = 0, before = 0, after = 0, height = 0;
        const Layout& layout = LaidAt(s - 1, s);
        layout.PointOf(s, false, x, before, height);
        layout.PointOf(s, true, x, after, height);
        if (before != after)
            mUpstreamCaret = s;
    }
    ResetCaret();
    InvalidateView();
    TrackSelection(anchorStart, anchorEnd, origin);
}

// Keeps the anchor unit selected and stretches to the unit under the mouse until the button is
// released.
void TextView::TrackSelection(SInt32 anchorStart, SInt32 anchorEnd, LongPt origin) {
    Display& display = Display::Get();
    for (;;) {
        const Display::MouseEvent event = display.WaitMouseEvent();
        if (event.kind == Display::MouseEvent::Kind::Up)
            break;
        LongPt p{event.where.v + origin.v, event.where.h + origin.h};
        // Past the view's edge the text scrolls to follow.
        if (mEngine.Feature(weFAutoScroll) && !mView.Contains(p)) {
            // The distance past the edge sets the scroll: with the view's bottom at 200, a mouse
            // at 210 gives -11. Beside the view it is 0.
            const SInt32 dv = p.v < mView.top ? mView.top - p.v
                                              : (p.v >= mView.bottom ? mView.bottom - 1 - p.v : 0);
            const LongRect before = mDest;
            PinScroll(0, dv);
            // At the text's edge PinScroll may move nothing, so the hook is called only when the
            // destination really changed.
            if (!(before == mDest))
                if (auto hook = Hook<ScrollProc>(FourCC("scrl")))
                    hook(&mEngine);
        }
        SInt8 edge = 0;
        const SInt32 offset = GetOffset(p, edge);
        SInt32 unitStart = offset, unitEnd = offset;
        UnitAt(offset, edge, unitStart, unitEnd);
        // With the word 4 to 9 as anchor, a mouse over a word at 12 to 15 selects 4 to 15, and
        // over one at 0 to 3 selects 0 to 9. The anchor is then the far side: 4 in the first case,
        // 9 in the second.
        const SInt32 start = std::min(anchorStart, unitStart), end = std::max(anchorEnd, unitEnd);
        if (start != end)
            mUpstreamCaret = -1;
        mEngine.SetSelection(start, end);
        mAnchor = unitStart < anchorStart ? anchorEnd : anchorStart;
        InvalidateView();
    }
}

void TextView::DragSelection(LongPt origin) {
    SInt32 start = 0, end = 0;
    mEngine.GetSelection(start, end);
    Display::DragRequest request;
    // The data is produced in each flavour before the drag starts, so nothing has to be read from
    // the text during it.
    for (OSType flavor : Engine::kCopyFlavors) {
        // One dragged item in every flavour.
        Display::DragItem item{flavor, {}, 1};
        mEngine.StreamRange(start, end, flavor, 0, item.data);
        request.items.push_back(std::move(item));
    }
    const Region area = HiliteRegion(start, end);
    Rect outline = area.Bounds();
    // The reverse of Click's conversion: subtracting the origin turns view coordinates back into
    // global ones.
    outline.top = SInt16(outline.top - origin.v);
    outline.bottom = SInt16(outline.bottom - origin.v);
    outline.left = SInt16(outline.left - origin.h);
    outline.right = SInt16(outline.right - origin.h);
    request.outline = outline;
    // Held for the length of the Drag call, so that a drop reaching ReceiveDrag meanwhile is known
    // as this view's own and may move the text.
    mDraggingOut = true;
    Display::Get().Drag(request);
    mDraggingOut = false;
}

// The fragment is scratch space; only whether one can be made from the flavours matters.
bool TextView::CanAcceptDrag(const Flavors& flavors) const {
    TextFragment f;
    return !mEngine.Feature(weFReadOnly) && mEngine.Feature(weFDragAndDrop) &&
           Engine::FragmentFromFlavors(flavors, 0, true, f);
}

// Keeps the offset that Draw marks with the drop caret; leaving sets it to -1. Other messages
// change no offset and return noErr.
OSErr TextView::TrackDrag(SInt16 message, LongPt where) {
    if (mEngine.Feature(weFReadOnly) || !mEngine.Feature(weFDragAndDrop))
        return dragNotAcceptedErr;
    enum : SInt16 { kEnter = 2, kInside = 3, kLeave = 4 };
    if (message == kEnter || message == kInside) {
        SInt8 edge = 0;
        mDropOffset = GetOffset(where, edge);
    } else if (message == kLeave) {
        mDropOffset = -1;
    }
    InvalidateView();
    return noErr;
}

// With a port origin at 100 and a port rectangle starting at 0, global 140 becomes 40. With no
// port at all the point is returned unchanged.
LongPt TextView::GlobalToView(Point global) const {
    const void* port = nullptr;
    GetViewInfo(FourCC("port"), &port);
    const GrafPort* p = port != nullptr ? static_cast<const GrafPort*>(port) : GetQDPort();
    if (p == nullptr)
        return LongPt{global.v, global.h};
    return LongPt{global.v + p->portRect.top - p->globalOrigin.v,
                  global.h + p->portRect.left - p->globalOrigin.h};
}

OSErr TextView::ReceiveDrag(const Flavors& flavors, LongPt where, UInt16 modifiers,
                            bool fromThisProcess) {
    // The drop caret goes first, so it disappears even when the drop is refused below.
    mDropOffset = -1;
    InvalidateView();
    if (mEngine.Feature(weFReadOnly) || !mEngine.Feature(weFDragAndDrop))
        return dragNotAcceptedErr;
    SInt8 edge = 0;
    const SInt32 offset = GetOffset(where, edge);
    // Only this instance's own drag moves; a drag from elsewhere, or with Option, copies.
    const bool move = mDraggingOut && fromThisProcess && (modifiers & kModOption) == 0;
    // The offset counts in the text as it was before the drop, with the dragged selection still in
    // place.
    const OSErr err = mEngine.Drop(flavors, offset, move);
    SInt32 start = 0, end = 0;
    mEngine.GetSelection(start, end);
    // The selection is read back because the drop may have changed it; a later Shift-arrow extends
    // from its start.
    mAnchor = start;
    return err;
}

} // namespace toolbox::text
