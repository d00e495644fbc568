#pragma once
// One engine instance, its view half: the destination rectangle (the whole text, as tall as
// its lines) scrolled against the view rectangle (what shows), the layout brought up to date
// on demand, drawing between the view's hooks, the caret and its blinking, and what the
// user's keys, clicks and drags do to the text.

#include "toolbox/text/Layout.h"
#include "toolbox/text/TextPainter.h"

#include <map>
#include <utility>

namespace toolbox {
class Region;
}

namespace toolbox::text {

class Engine;

// Modifier values the engine's callers pass (those of the platform's events).
constexpr UInt16 kModCommand = 0x0100;
constexpr UInt16 kModShift = 0x0200;
constexpr UInt16 kModOption = 0x0800;

class TextView {
public:
    // Hooks, set on the engine by selector: 'prep' before drawing and 'paft' after it; 'scrl'
    // after the engine scrolled by itself; 'fltr' sees each key as one UTF-16 unit in a
    // handle, which it may change or empty.
    using ViewProc = void (*)(TextView* view);
    using ScrollProc = void (*)(void* engine);
    using FilterProc = OSErr (*)(void* component, Handle text, UInt16 modifiers, UInt32 keyCode,
                                 void* engine);

    explicit TextView(Engine& engine);
    ~TextView();
    TextView(const TextView&) = delete;
    TextView& operator=(const TextView&) = delete;

    Engine& Owner() const { return mEngine; }

    // Rectangles in the view's coordinates. The destination's height follows the text.
    LongRect GetDestRect();
    void SetDestRect(const LongRect& r);
    const LongRect& GetViewRect() const { return mView; }
    void SetViewRect(const LongRect& r);

    // View information: 'port' (a GrafPtr), 'ctxt' (a CGContext*), 'cart' (the caret's four
    // float channels); any other selector keeps the pointer given.
    OSErr SetViewInfo(OSType selector, const void* value);
    OSErr GetViewInfo(OSType selector, void* value) const;

    // The layout, up to date for what the view shows (in a long text the paragraphs out of
    // sight may keep an estimated height); the other forms also lay out the paragraphs that
    // hold the offsets, the rows (in view coordinates) or everything.
    const Layout& Laid();
    const Layout& LaidAt(SInt32 start, SInt32 end);
    const Layout& LaidRows(SInt32 top, SInt32 bottom);
    const Layout& LaidWhole();
    void CalText();
    SInt32 CountLines() { return LaidWhole().CountLines(); }
    SInt32 OffsetToLine(SInt32 offset) { return LaidWhole().OffsetToLine(offset); }
    void GetLineRange(SInt32 line, SInt32& start, SInt32& end);
    // The height of the lines [first, last].
    SInt32 GetHeight(SInt32 firstLine, SInt32 lastLine);
    // Direction 50 (or any other non-negative one): at a wrap the next line's start; negative:
    // the end of the line before.
    void GetPoint(SInt32 offset, SInt16 direction, LongPt& point, SInt16& lineHeight);
    // 0 above the text, its length below; `edge` 1 when the point lies on the trailing half of
    // the character before the offset.
    SInt32 GetOffset(LongPt point, SInt8& edge);
    void FindLine(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end);
    // The object whose frame holds the point.
    bool ObjectAt(LongPt point, SInt32& offset);
    OSErr GetObjectFrame(SInt32 offset, LongRect& frame);
    Region HiliteRegion(SInt32 start, SInt32 end);

    // Moves the text by (dh, dv) against the view; the pinned form stops at the text's edges.
    void Scroll(SInt32 dh, SInt32 dv);
    void PinScroll(SInt32 dh, SInt32 dv);
    // Scrolls the selection's moving end into view, calling 'scrl' when it scrolled.
    void SelView();

    // Draws what lies in the region (the view rectangle when none) into the view's context.
    void Update(const Region* region);
    // What edits, scrolls and the caret left to redraw since the last look; false when
    // nothing.
    bool TakeInvalidRect(LongRect& rect);

    void Activate();
    void Deactivate();
    bool IsActive() const { return mActive; }
    // Blinks the caret; the ticks until its next blink.
    void Idle(UInt32& sleepTicks);

    void SetSelection(SInt32 start, SInt32 end);
    OSErr Key(char16_t unit, UInt16 modifiers);
    // Tracks the press through the display's mouse until its release.
    void Click(LongPt point, UInt16 modifiers, UInt32 when);
    SInt16 GetClickCount() const { return mClickCount; }
    // The I-beam over the view rectangle.
    bool AdjustCursor(LongPt point);
    bool InlineSession() const { return false; }

    // Drops, each only while the text is editable and drag and drop is on. Tracking takes
    // the messages 2 (the drag entered), 3 (moved inside) and 4 (left) and shows a drop caret
    // at the offset under the drag; a drop of this instance's own dragged selection moves it,
    // unless Option is down.
    using Flavors = std::vector<std::pair<OSType, std::string>>;
    bool CanAcceptDrag(const Flavors& flavors) const;
    OSErr TrackDrag(SInt16 message, LongPt where);
    OSErr ReceiveDrag(const Flavors& flavors, LongPt where, UInt16 modifiers,
                      bool fromThisProcess = true);
    // A global point in the view's coordinates: those of its 'port', else of the current
    // port.
    LongPt GlobalToView(Point global) const;
    SInt32 DropCaret() const { return mDropOffset; }

    // A feature changed; clearing inhibit-redraw invalidates everything.
    void FeatureChanged(SInt16 feature, bool was);

    // Draws an object of the text in its frame in place of the engine's own drawing when it
    // answers true.
    void SetObjectPainter(ObjectPainter painter) { mObjectPainter = std::move(painter); }
    // Invalidates the rectangle, in the view's coordinates, for the next update.
    void InvalidateArea(const LongRect& r) { Invalidate(r); }

private:
    template <class Proc> Proc Hook(OSType selector) const;
    void Changed(SInt32 start, SInt32 oldEnd, SInt32 newEnd, bool relayout);
    const Layout& Follow(SInt32 moved);
    void Invalidate(const LongRect& r);
    void InvalidateView() { Invalidate(mView); }
    void ResetCaret();
    void AutoScroll(SInt32 offset);
    void Draw(cairo_t* cr, const LongRect& area);
    void Move(char16_t arrow, UInt16 modifiers);
    SInt32 LineEnd(SInt32 line);
    // Extends the selection from the anchor range by units of the click count while the
    // button stays down.
    void TrackSelection(SInt32 anchorStart, SInt32 anchorEnd, LongPt origin);
    void UnitAt(SInt32 offset, SInt8 edge, SInt32& start, SInt32& end);
    bool InSelection(LongPt point);
    void DragSelection(LongPt origin);

    Engine& mEngine;
    Layout mLayout;
    LongRect mDest;
    LongRect mView;
    std::map<OSType, const void*> mInfo;
    ObjectPainter mObjectPainter;
    float mCaretColor[4] = {0, 0, 0, 1};
    bool mActive = false;
    bool mCaretOn = true;
    UInt32 mLastBlink = 0;
    bool mHasInvalid = false;
    LongRect mInvalid;
    SInt32 mAnchor = -1; // the end of the selection that stays when Shift extends it
    SInt32 mGoalX = -1;  // the column up and down arrows keep
    SInt16 mClickCount = 0;
    UInt32 mLastClickTime = 0;
    LongPt mLastClickPoint;
    SInt32 mDropOffset = -1;    // where the drop caret stands; -1 none
    SInt32 mUpstreamCaret = -1; // an empty selection drawn at the end of the row before
    bool mDraggingOut = false;  // a drag of the selection is under way
};

} // namespace toolbox::text
