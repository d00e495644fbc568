/*
 * Runs a styled-text engine inside a pane, keeping the engine's view and destination rectangles in
 * step with the pane's frame and its record of where the text image lies. A pane is constructed
 * from a settings stream, and FinishCreate then builds the engine and gives it style, text and
 * colour. Keys, commands, clicks and drops go to the engine first; AdjustImageToText and
 * CheckScroll then read back what it did to the text's size and place, and a scroller is told.
 * Drawing goes through FocusDraw, and RefreshEngineArea passes on what the engine wants redrawn.
 */
#include "text/WTextView.h"

#include "toolbox/text/InlineInput.h"

#include "toolbox/display/Display.h"
#include "toolbox/display/PrintSession.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UCursor.h"
#include "toolbox/framework/UKeyFilters.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/gfx/PDFPage.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "toolbox/sys/AppleEvents.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"

#include <algorithm>
#include <charconv>
#include <map>

using namespace toolbox::text;

namespace {

constexpr ResIDT kIBeamCursorID = 1;
constexpr OSType kPaneTag = FourCC("refc");
// The size of a window record's place: the view and destination rectangles and the origin.
constexpr SInt32 kPlaceSize = 36;

// Shared by all panes and null until installed. Without the test no pane finds a scroller, without
// the report image changes go unannounced, and without the menu hook a contextual click does
// nothing.
WTextView::ScrollerTest sIsScroller = nullptr;
WTextView::ImageChangedReport sImageChanged = nullptr;
WTextView::ContextualMenuHook sContextualMenu = nullptr;

// Engine instances carry their pane under 'refc' as a number that this map resolves, as a
// 32-bit value cannot hold the pane's address.
std::map<SInt32, WTextView*>& Panes() {
    // Built on first use, so the map exists whenever a pane asks for it, whatever order static
    // initialisation takes.
    static std::map<SInt32, WTextView*> panes;
    return panes;
}
// Starts at 1 because the destructor reads an mRefcon of 0 as a pane that was not entered in the
// map.
SInt32 sNextRefcon = 1;

// Clamps instead of truncating: a bottom of 40000 becomes 32767, where a plain cast would give
// -25536 and turn the rectangle inside out.
Rect ToRect(const LongRect& r) {
    auto clip = [](SInt32 v) { return SInt16(std::clamp<SInt32>(v, -32768, 32767)); };
    return Rect{clip(r.top), clip(r.left), clip(r.bottom), clip(r.right)};
}

LongRect ToLongRect(const Rect& r) { return LongRect{r.top, r.left, r.bottom, r.right}; }

// Field order must match ReadRect. Two rectangles of 16 bytes and an origin of 4 make up
// kPlaceSize.
void WriteRect(LStream& stream, const LongRect& r) {
    stream << r.top << r.left << r.bottom << r.right;
}

LongRect ReadRect(LStream& stream) {
    LongRect r;
    stream >> r.top >> r.left >> r.bottom >> r.right;
    return r;
}

// Empty rectangles pass, since equal edges count as upright; a destination without text may have
// no height.
bool IsUpright(const LongRect& r) { return r.right >= r.left && r.bottom >= r.top; }

// A view rectangle lies in a port's 16-bit plane; a destination is no wider than one, though
// it may lie far from it, scrolled.
bool FitsAPort(const LongRect& r) {
    auto in16 = [](SInt32 v) { return v >= -32768 && v <= 32767; };
    return in16(r.top) && in16(r.left) && in16(r.bottom) && in16(r.right);
}

// Widens before subtracting, because edges read from a stream may be as far apart as -2147483648
// and 2147483647, whose difference overflows 32 bits. Only the width is limited; long text may be
// taller than a port.
bool IsPlausibleDestination(const LongRect& r) { return SInt64(r.right) - SInt64(r.left) <= 32767; }

// Reads a named setting as decimal, or as hexadecimal after 0x: "0x1F" gives 31. A missing key
// gives the default, and so does text that from_chars cannot convert or that overflows, since
// value is then left untouched. Characters after the number are ignored.
UInt32 Setting(const toolbox::PaneResource& r, const char* name, UInt32 otherwise) {
    const auto found = r.extra.find(name);
    if (found == r.extra.end())
        return otherwise;
    std::string_view text = found->second;
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    UInt32 value = otherwise;
    std::from_chars(text.data(), text.data() + text.size(), value, base);
    return value;
}

} // namespace

WTextView::WTextView(PaneIDT paneID, Rect frame, LCommander* superCommander, LStream& data)
    : LView(paneID, frame), LCommander(superCommander), LDragAndDrop(this) {
    UInt16 blue = 0, green = 0;
    // The field order is a contract with WriteStream, including the colour channels, which run
    // red, blue, green. Changing one side alone would shift or swap the values.
    data >> mTextAttributes >> mTextTraitsID >> mInitialTextID >> mCreationFeatures >>
        mBackColor.red >> blue >> green;
    mBackColor.blue = blue;
    mBackColor.green = green;
    // Provisional, taken from the frame as given; InitTextView sets it again from the local frame.
    mImageLocation = LongPt{frame.top, frame.left};
}

WTextView::~WTextView() {
    // Without this, FromEngine could hand out a pointer to a destroyed pane.
    if (mRefcon != 0)
        Panes().erase(mRefcon);
}

void WTextView::RegisterClass() {
    // The static's initialiser runs once, so calling this again does not register the class twice.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
                // The constructor takes its settings from a stream, so the resource's named
                // settings are first laid out as one.
                LHandleStream data;
                WriteStream(r, data);
                return std::make_unique<WTextView>(r.paneID, r.frame, commander, data);
            });
        return true;
    }();
    (void)registered;
}

void WTextView::RegisterTextPaneClass(ClassIDT classID, Maker make) {
    // Gives another pane class the same stream layout. The lambda keeps its own copy of make, and
    // each pane made gets a fresh stream positioned at its start.
    toolbox::PaneRegistry::Get().RegisterPane(
        classID, [make](const toolbox::PaneResource& r, LCommander* commander) {
            LHandleStream data;
            WriteStream(r, data);
            return make(r.paneID, r.frame, commander, data);
        });
}

void WTextView::WriteStream(const toolbox::PaneResource& r, LStream& data) {
    // A resource that names no settings yields an editable, selectable, word-wrapped pane with a
    // white background. The casts fix each field's width in the stream, so they must agree with
    // the types the constructor reads into.
    data << UInt16(Setting(r, "attributes",
                           textAttr_Editable | textAttr_Selectable | textAttr_WordWrap))
         << SInt16(Setting(r, "traits", 0)) << SInt16(Setting(r, "text", 0))
         << UInt32(Setting(r, "features", 0)) << UInt16(Setting(r, "back-red", 0xFFFF))
         << UInt16(Setting(r, "back-blue", 0xFFFF)) << UInt16(Setting(r, "back-green", 0xFFFF));
    // Writing leaves the marker at the end; the constructor reads from the marker, so it has to go
    // back to the start.
    data.SetMarker(0);
}

namespace {
// Registers the class during static initialisation. The comma expression only supplies a value for
// the constant, which nothing reads.
[[maybe_unused]] const bool sRegistered = (WTextView::RegisterClass(), true);
} // namespace

// Gives null for a null engine, for one without the pane tag, and for one whose pane has left the
// map.
WTextView* WTextView::FromEngine(WEReference we) {
    SInt32 refcon = 0;
    if (we == nullptr || WEGetUserInfo(kPaneTag, &refcon, we) != noErr)
        return nullptr;
    const auto it = Panes().find(refcon);
    return it == Panes().end() ? nullptr : it->second;
}

// The test is asked only in AdaptToEnclosingScroller, so a pane built earlier keeps the scroller
// it has until that runs again.
void WTextView::SetScrollerTest(ScrollerTest test, ImageChangedReport report) {
    sIsScroller = test;
    sImageChanged = report;
}

void WTextView::SetContextualMenuHook(ContextualMenuHook hook) { sContextualMenu = hook; }

// The engine's flag decides, not the pane's text attributes. A StFeatureFlag that clears
// weFReadOnly therefore makes the pane count as editable for its scope.
bool WTextView::IsReadOnly() { return FeatureFlag(weFReadOnly, kWEFeatureTest) != 0; }

LongRect WTextView::LocalFrame() const {
    Rect frame;
    CalcLocalFrameRect(frame);
    return ToLongRect(frame);
}

// Building

void WTextView::FinishCreate() {
    if (mCreated)
        return;
    // Set before the work starts, so a repeated or nested call returns at once and cannot build a
    // second engine.
    mCreated = true;
    FinishCreateSelf();
}

void WTextView::FinishCreateSelf() {
    // Has to come first: the steps after it set flags, rectangles and colours on the engine
    // created here.
    InitTextView();
    FeatureFlag(weFInhibitRecal, kWEFeatureClear);
    AlignWasteViewRects();
    {
        // Holds back recalculation for the scope of the block, while style and text go in.
        StFeatureFlag noRecal(weFInhibitRecal, kWEFeatureSet, this);
        // A pane made read-only still takes its traits and its text.
        StFeatureFlag editable(weFReadOnly, kWEFeatureClear, this);
        InitTextTraits();
        InitLoadText();
    }
    // A null foreground keeps the current one. The call needs the engine, because it hands the
    // background to the engine's view.
    SetForeAndBackColor(nullptr, &mBackColor);
    RefreshEngineArea();
}

void WTextView::InitTextView() {
    const LongRect frame = LocalFrame();
    AdaptToEnclosingScroller();
    mImageLocation = LongPt{frame.top, frame.left};
    SInt32 width = frame.right - frame.left;
    // Wrapped text takes the frame's width. Unwrapped text must not be bound by it, so it takes
    // the image's width if one is set, else 4000: a frame 300 wide gives 300 wrapped and 4000
    // unwrapped.
    if (!HasWordWrap())
        width = mImageSize.width > 0 ? mImageSize.width : 4000;
    // The engine's destination is the image's place plus mPortOrigin; CheckScroll subtracts the
    // origin again. It starts with no height, and the real height is read back once there is text.
    const LongRect dest{frame.top + mPortOrigin.v, frame.left + mPortOrigin.h,
                        frame.top + mPortOrigin.v, frame.left + mPortOrigin.h + width};
    mImageSize = ImageSize{width, 0};
    WEReference we = nullptr;
    // Auto-scroll is added whatever features the resource asks for; code that must not move the
    // text clears the flag for a scope.
    ThrowIfOSErr_(WENew(&dest, &frame, mCreationFeatures | (1u << weFAutoScroll) | (1u << 3), &we));
    AdoptWEHandle(we);
    // The engine is adopted before SetUserInfo needs it, and the map entry is made before the tag
    // is set, so a tagged engine can be resolved to its pane.
    mRefcon = sNextRefcon++;
    Panes()[mRefcon] = this;
    SetUserInfo(kPaneTag, mRefcon);
    // Keys reach the pane through the commander chain; the engine needs no event target.
}

void WTextView::InitTextTraits() {
    TextTraitsRecord traits;
    // Plain black 12-point system font is used when the traits ID is 0 or the traits do not load.
    // Loaded traits with a size of 0 also get 12.
    TextStyle style{toolbox::FontCatalog::kSystemFont, 0, 12, RGBColor{0, 0, 0}};
    SInt16 justification = 0;
    if (mTextTraitsID != 0 && UTextTraits::LoadTextTraits(mTextTraitsID, traits)) {
        style = TextStyle{traits.fontNumber, Style(traits.style),
                          traits.size != 0 ? traits.size : SInt16(12), traits.color};
        justification = traits.justification;
    }
    SetStyle(kWTextSetFont | kWTextSetFace | kWTextSetSize | kWTextSetColor, style);
    SetAlignment(justification);
}

// The engine's rectangles and the pane's

bool WTextView::IsFocusedAndVisible() { return IsVisible() && FocusDraw(); }

void WTextView::AlignWasteViewRects() {
    if (GetWEHandle() == nullptr)
        return;
    // A hidden pane's rectangles are left as they are here; MovedWithSuperView shifts them itself
    // when a superview moves.
    FocusDraw();
    if (!IsVisible())
        return;
    SetViewRect(LocalFrame());
    // With the image at v = -100, an origin of 20 and a height of 500, the destination runs from
    // -80 to 420.
    const LongRect dest{mImageLocation.v + mPortOrigin.v, mImageLocation.h + mPortOrigin.h,
                        mImageLocation.v + mPortOrigin.v + mImageSize.height,
                        mImageLocation.h + mPortOrigin.h + mImageSize.width};
    SetDestRect(dest);
    // Line breaks depend on the destination's width only when text wraps, so only then is a new
    // layout needed.
    if (HasWordWrap())
        CalText();
    RefreshEngineArea();
}

// Records the size and tells the scroller; the engine's rectangles are not touched. An unchanged
// size returns early, so callers may call this after each edit without causing needless reports or
// redraws.
void WTextView::ResizeImageTo(SInt32 width, SInt32 height, bool refresh) {
    const ImageSize size{width, height};
    if (size == mImageSize)
        return;
    mImageSize = size;
    if (mScroller != nullptr && sImageChanged != nullptr)
        sImageChanged(*mScroller, *this);
    if (refresh)
        Refresh();
}

// The engine's destination is what counts for the text's size after an edit, so it is copied into
// the pane's record.
void WTextView::AdjustImageToText() {
    LongRect dest;
    GetDestRect(dest);
    ResizeImageTo(dest.right - dest.left, dest.bottom - dest.top, true);
}

// Finds scrolling that the engine did on its own, for instance to follow the caret. If the record
// says v = 0 and the destination's top less the origin is now -40, dv is -40 and visible sub-panes
// move up by 40. Call it after any engine call that may scroll.
void WTextView::CheckScroll() {
    LongRect dest;
    GetDestRect(dest);
    const LongPt engine{dest.top - mPortOrigin.v, dest.left - mPortOrigin.h};
    if (engine != mImageLocation) {
        const SInt32 dh = engine.h - mImageLocation.h;
        const SInt32 dv = engine.v - mImageLocation.v;
        // Stored before the report, so a scroller that asks for the image's place during it gets
        // the new one.
        mImageLocation = engine;
        ScrolledImageReport(dh, dv);
        FocusDraw();
    }
    RefreshEngineArea();
}

void WTextView::ScrolledImageReport(SInt32 dh, SInt32 dv) {
    for (const auto& pane : GetSubPanes()) {
        if (!pane->IsVisible())
            continue;
        const Rect f = pane->GetFrame();
        pane->PlaceInSuperFrameAt(SInt16(f.left + dh), SInt16(f.top + dv));
    }
    if (mScroller != nullptr && sImageChanged != nullptr)
        sImageChanged(*mScroller, *this);
}

// A positive amount moves the view towards the text's end, so the image goes the other way:
// scrolling by dv = 30 takes the location from 0 to -30.
void WTextView::ScrollImageBy(long dh, long dv, bool refresh) {
    if (dh == 0 && dv == 0)
        return;
    const SInt32 h = SInt32(dh), v = SInt32(dv);
    // Moved ahead of the engine's own scroll, so CheckScroll finds the two in agreement and
    // reports only a difference, as when the engine scrolled by another amount.
    mImageLocation.h -= h;
    mImageLocation.v -= v;
    FocusDraw();
    {
        // Testing a flag leaves it unchanged, so with refresh set the engine redraws as usual;
        // otherwise its drawing is held back during the scroll.
        StFeatureFlag noRedraw(weFInhibitRedraw, refresh ? kWEFeatureTest : kWEFeatureSet, this);
        Scroll(-h, -v);
    }
    CheckScroll();
    if (!refresh)
        WETakeInvalidRect(nullptr, WE());
}

// Scrolls by no more than brings an edge of the image into line with the frame. An image 500 high
// in a frame of 200 can be scrolled to 300 at most, so from 250 a request for 100 scrolls by 50.
// The sums are made in long long so that large requests do not overflow.
void WTextView::ScrollPinnedImageBy(long dh, long dv, bool refresh) {
    const LongRect frame = LocalFrame();
    const long long atH = (long long)frame.left - mImageLocation.h;
    const long long atV = (long long)frame.top - mImageLocation.v;
    const long long maxH =
        std::max<long long>(0, (long long)mImageSize.width - (frame.right - frame.left));
    const long long maxV =
        std::max<long long>(0, (long long)mImageSize.height - (frame.bottom - frame.top));
    // The upper bound includes the present position, so text already scrolled past its limit does
    // not jump back. At 350 with a limit of 300, a request of 0 stays at 350 and one of -20 goes
    // to 330.
    const long long h = std::clamp<long long>(atH + dh, 0, std::max(maxH, atH));
    const long long v = std::clamp<long long>(atV + dv, 0, std::max(maxV, atV));
    ScrollImageBy(long(h - atH), long(v - atV), refresh);
}

void WTextView::ResizeFrameBy(SInt16 dh, SInt16 dv, bool refresh) {
    const Rect f = GetFrame();
    LPane::ResizeFrameTo(SInt16(f.right - f.left + dh), SInt16(f.bottom - f.top + dv));
    if (GetWEHandle() == nullptr)
        return;
    // Wrapped text follows the frame's new width. The height is still the old one here and is put
    // right by AdjustImageToText after the new layout.
    if (HasWordWrap())
        ResizeImageTo(f.right - f.left + dh, mImageSize.height, false);
    const bool keepTop = (mTextAttributes & textAttr_KeepTopLine) != 0;
    SInt32 topOffset = 0;
    // The character at the view's top left is noted before the layout changes, since afterwards
    // the same point may fall on another one.
    if (keepTop) {
        LongRect view;
        GetViewRect(view);
        SInt8 edge = 0;
        topOffset = GetOffset(LongPt{view.top, view.left}, edge);
    }
    AlignWasteViewRects();
    AdjustImageToText();
    // Scrolls the noted character back to the top: if it now lies at v = 140 and the view starts
    // at 100, the text moves by -40.
    if (keepTop) {
        LongRect view;
        GetViewRect(view);
        LongPt p;
        SInt16 height = 0;
        GetPoint(topOffset, 50, p, height);
        Scroll(0, view.top - p.v);
    } else if (HasWordWrap()) {
        SelView();
    }
    // Takes up the scrolling done just above, which the pane's record does not yet show.
    CheckScroll();
    if (refresh)
        Refresh();
    // The margins are measured from the frame, so they are taken again.
    if (mHasScroller)
        AdaptToEnclosingScroller();
}

void WTextView::MoveBy(SInt32 dh, SInt32 dv, bool refresh) {
    const Rect f = GetFrame();
    PlaceInSuperFrameAt(SInt16(f.left + dh), SInt16(f.top + dv));
    // The image moves with the frame. Left behind, it would make the move look like a scroll of
    // the text within the pane.
    mImageLocation.h += dh;
    mImageLocation.v += dv;
    AlignWasteViewRects();
    if (refresh)
        Refresh();
}

// Shifts the record and both engine rectangles by one amount, so the next CheckScroll does not
// mistake the move for a scroll.
void WTextView::MovedWithSuperView(SInt32 dh, SInt32 dv) {
    if (dh == 0 && dv == 0)
        return;
    mImageLocation.h += dh;
    mImageLocation.v += dv;
    if (GetWEHandle() == nullptr)
        return;
    // Also while hidden: the engine's rectangles are where the next scroll is read from.
    LongRect dest;
    GetDestRect(dest);
    SetDestRect(LongRect{dest.top + dv, dest.left + dh, dest.bottom + dv, dest.right + dh});
    SetViewRect(LocalFrame());
    RefreshEngineArea();
}

void WTextView::ReconcileFrameAndImage(bool refresh) {
    LongRect dest, view;
    GetDestRect(dest);
    GetViewRect(view);
    // Text shorter than the view belongs at its top. A destination starting at -30 in a view
    // starting at 0 is scrolled by 30; longer text is left where it is.
    if (dest.bottom - dest.top < view.bottom - view.top && dest.top != view.top) {
        Scroll(0, view.top - dest.top);
        CheckScroll();
        if (refresh)
            Refresh();
    }
}

void WTextView::AdaptToNewSurroundings() { AdaptToEnclosingScroller(); }

// Starts afresh each time: the nearest enclosing view that passes the test becomes the scroller,
// and without one the pointer and both margins are cleared.
void WTextView::AdaptToEnclosingScroller() {
    mScroller = nullptr;
    for (LView* v = GetSuperView(); v != nullptr && sIsScroller != nullptr; v = v->GetSuperView())
        if (sIsScroller(*v)) {
            mScroller = v;
            break;
        }
    mHasScroller = mScroller != nullptr;
    mMarginH = mMarginV = 0;
    if (!mHasScroller || (mTextAttributes & textAttr_MarginsInScroller) == 0)
        return;
    // The margins reach from the frame to the scroller's, which the pane fills.
    Rect pane, scroller;
    CalcPortFrameRect(pane);
    mScroller->CalcPortFrameRect(scroller);
    // A pane at 20 in a scroller at 12 has a margin of 8. One that starts before the scroller's
    // edge gets 0, not a negative margin.
    mMarginH = SInt16(std::max(0, pane.left - scroller.left));
    mMarginV = SInt16(std::max(0, pane.top - scroller.top));
}

// The offset's point is tested only where other views lie between the pane and its scroller. With
// no scroller, or one that directly holds the pane, the answer is true without asking the engine.
bool WTextView::CursorInView(SInt32 offset) {
    if (mScroller == nullptr || GetSuperView() == mScroller)
        return true;
    LongPt p;
    SInt16 height = 0;
    GetPoint(offset, 50, p, height);
    Rect scroller;
    mScroller->CalcPortFrameRect(scroller);
    return ToLongRect(scroller).Contains(p);
}

// The engine gathers the area it wants redrawn, and this takes it and passes it to the pane's own
// refresh. Nothing happens if no area is waiting.
void WTextView::RefreshEngineArea() {
    WEReference we = GetWEHandle();
    LongRect r;
    if (we == nullptr || !WETakeInvalidRect(&r, we))
        return;
    const toolbox::Region area = toolbox::Region::FromRect(ToRect(r));
    RefreshRgn(&area);
}

// Edits

void WTextView::UserChangedText() { BroadcastMessage(msg_TextViewChanged, this); }

// Null without an engine or in a read-only pane, so callers must test it. The helper is made on
// first use and remade when the engine has changed, because it is bound to the engine it was built
// with.
toolbox::text::InlineInput* WTextView::Input() const {
    const WEReference we = GetWEHandle();
    if (we == nullptr || const_cast<WTextView*>(this)->IsReadOnly())
        return nullptr;
    if (!mInput || mInputEngine != we) {
        mInput = std::make_unique<toolbox::text::InlineInput>(*we);
        mInputEngine = we;
    }
    return mInput.get();
}

void WTextView::CommitText(const std::string& text) {
    toolbox::text::InlineInput* input = Input();
    if (input == nullptr)
        return;
    FocusDraw();
    // Outside a composition the text is typed, so that it joins the typing's undo; what
    // typing cannot give (a character beyond 16 bits, a control) goes in as one insertion.
    const std::u16string units = TextUnits::FromUTF8(text);
    // Accented letters are typed one unit at a time. A line feed (below 0x20) or an emoji, which
    // takes two surrogate units, makes the whole text go through Commit, as does an open
    // composition.
    const bool typeable =
        !input->Composing() && std::none_of(units.begin(), units.end(), [](char16_t u) {
            return u < 0x20 || (u >= 0xD800 && u <= 0xDFFF);
        });
    if (typeable) {
        // Asked before the first key, which itself starts typing; the menus then need updating
        // only when a new run of typing begins.
        const bool wasTyping = IsTyping();
        for (const char16_t unit : units)
            Key(unit, 0);
        if (!wasTyping)
            UpdateMenus();
    } else {
        input->Commit(text);
        UpdateMenus();
    }
    UserChangedText();
}

void WTextView::SetComposition(const std::string& text) {
    // Broadcasts no change, unlike CommitText and DeleteSurrounding.
    if (toolbox::text::InlineInput* input = Input()) {
        FocusDraw();
        input->SetComposition(text);
    }
}

void WTextView::DeleteSurrounding(SInt32 before, SInt32 after) {
    if (toolbox::text::InlineInput* input = Input()) {
        FocusDraw();
        input->DeleteSurrounding(before, after);
        UserChangedText();
    }
}

// Gives false, with both outputs untouched, when there is no input helper.
bool WTextView::GetSurrounding(std::string& text, std::size_t& caret) const {
    const toolbox::text::InlineInput* input = Input();
    return input != nullptr && input->Surrounding(text, caret);
}

// Built at the selection's end, one unit wide and at least one high, so the result is not empty
// even if the engine reports no height. The cast is needed because the engine queries are not
// const.
Rect WTextView::CaretFrame() const {
    auto* self = const_cast<WTextView*>(this);
    SInt32 start = 0, end = 0;
    self->GetTextSelection(start, end);
    LongPt point{};
    SInt16 height = 0;
    self->GetPoint(end, 50, point, height);
    const SInt16 top = SInt16(point.v), left = SInt16(point.h);
    return Rect{top, left, SInt16(top + std::max<SInt16>(height, 1)), SInt16(left + 1)};
}

// Ignored where text is not selectable. The engine may scroll to show the selection, hence the
// CheckScroll.
void WTextView::SetTextSelection(SInt32 start, SInt32 end) {
    if (!IsSelectable())
        return;
    FocusDraw();
    WText::SetTextSelection(start, end);
    CheckScroll();
    UpdateMenus();
}

void WTextView::SelectAll() {
    // With auto-scroll on, selecting to the end could scroll the text away from what the user is
    // looking at.
    StFeatureFlag noScroll(weFAutoScroll, kWEFeatureClear, this);
    FocusDraw();
    // Calls the base version, which skips the selectable test, so ObeyCommand makes that test
    // before calling here.
    WText::SetTextSelection(0, 0x7FFFFFFF);
    UpdateMenus();
    RefreshEngineArea();
}

void WTextView::AESetStyle(SInt16 mode, const TextStyle& style, bool) {
    SetStyle(mode, style);
    // A new style can change line heights, so the text's size and place are both read back.
    AdjustImageToText();
    CheckScroll();
    UpdateMenus();
}

void WTextView::AESetRuler(SInt16 mask, const WERuler& ruler, bool) {
    SetRuler(mask, ruler);
    AdjustImageToText();
    CheckScroll();
    UpdateMenus();
}

void WTextView::AfterEdit(OSErr err) {
    // Throws before the broadcast, so a failed edit is not announced as a change.
    ThrowIfOSErr_(err);
    UserChangedText();
    UpdateMenus();
}

// Commands

void WTextView::FindCommandStatus(CommandT command, bool& outEnabled, bool& outUsesMark,
                                  UInt16& outMark, std::string& outName) {
    if (GetWEHandle() == nullptr) {
        LCommander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
        return;
    }
    FocusDraw();
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    const bool selection = start != end;
    switch (command) {
    case cmd_Undo: {
        // The string list counts from 1 and the kinds from 0: kind 0 takes string 1 and kind 3
        // takes string 4. The name is set even when the command is disabled.
        const SInt16 kind = GetIndUndoInfo(1);
        outEnabled = !IsReadOnly() && kind > 0;
        outName = toolbox::ResourceStore::Get().GetIndString(kUndoStrings, SInt16(kind + 1));
        return;
    }
    case cmd_Redo: {
        const SInt16 kind = GetIndUndoInfo(-1);
        outEnabled = !IsReadOnly() && kind > 1;
        outName = toolbox::ResourceStore::Get().GetIndString(kRedoStrings, SInt16(kind + 1));
        return;
    }
    case cmd_Cut:
    case cmd_Clear:
        outEnabled = !IsReadOnly() && selection;
        return;
    // Copying leaves the text alone, so read-only text can be copied as long as it is selectable.
    case cmd_Copy:
        outEnabled = IsSelectable() && selection;
        return;
    case cmd_Paste:
    case cmd_PasteAsPlainText:
        outEnabled = !IsReadOnly() && CanPaste();
        return;
    case cmd_SelectAll:
        outEnabled = true;
        return;
    default:
        LCommander::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
    }
}

bool WTextView::ObeyCommand(CommandT command, void* ioParam) {
    if (GetWEHandle() == nullptr)
        return LCommander::ObeyCommand(command, ioParam);
    switch (command) {
    case cmd_Undo:
    case cmd_Redo:
    case cmd_Cut:
    case cmd_Paste:
    case cmd_Clear:
    case cmd_PasteAsPlainText:
        FocusDraw();
        // In a read-only pane the edit is skipped, yet the command still counts as handled and
        // does not go up the chain.
        if (!IsReadOnly()) {
            switch (command) {
            case cmd_Undo:
                AfterEdit(Undo());
                break;
            case cmd_Redo:
                AfterEdit(Redo());
                break;
            case cmd_Cut:
                AfterEdit(Cut());
                break;
            case cmd_Paste:
                AfterEdit(Paste());
                break;
            case cmd_Clear:
                // Delete gives no error to pass on, so noErr is used to reach the broadcast and
                // the menu update.
                Delete();
                AfterEdit(noErr);
                break;
            default:
                AfterEdit(PasteUnformatted());
                break;
            }
        }
        break;
    case cmd_Copy:
        FocusDraw();
        // Returns straight away, since copying changes neither the text's size nor its place.
        ThrowIfOSErr_(Copy());
        return true;
    case cmd_SelectAll:
        FocusDraw();
        if (IsSelectable())
            SelectAll();
        break;
    case msg_TabSelect:
        FocusDraw();
        if (IsEnabled() && IsSelectable())
            SelectAll();
        break;
    default:
        return LCommander::ObeyCommand(command, ioParam);
    }
    AdjustImageToText();
    CheckScroll();
    return true;
}

// Keys

bool WTextView::HandleKeyPress(const EventRecord& event) {
    if (GetWEHandle() == nullptr || IsReadOnly())
        return LCommander::HandleKeyPress(event);
    const auto character = UInt8(event.message & charCodeMask);
    EKeyStatus status = UKeyFilters::PrintingCharField(event);
    // Command keys go up the chain and are not typed; cursor keys are excepted, so that the engine
    // gets their modifiers.
    if ((event.modifiers & cmdKey) && status != EKeyStatus::keyStatus_TECursor)
        status = EKeyStatus::keyStatus_PassUp;
    if (status == EKeyStatus::keyStatus_PassUp &&
        (character == kReturnCharCode || character == kTabCharCode))
        status = EKeyStatus::keyStatus_Input;

    // Remembered because a listener told of the change may move the target elsewhere; the closing
    // steps run only if it has stayed put.
    LCommander* target = GetTarget();
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    const bool hadSelection = start != end;
    // The event carries a MacRoman byte, while the engine takes UTF-16 units.
    const char16_t unit = TextUnits::MacRomanUnit(character);
    bool handled = true;
    bool deleting = false;
    FocusDraw();
    switch (status) {
    case EKeyStatus::keyStatus_Input: {
        const bool wasTyping = IsTyping();
        Key(unit, event.modifiers);
        if (!wasTyping)
            UpdateMenus();
        UserChangedText();
        break;
    }
    case EKeyStatus::keyStatus_ExtraEdit:
        // Extra editing keys other than forward delete go to the engine without a change being
        // broadcast; forward delete shares the backspace path below.
        if (character != kDeleteCharCode) {
            Key(unit, event.modifiers);
            break;
        }
        [[fallthrough]];
    case EKeyStatus::keyStatus_TEDelete:
        Key(unit, event.modifiers);
        UserChangedText();
        // In a run of deletions only the first updates the menus. The flag is set after the
        // switch, so it still describes the previous key here.
        if (!mInDeleteSequence)
            UpdateMenus();
        deleting = true;
        break;
    case EKeyStatus::keyStatus_TECursor: {
        // Moving the caret into another style run can change which style the menus should show;
        // within one run there is nothing to update.
        const SInt32 runBefore = OffsetToRun(start);
        Key(unit, event.modifiers);
        SInt32 s = 0, e = 0;
        GetTextSelection(s, e);
        if (OffsetToRun(s) != runBefore)
            UpdateMenus();
        break;
    }
    case EKeyStatus::keyStatus_Ignore:
        break;
    case EKeyStatus::keyStatus_Reject:
        SysBeep(1);
        return true;
    case EKeyStatus::keyStatus_PassUp:
        handled = LCommander::HandleKeyPress(event);
        break;
    }
    // Commands and listeners run during the key may have removed the engine, so it is tested again
    // before use.
    if (GetWEHandle() == nullptr)
        return handled;
    GetTextSelection(start, end);
    // Cut, Copy and Clear depend on there being a selection, so its coming or going changes the
    // menus.
    if ((start != end) != hadSelection)
        UpdateMenus();
    mInDeleteSequence = deleting;
    if (GetTarget() == target) {
        // The first call takes up scrolling done by the key, so that the new size is reported with
        // the right place; the second catches any move after that.
        CheckScroll();
        AdjustImageToText();
        CheckScroll();
    }
    return handled;
}

// Idle time and targeting

void WTextView::SpendTime(const EventRecord&) {
    // IsFocusedAndVisible also focuses the port, which has to happen before Idle draws the caret.
    if (GetWEHandle() == nullptr || !IsSelectable() || !IsFocusedAndVisible())
        return;
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    // Only an empty selection has a caret to keep alive, and only while it is in view.
    if (start != end || !CursorInView(start))
        return;
    UInt32 sleep = 0;
    Idle(sleep);
    RefreshEngineArea();
}

void WTextView::BeTarget() {
    FocusDraw();
    DoActivate();
    // With this attribute the scroller is activated together with the text; DontBeTarget undoes
    // it.
    if ((mTextAttributes & textAttr_TargetsScroller) && mScroller != nullptr)
        mScroller->Activate();
    StartIdling();
    RefreshEngineArea();
}

void WTextView::DontBeTarget() {
    FocusDraw();
    DoDeactivate();
    if ((mTextAttributes & textAttr_TargetsScroller) && mScroller != nullptr)
        mScroller->Deactivate();
    StopIdling();
    RefreshEngineArea();
}

// Colours

void WTextView::SetForeAndBackColor(const RGBColor* foreground, const RGBColor* background) {
    // A null colour keeps the present one. The background is sent to the engine in either case.
    if (foreground != nullptr)
        mForeColor = *foreground;
    if (background != nullptr)
        mBackColor = *background;
    // The engine keeps a pointer to the channels, which live as long as the pane.
    mBackChannels[0] = float(mBackColor.red / 65535.0);
    mBackChannels[1] = float(mBackColor.green / 65535.0);
    mBackChannels[2] = float(mBackColor.blue / 65535.0);
    // Fully opaque. The other three map 0 to 65535 onto 0 to 1, so 0x8000 becomes about 0.5.
    mBackChannels[3] = 1.0f;
    const void* channels = mBackChannels;
    ThrowIfOSErr_(WESetViewInfo(FourCC("back"), &channels, WEGetCurrentView(WE())));
}

void WTextView::GetForeAndBackColors(RGBColor* foreground, RGBColor* background) const {
    if (foreground != nullptr)
        *foreground = mForeColor;
    if (background != nullptr)
        *background = mBackColor;
}

void WTextView::ApplyForeAndBackColors() const {
    // Done on each focus, because another pane may have left its own colours in the port.
    RGBForeColor(&mForeColor);
    RGBBackColor(&mBackColor);
}

// Copying

void WTextView::GetSelection(AEDesc& descriptor) {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    StHandleBlock text(NewHandle(0));
    ThrowIfOSErr_(StreamRange(start, end, FourCC("TEXT"), 0, text.Get()));
    // The old contents are disposed of only once the text has been streamed, so an error leaves
    // the descriptor as it was.
    AEDisposeDesc(&descriptor);
    descriptor.descriptorType = typeChar;
    // Release hands the handle to the descriptor, and the caller must dispose of it.
    descriptor.dataHandle = text.Release();
}

namespace {
// The order is part of the native form: ReadNativeForm assigns blocks by position, since no flavor
// code is written.
constexpr OSType kNativeFlavors[] = {FourCC("TEXT"), FourCC("styl"), FourCC("SOUP"), FourCC("WEpf"),
                                     FourCC("WEru")};
} // namespace

// Writes five blocks, each a 4-byte length and its bytes: the text "abc" begins 00 00 00 03 and
// then the three letters. The caller owns the handle returned.
Handle WTextView::CopyIntoNativeH(SInt32 start, SInt32 end) {
    LHandleStream native;
    for (OSType flavor : kNativeFlavors) {
        StHandleBlock block(NewHandle(0));
        ThrowIfOSErr_(StreamRange(start, end, flavor, 0, block.Get()));
        // Every block with its length, an empty one as 0, so that plain text copies too.
        const std::string bytes = HandleToString(block.Get());
        native << SInt32(bytes.size());
        native.WriteBlock(bytes.data(), SInt32(bytes.size()));
    }
    return native.DetachDataHandle();
}

WTextView::NativeForm WTextView::ReadNativeForm(Handle native) {
    if (native == nullptr)
        Throw_(err_AssertFailed);
    const std::string bytes = HandleToString(native);
    NativeForm form;
    // Same order as kNativeFlavors; the two must change together.
    std::string* blocks[] = {&form.text, &form.styles, &form.objects, &form.paragraphs,
                             &form.rulers};
    std::size_t at = 0;
    for (std::string* block : blocks) {
        // Compares with what is left, and at does not pass the size, so the subtraction cannot
        // wrap round.
        if (bytes.size() - at < 4)
            Throw_(err_AssertFailed);
        const SInt32 length = toolbox::GetSInt32BE(bytes.data() + at);
        at += 4;
        // Tests for a negative length before the cast to unsigned. In a form of 10 bytes, 6 remain
        // after the first length, so a length of 7 throws. Bytes after the fifth block are
        // ignored.
        if (length < 0 || std::size_t(length) > bytes.size() - at)
            Throw_(err_AssertFailed);
        block->assign(bytes, at, std::size_t(length));
        at += std::size_t(length);
    }
    return form;
}

bool WTextView::IsInSelection(const LongPt& point) {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    if (start == end)
        return false;
    // Tests the highlighted region itself, not its bounds, so a point beside a short first line of
    // a selection does not count as in it.
    const std::unique_ptr<toolbox::Region> hilite = GetHiliteRgn(start, end);
    return hilite != nullptr && hilite->Contains(point.h, point.v);
}

// The contextual menu

bool WTextView::IsContextualMenuClick(const EventRecord& event) {
    return mContextualMenu != nullptr && (event.modifiers & controlKey) != 0;
}

void WTextView::DoContextualMenu(const EventRecord& event) {
    if (mContextualMenu == nullptr || sContextualMenu == nullptr)
        return;
    AEDesc selection;
    GetSelection(selection);
    SInt16 item = 0;
    // The descriptor owns a handle, so it is disposed of on both paths, and the error then goes on
    // to the caller.
    try {
        item = sContextualMenu(*this, *mContextualMenu, event, selection);
    } catch (...) {
        AEDisposeDesc(&selection);
        throw;
    }
    AEDisposeDesc(&selection);
    // Zero or less means that no item is to be carried out.
    if (item > 0)
        DoContextualItem(mContextualMenu, item);
}

// Drops

bool WTextView::DragIsAcceptable(DragReference drag) {
    if (GetWEHandle() == nullptr || IsReadOnly() || !FeatureFlag(weFDragAndDrop, kWEFeatureTest))
        return false;
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    return CursorInView(start) && WECanAcceptDrag(drag, WE());
}

void WTextView::EnterDropArea(DragReference drag) {
    LDragAndDrop::EnterDropArea(drag);
    if (CanAcceptCurrentDrag()) {
        FocusDraw();
        WETrackDrag(2, drag, WE());
        RefreshEngineArea();
    }
}

void WTextView::InsideDropArea(DragReference drag) {
    if (CanAcceptCurrentDrag()) {
        FocusDraw();
        WETrackDrag(3, drag, WE());
        RefreshEngineArea();
    }
}

void WTextView::LeaveDropArea(DragReference drag) {
    // The reverse order of EnterDropArea: the engine hears first, while the current drag can still
    // be asked about, and the base class last.
    if (CanAcceptCurrentDrag() && GetWEHandle() != nullptr) {
        FocusDraw();
        WETrackDrag(4, drag, WE());
        RefreshEngineArea();
    }
    LDragAndDrop::LeaveDropArea(drag);
}

void WTextView::HiliteDropArea(DragReference) { Refresh(); }

bool WTextView::PointInDropArea(Point portPoint) {
    if (!mHasScroller)
        return LDragAndDrop::PointInDropArea(portPoint);
    Rect frame;
    CalcPortFrameRect(frame);
    // A negative inset widens the area on all sides, so a drag held just outside a scrolled pane
    // still counts as within it.
    InsetRect(&frame, -sMaxScrollDelta, -sMaxScrollDelta);
    return portPoint.h >= frame.left && portPoint.h < frame.right && portPoint.v >= frame.top &&
           portPoint.v < frame.bottom;
}

bool WTextView::ReceiveDrop(DragReference drag) {
    if (!CanAcceptCurrentDrag() || drag == nullptr)
        return false;
    DoDragReceive(drag);
    return true;
}

void WTextView::DoDragReceive(DragReference drag) {
    if (GetWEHandle() == nullptr || IsReadOnly() || !FeatureFlag(weFDragAndDrop, kWEFeatureTest))
        return;
    FocusDraw();
    // The drop highlight is taken off before the text changes beneath it.
    if (IsHilited())
        LDragAndDrop::LeaveDropArea(drag);
    const OSErr err = WEReceiveDrag(drag, WE());
    // A refused drop is not an error: nothing was inserted, so no change is broadcast and only the
    // engine's area is redrawn.
    if (err == dragNotAcceptedErr) {
        RefreshEngineArea();
        return;
    }
    ThrowIfOSErr_(err);
    AdjustImageToText();
    CheckScroll();
    UserChangedText();
    UpdateMenus();
}

// Printing

void WTextView::CountPanels(UInt32& horizontal, UInt32& vertical) {
    // Opens the print session that ScrollToPanel and PrintPanelSelf depend on, so this has to be
    // called first. A page is as large as the pane's frame, which is why there is one panel
    // across.
    ThrowIfOSErr_(NewWastePrintSession(LocalFrame()));
    horizontal = 1;
    vertical = UInt32(CountPrintPages());
}

bool WTextView::ScrollToPanel(UInt32 horizontal, UInt32 vertical) {
    // Scrolls nothing; it only tells whether the panel exists. Panels count from 1, so with 4
    // pages panel 4 is accepted and 0 and 5 are not.
    return horizontal == 1 && vertical >= 1 && HasPrintSession() &&
           vertical <= UInt32(CountPrintPages());
}

void WTextView::PrintPanelSelf(UInt32, UInt32 vertical) { PrintPanelSelf(vertical); }

void WTextView::PrintPanelSelf(UInt32 vertical) {
    if (!HasPrintSession() || vertical < 1)
        return;
    Rect frame;
    CalcLocalFrameRect(frame);
    // Panels count from 1 and pages from 0: panel 3 prints page 2.
    ThrowIfOSErr_(PrintOnePage(SInt32(vertical) - 1, GetQDPort(), &frame));
}

bool WTextView::PrintText(toolbox::PrintSpec& spec, const std::string& document) {
    toolbox::PrintSession session(spec);
    // Cancelling the dialog returns false before any page is laid out.
    if (!session.ShowPrintDialog(document))
        return false;
    const LongRect frame = LocalFrame();
    const SInt32 width = frame.right - frame.left, height = frame.bottom - frame.top;
    // Pages at the paper's top left, broken as the panels are.
    ThrowIfOSErr_(NewWastePrintSession(LongRect{0, 0, height, width}));
    const SInt32 pages = CountPrintPages();
    toolbox::PDFPage pdf(width, height);
    if (pdf.Context() == nullptr) {
        DisposeWastePrintSession();
        return false;
    }
    for (SInt32 page = 0; page < pages; ++page) {
        // The PDF starts with a page open, so only later pages ask for a new one; otherwise the
        // first would be blank.
        if (page > 0)
            pdf.NextPage();
        ThrowIfOSErr_(PrintOnePage(page, pdf.Context()));
    }
    DisposeWastePrintSession();
    const std::string bytes = pdf.Finish();
    return !bytes.empty() && session.SendPages(document, bytes);
}

// The place in a window record

void WTextView::SavePlace(LStream& stream) {
    LongRect view, dest;
    GetViewRect(view);
    GetDestRect(dest);
    // View, destination, then the origin's v and h: RestorePlace reads them in this order.
    WriteRect(stream, view);
    WriteRect(stream, dest);
    stream << mPortOrigin.v << mPortOrigin.h;
}

void WTextView::RestorePlace(LStream& stream) {
    // Pages broken for the former place no longer apply. This happens even if the record is then
    // refused.
    DisposeWastePrintSession();
    // A short record, a rectangle turned inside out, or one no pane could have, leaves the pane
    // as it is.
    if (stream.GetLength() - stream.GetMarker() < kPlaceSize)
        return;
    // The whole record is read before it is judged, so a refused one of full length still leaves
    // the stream just past it.
    const LongRect view = ReadRect(stream);
    const LongRect dest = ReadRect(stream);
    Point origin;
    stream >> origin.v >> origin.h;
    if (!IsUpright(view) || !IsUpright(dest) || !FitsAPort(view) || !IsPlausibleDestination(dest))
        return;
    mPortOrigin = origin;
    SetViewRect(view);
    SetDestRect(dest);
    // The same sum as in CheckScroll, so the next check sees no scroll: a destination top of -80
    // with an origin of 20 gives -100.
    mImageLocation = LongPt{dest.top - origin.v, dest.left - origin.h};
    AdjustImageToText();
    RefreshEngineArea();
}

// Drawing, clicks and the cursor

bool WTextView::FocusDraw() {
    if (!LView::FocusDraw())
        return false;
    ApplyForeAndBackColors();
    return true;
}

void WTextView::EraseUpdateArea(const Rect& area) {
    ApplyForeAndBackColors();
    EraseRect(&area);
}

void WTextView::DrawSelf() {
    GrafPtr port = GetQDPort();
    if (port == nullptr || GetWEHandle() == nullptr)
        return;
    // The view is given the port for this update only and is cleared of it below, so it does not
    // keep a port that may go away.
    WEViewReference view = WEGetCurrentView(WE());
    const void* portInfo = port;
    ThrowIfOSErr_(WESetViewInfo(FourCC("port"), &portInfo, view));
    Rect frame;
    CalcLocalFrameRect(frame);
    Rect erase = frame;
    // Erases the scroller's margin as well, short of its outermost line: a margin of 8 gives an
    // inset of -7, which widens the area by 7 on each side.
    if (mMarginH != 0 || mMarginV != 0)
        InsetRect(&erase, SInt16(1 - mMarginH), SInt16(1 - mMarginV));
    EraseUpdateArea(erase);
    Update(nullptr);
    const void* none = nullptr;
    ThrowIfOSErr_(WESetViewInfo(FourCC("port"), &none, view));
}

void WTextView::BeginDrag(const SMouseDownEvent& event) {
    // The engine tracks a press on the selection as a drag of it.
    WText::Click(LongPt{event.whereLocal.v, event.whereLocal.h}, event.macEvent.modifiers,
                 event.macEvent.when);
}

// False means that ClickSelf should do no more with this click.
bool WTextView::FirstClickGoesOn(const LongPt& point) {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    if (!CursorInView(start) && !CursorInView(end))
        return false;
    // A click on an outlined selection makes the pane the target but keeps the selection, which
    // setting a caret would lose.
    if (FeatureFlag(weFOutlineHilite, kWEFeatureTest) && IsInSelection(point)) {
        SwitchTarget(this);
        return false;
    }
    return true;
}

void WTextView::ClickSelf(const SMouseDownEvent& event) {
    if (GetWEHandle() == nullptr || !IsSelectable())
        return;
    const LongPt point{event.whereLocal.v, event.whereLocal.h};
    // A pane that is already the target handles the click itself, and the first match wins: a
    // press on the selection, then the contextual menu, then an ordinary click.
    if (LCommander::IsTarget()) {
        FocusDraw();
        if (FeatureFlag(weFDragAndDrop, kWEFeatureTest) && IsInSelection(point))
            BeginDrag(event);
        else if (IsContextualMenuClick(event.macEvent))
            DoContextualMenu(event.macEvent);
        else
            WText::Click(point, event.macEvent.modifiers, event.macEvent.when);
        AdjustImageToText();
        CheckScroll();
        return;
    }
    if (!FirstClickGoesOn(point))
        return;
    {
        // The first click only places the caret and makes the pane the target. Auto-scroll is off
        // meanwhile, so the text does not shift under the mouse.
        StFeatureFlag noScroll(weFAutoScroll, kWEFeatureClear, this);
        FocusDraw();
        SInt8 edge = 0;
        const SInt32 offset = GetOffset(point, edge);
        WText::SetTextSelection(offset, offset);
    }
    SwitchTarget(this);
    CheckScroll();
}

void WTextView::AdjustMouseSelf(Point portPoint, const EventRecord&, toolbox::Region* mouseRegion) {
    // The engine sets the cursor if it can, and needs the port focused to do so; the I-beam is for
    // when it declines or there is no engine or focus.
    if (GetWEHandle() != nullptr && FocusDraw() &&
        AdjustCursor(LongPt{portPoint.v, portPoint.h}, mouseRegion))
        return;
    UCursor::SetCursorID(kIBeamCursorID);
}
