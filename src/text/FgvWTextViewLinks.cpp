// What the note text pane does with the mouse and the screen: drawing with the search and
// link highlights, the cursor, clicks routed to text, links, resize handles, movies or words,
// pictures and movies put into the text, and the typed drags it takes.

#include "text/FgvWTextView.h"

#include "actions/NoteAttributesAction.h"
#include "app/Prefs.h"
#include "foundation/STime.h"
#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBrowser.h"
#include "model/LinkBundle.h"
#include "model/Node.h"
#include "platform/QuartzDC.h"
#include "platform/SRect.h"
#include "text/LinkHit.h"
#include "text/LinkPainter.h"
#include "text/MovieMedia.h"
#include "text/MovieShelf.h"
#include "text/TextLinkHighlighter.h"
#include "text/TextPaneLinks.h"
#include "text/TextPanePictures.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/Mouse.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/UCursor.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/text/EmbeddedObject.h"
#include "views/Drag.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"

#include <memory>

using namespace toolbox::text;

namespace {

// Routes mouse, drawing and drops for the note pane between the text engine and the link, movie
// and drag helpers. A click goes first to the grabbing hand, then to ordinary text editing, and
// otherwise through ClickObjects and ChooseLink, which try movies, resize handles, graphic links,
// text links and finally the word. What was clicked is broadcast to listeners instead of being
// acted on here. The link highlight flag steers drawing, cursor and clicks alike, and ClickSelf
// changes it for the length of one click. Drops are offered to typed readers before the text
// engine.
constexpr ResIDT kGrabbyHandCursor = 9000;
constexpr ResIDT kGrabbingHandCursor = 9001;
constexpr ResIDT kLinkCursor = 9006;
constexpr ResIDT kResizeCursor = 2;
const RGBColor kNoNoteGrey{0xC000, 0xC000, 0xC000};

LongPt ToLongPt(Point p) { return LongPt{p.v, p.h}; }

} // namespace

// Drawing

std::unique_ptr<DC> FgvWTextView::CreateDC() const {
    return std::make_unique<QuartzDC>(const_cast<FgvWTextView*>(this));
}

// The pen and fore colour are saved on entry and put back at the end, because the grey fill and
// the link frames drawn between may change them.
void FgvWTextView::DrawSelf() {
    PenState pen;
    GetPenState(&pen);
    RGBColor fore;
    GetForeColor(&fore);
    Rect frame;
    CalcLocalFrameRect(frame);
    {
        StClipRgnState clip(frame);
        // Stale matches are found again before the text is drawn, so this pass already shows the
        // right marks.
        if (GetWEHandle() != nullptr && mMatchesStale)
            HighlightSearchString();
        CSpellCheckingWaste::DrawSelf();
        // With no note, grey covers whatever the engine has just drawn. Otherwise link frames
        // appear in link mode, or at once while Command and Option are held.
        if (Viewing() == nullptr) {
            RGBForeColor(&kNoNoteGrey);
            PaintRect(&frame);
        } else if (mLinkHighlight || CmdOptionKeys(toolbox::Display::Get().HeldModifiers())) {
            // The highlighter holds a plain pointer to the context. Declared first, the context is
            // destroyed last and so outlives it.
            const std::unique_ptr<DC> dc = CreateDC();
            TextLinkHighlighter highlighter(AsTextDisplay());
            highlighter.Use(dc.get());
            highlighter.RevealLinkFrames(mLinks->GetLinks());
            if (dc != nullptr)
                dc->Flush();
        }
    }
    RGBForeColor(&fore);
    SetPenState(&pen);
}

// The cursor

void FgvWTextView::AdjustMouseSelf(Point portPoint, const EventRecord& event,
                                   toolbox::Region* mouseRegion) {
    const UInt16 modifiers = event.modifiers;
    if (GrabbyHandKeys(modifiers)) {
        UCursor::SetCursorID(kGrabbyHandCursor);
        return;
    }
    // An editable pane outside link mode, with Command up, keeps the text engine's own cursor. The
    // hit tests below serve read-only panes, link mode and Command.
    if (!ReadOnlyPane() && !mLinkHighlight && (modifiers & cmdKey) == 0) {
        CSpellCheckingWaste::AdjustMouseSelf(portPoint, event, mouseRegion);
        return;
    }
    // The event comes in port coordinates, while the hit tests take local ones.
    Point local = portPoint;
    PortToLocalPoint(local);
    const LongPt point = ToLongPt(local);
    // The handle is tested first, so it wins where a point is both on a handle and on a link.
    if (IsResizeHandle(point))
        UCursor::SetCursorID(kResizeCursor);
    else if (mLinks->LinkHitBy(point) || UrlAt(point))
        UCursor::SetCursorID(kLinkCursor);
    else
        UCursor::SetArrow();
}

// Clicks

void FgvWTextView::ClickSelf(const SMouseDownEvent& event) {
    if (GetWEHandle() == nullptr)
        Throw_(err_AssertFailed);
    const UInt16 modifiers = event.macEvent.modifiers;
    if (GrabbyHandKeys(modifiers)) {
        GrabbyHand(event.whereLocal);
        return;
    }
    // Command and Option held make a click follow links even before the idle time that
    // shows them has come.
    const bool linkMode = mLinkHighlight || CmdOptionKeys(modifiers);
    // Command alone edits text even in link mode. Past this line the pane is either in link mode
    // or read-only.
    if (CmdKeyOnly(modifiers) || (!linkMode && !ReadOnlyPane())) {
        CSpellCheckingWaste::ClickSelf(event);
        return;
    }
    const LongPt point = ToLongPt(event.whereLocal);
    // A read-only pane outside link mode lets an embedded movie take the click first. In link mode
    // that step is skipped, so the same click goes to the links instead.
    if (!linkMode) {
        if (ClickObjects(event))
            return;
        SwitchTarget(this);
    }
    const bool was = mLinkHighlight;
    // ChooseLink reads the member to decide whether resize handles count. With Command and Option
    // held and the flag down, it is raised for this call and lowered again, also when something
    // throws.
    mLinkHighlight = linkMode;
    try {
        ChooseLink(point);
    } catch (...) {
        mLinkHighlight = was;
        throw;
    }
    mLinkHighlight = was;
}

void FgvWTextView::DoClick(Point where, UInt16 modifiers, UInt32 when) {
    if (GetWEHandle() == nullptr)
        Throw_(err_AssertFailed);
    // This goes straight to the base text class, past the routing in ClickSelf. The font window is
    // updated afterwards, once the click has had its effect on the selection.
    WText::Click(ToLongPt(where), modifiers, when);
    UpdateFontWindow();
}

void FgvWTextView::BeginDrag(const SMouseDownEvent& event) {
    DoClick(event.whereLocal, event.macEvent.modifiers, event.macEvent.when);
}

void FgvWTextView::GrabbyHand(Point where) {
    UCursor::SetCursorID(kGrabbingHandCursor);
    FocusDraw();
    Point last = where;
    while (StillDown()) {
        Point now;
        GetMouse(&now);
        if (now.h != last.h || now.v != last.v) {
            // The image moves with the hand: what was under it stays under it.
            ScrollPinnedImageBy(last.h - now.h, last.v - now.v, false);
            FocusDraw();
            // Scrolling shifts the local coordinates, so the position is read again after
            // refocusing. Keeping the old reading would count the scroll itself as a movement of
            // the hand.
            GetMouse(&last);
        }
        STime::SlowDown(1);
    }
    Refresh();
}

// The order is the precedence: resize handle, graphic link, text link, word. Handles are
// considered just when the pane can be edited and is in link mode, so a read-only pane goes
// straight to the links.
void FgvWTextView::ChooseLink(const LongPt& point) {
    if (CanEdit() && mLinkHighlight) {
        const LinkHit hit = mLinks->ResizeHandleAt(point);
        if (hit.IsResizeHandle()) {
            ClickOnResizeHandle(hit, point);
            return;
        }
    }
    const LinkBundle graphic = mLinks->GraphicLinksAt(point, mLinks->GetLinks());
    if (!graphic.empty()) {
        ClickOnGraphicLink(graphic);
        return;
    }
    const long offset = TextOffset(point);
    if (Link* link = mLinks->FindTextLinkAt(offset))
        ClickOnTextLink(link, offset);
    else
        ClickOnAWord(offset);
}

bool FgvWTextView::TrackLink(Link* link) {
    FocusDraw();
    const TextLinkHighlighter highlighter(AsTextDisplay());
    return highlighter.TrackLink(link);
}

// With the colours shown always and the windows kept open, a followed link shows read.
static void RecolorAfterFollowing(const HypertextView* view, const TextPolicy* policy,
                                  const LinkPainter& painter) {
    const Prefs* prefs = view != nullptr ? view->GetPreferences() : nullptr;
    // The recolouring needs a viewer with preferences, windows kept open, and a policy that shows
    // link colours at all times; if one is lacking, nothing happens.
    if (prefs == nullptr || prefs->mKeepWindowsOpen == 0 || policy == nullptr ||
        !policy->AlwaysShowColoredTextLinks())
        return;
    // Hiding and then showing runs the colouring again over links that are already coloured.
    painter.HideColoredTextLinks();
    painter.ShowColoredTextLinks();
}

void FgvWTextView::ClickOnTextLink(Link* link, long offset) {
    if (link == nullptr)
        return;
    // A false result from tracking drops the click: no message goes out and no colour changes.
    if (!TrackLink(link))
        return;
    // Listeners receive the address of this local, an offset and not a link, so they must copy the
    // value during the broadcast.
    SInt32 clicked = SInt32(offset);
    BroadcastMessage(msg_TextLinkClicked, &clicked);
    RecolorAfterFollowing(mViewer, GetTextPolicy(), *mPainter);
}

void FgvWTextView::ClickOnGraphicLink(const LinkBundle& links) {
    // The first link stands for the whole bundle while the mouse is tracked; the browser then
    // picks which one to follow.
    if (links.empty() || !TrackLink(links.front()))
        return;
    // A null choice sends no message, yet the recolouring below still runs.
    if (Link* chosen = LinkBrowser::Browse(this, links))
        BroadcastMessage(msg_GraphicLinkChosen, chosen);
    RecolorAfterFollowing(mViewer, GetTextPolicy(), *mPainter);
}

void FgvWTextView::ClickOnResizeHandle(const LinkHit& hit, const LongPt& point) {
    if (hit.GetLink() == nullptr)
        return;
    TextLinkHighlighter highlighter(AsTextDisplay());
    highlighter.TrackResizeHandle(hit.GetLink(), int(hit.Part()), point);
}

void FgvWTextView::ClickOnAWord(long offset) {
    std::string word;
    // The result is ignored, so the message goes out after the button is released whether or not a
    // word was found.
    FindWordAt(offset, word, false);
    while (StillDown())
        STime::SlowDown(1);
    // The pointer belongs to the local string: listeners must copy the word during the broadcast
    // and must not write through it.
    BroadcastMessage(msg_WordClicked, const_cast<char*>(word.c_str()));
}

bool FgvWTextView::UrlAt(const LongPt& point) const {
    std::string word;
    const long offset = const_cast<FgvWTextView*>(this)->TextOffset(point);
    // The test is for "://" within the word, so "and/or" does not count as a URL.
    return FindWordAt(offset, word, true) && word.find("://") != std::string::npos;
}

bool FgvWTextView::IsResizeHandle(const LongPt& point) const {
    return mLinks->ResizeHandleAt(point).IsResizeHandle();
}

// Pictures and movies

void FgvWTextView::AddMovie(short kind) {
    Hypertext* document = GetHypertext();
    if (document == nullptr)
        return;
    FSSpec file;
    document->GetSpecifier(file);
    AddMovie(file, kind);
}

// True means the click has been used up and ClickSelf stops there; false lets it go on to the
// links.
bool FgvWTextView::ClickObjects(const SMouseDownEvent& event) {
    WEReference we = GetWEHandle();
    if (we == nullptr)
        return false;
    const LongPt point = ToLongPt(event.whereLocal);
    // The search starts before the first character and resumes from each object found. With
    // objects at 4 and 9, the offset runs -1, 4, 9, until no further object is reported.
    SInt32 offset = -1;
    while (true) {
        SInt32 found = -1;
        const EmbeddedObject* object = nullptr;
        if (we->FindNextObject(offset, found, object) != noErr || object == nullptr || found < 0)
            return false;
        LongRect frame;
        if (WEGetObjectFrameAt(found, &frame, we) != noErr)
            return false;
        // The top and left edges belong to the frame, the bottom and right ones do not, so a point
        // on an edge shared by two frames falls in one of them.
        if (object->type == MovieMedia::kKind && point.v >= frame.top && point.v < frame.bottom &&
            point.h >= frame.left && point.h < frame.right) {
            // The movie shown there takes the click; one that did not load takes none.
            MovieMedia* movie = mMovies ? mMovies->At(found, *object) : nullptr;
            if (movie && movie->IsLoaded()) {
                // The movie gets the frame just measured before it sees the click, since scrolling
                // or new line breaks may have moved it since it was last placed.
                movie->SetBounds(Rect{SInt16(frame.top), SInt16(frame.left),
                                      SInt16(frame.bottom), SInt16(frame.right)});
                movie->Click(event.whereLocal, event.macEvent.modifiers, event.macEvent.when,
                             false);
                Refresh();
            }
            return true;
        }
        offset = found;
    }
}

bool FgvWTextView::GetObjectFrameAt(long offset, LongRect& frame) {
    WEReference we = GetWEHandle();
    if (we == nullptr)
        return false;
    SInt32 found = -1;
    const EmbeddedObject* object = nullptr;
    if (we->FindNextObject(SInt32(offset), found, object) != noErr || object == nullptr)
        return false;
    return WEGetObjectFrameAt(found, &frame, we) == noErr;
}

bool FgvWTextView::IsCurrentSelectionAPicture() const {
    SInt32 start = 0, end = 0;
    const_cast<FgvWTextView*>(this)->GetTextSelection(start, end);
    // A picture takes up a single offset, so a selection of 7 to 8 can be one and 7 to 9 cannot.
    return end - start == 1 && mPictures->IndexOfPictureAt(start) != -1;
}

// A rectangle of four -1 values means that no single picture is selected. Otherwise the picture's
// size is kept and its position moved to the pane's origin.
SRect FgvWTextView::GetAnchorForGraphicLink() const {
    if (!IsCurrentSelectionAPicture())
        return SRect(-1, -1, -1, -1);
    SInt32 start = 0, end = 0;
    const_cast<FgvWTextView*>(this)->GetTextSelection(start, end);
    SRect frame = mPictures->GetPictureFrame(Viewing(), int(mPictures->IndexOfPictureAt(start)));
    // With a frame at left 40, top 120 and a top margin of 0, the offset is -40 and -120.
    frame.Offset(short(-frame.Left()), short(TopMargin() - frame.Top()));
    return frame;
}

// Drops

bool FgvWTextView::ItemIsAcceptable(DragReference drag, ItemReference item) {
    // The typed reader made for the item decides, with the pane as recipient; an item that yields
    // no reader is refused.
    const std::unique_ptr<Drag> reader = Drag::Create(drag, item);
    return reader != nullptr && reader->IsAcceptable(this);
}

void FgvWTextView::ReceiveDragItem(DragReference drag, DragAttributes attributes,
                                   ItemReference item, Rect& bounds) {
    const std::unique_ptr<Drag> reader = Drag::Create(drag, item);
    if (reader != nullptr)
        reader->Accept(this, attributes, bounds);
}

bool FgvWTextView::DragIsAcceptable(DragReference drag) {
    if (LDragAndDrop::DragIsAcceptable(drag))
        return true;
    return CSpellCheckingWaste::DragIsAcceptable(drag);
}

void FgvWTextView::DoDragReceive(DragReference drag) {
    // The flag is cleared for each drag. An accepted URL raises it, and the text engine is then
    // passed over.
    mDropReceived = false;
    if (drag == nullptr)
        return;
    // Drag items are numbered from 1, and each gets a fresh copy of the bounds because the call
    // takes them by modifiable reference.
    if (LDragAndDrop::DragIsAcceptable(drag))
        for (UInt16 i = 1; i <= drag->CountItems(); ++i) {
            Rect bounds = drag->CurrentBounds();
            ReceiveDragItem(drag, drag->Attributes(), drag->GetItemReference(i), bounds);
        }
    if (!mDropReceived && CSpellCheckingWaste::DragIsAcceptable(drag))
        CSpellCheckingWaste::DoDragReceive(drag);
}

bool FgvWTextView::IsAcceptable(URLDrag*) {
    // A URL becomes an attribute of the note shown; with none shown there is none to take it.
    return Viewing() != nullptr;
}

// The attribute table decides if there is one. Without a viewer or a table the drag is accepted
// here, and Accept then has nothing to forward.
bool FgvWTextView::IsAcceptable(AttributeTableDrag* drag) {
    Recipient* table = mViewer != nullptr ? mViewer->GetAttributeListTable() : nullptr;
    return table == nullptr || table->IsAcceptable(drag);
}

bool FgvWTextView::Accept(AttributeDrag* drag, DragAttributes attributes, const Rect& bounds) {
    if (Recipient* table = mViewer != nullptr ? mViewer->GetAttributeListTable() : nullptr)
        table->Accept(drag, attributes, bounds);
    return true;
}

bool FgvWTextView::Accept(AttributeTableDrag* drag, DragAttributes attributes, const Rect& bounds) {
    if (Recipient* table = mViewer != nullptr ? mViewer->GetAttributeListTable() : nullptr)
        table->Accept(drag, attributes, bounds);
    return true;
}

bool FgvWTextView::Accept(URLDrag* drag, DragAttributes, const Rect&) {
    Node* note = Viewing();
    if (note == nullptr || drag == nullptr)
        return false;
    const std::string url = drag->GetURLData();
    // Both attributes travel in one action, posted before the table is laid out so that the layout
    // comes after the change.
    note->PostAction(new NoteAttributesAction(note, {{"URL", url}, {"KeyAttributes", "+URL"}}));
    if (mViewer != nullptr) {
        mViewer->LayoutTable();
        mViewer->KeyAttributesChanged();
    }
    // Without this, DoDragReceive would go on to offer the same drag to the text engine.
    mDropReceived = true;
    return true;
}
