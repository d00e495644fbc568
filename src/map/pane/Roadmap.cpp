/*
 * Shows one note between the list of notes that link to it and the list of those it links to, with
 * a map and the note's text in the middle. DoGoTo changes the note, and BuildLists then refills
 * the two link bundles and the two lists together, so that a row's number leads back to its link.
 * The lists' messages come to ListenToMessage, which opens the link behind a row or clears the
 * selection in the opposite list. Keys and note commands go by the list that has a chosen note.
 * Stored links can outlive the real ones, so IsLive is asked before they are followed.
 */
#include "map/pane/Roadmap.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/MapPane.h"
#include "map/pane/NodeList.h"
#include "map/pane/SimpleLayoutPolicy.h"
#include "map/render/Arrow.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/SPoint.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/text/Layout.h"

#include <memory>

namespace {

constexpr unsigned long kNameChanged = 0x01;
constexpr unsigned long kLinksChanged = 0x20;
constexpr unsigned long kStructureChanged = 0x40;

constexpr UInt16 kHomeKey = 1;
constexpr UInt16 kEndKey = 4;
constexpr UInt16 kPageUpKey = 11;
constexpr UInt16 kPageDownKey = 12;
constexpr UInt16 kLeftArrow = 28;
constexpr UInt16 kRightArrow = 29;
constexpr UInt16 kUpArrow = 30;
constexpr UInt16 kDownArrow = 31;

// The window commands that act on the note chosen in a list: open its text, an outline, a
// map, a chart, a treemap; rename it; get its info.
constexpr CommandT kChosenNoteCommands[] = {1008, 1009, 1010, 1013, 1017, 1042, 1052};

// The text pane shows the note smaller in a narrow window.
constexpr int kNarrowText = 200;
constexpr int kMediumText = 300;

} // namespace

Roadmap::Roadmap(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, "Fablegrove Roadmap", r.bounds, superCommander) {
    mViewKind = kViewKind;
}

Roadmap::~Roadmap() = default;

void Roadmap::RegisterClass() {
    // The static's initialiser runs once however often this is called, so the window and pane
    // classes are registered a single time. The view kind's maker below is registered on each
    // call.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<Roadmap>(r, super);
            });
        NodeList::RegisterClass();
        MapPane::RegisterClass();
        FgvWTextView::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateRoadmap(hypertext, note,
                                                    static_cast<LCommander*>(document));
                           });
}

Roadmap* Roadmap::CreateRoadmap(Hypertext* hypertext, Node* note, LCommander* commander) {
    Roadmap* roadmap = Create(hypertext, note, commander);
    if (roadmap)
        roadmap->Show();
    return roadmap;
}

Roadmap* Roadmap::Create(Hypertext* hypertext, Node* note, LCommander* commander) {
    // The root has no roadmap. Callers must expect null here as well as for a missing hypertext or
    // note.
    if (!hypertext || !note || note == hypertext->Root())
        return nullptr;
    std::unique_ptr<LWindow> window;
    try {
        window = LWindow::CreateWindow(kWindowID, commander);
    } catch (const LException&) {
        Throw_(err_NilPointer);
    }
    // The unique pointer still owns the window during the cast, so a window of another class is
    // destroyed when the throw unwinds.
    auto* roadmap = ThrowIfNil_(dynamic_cast<Roadmap*>(window.get()));
    window.release(); // the framework's from here: closing destroys it
    // The hypertext goes in before GoTo, because DoGoTo compares the note with its root and IsLive
    // needs its link manager.
    roadmap->ForHypertext(hypertext);
    roadmap->SetPreferences(note->GetPreferences());
    roadmap->GoTo(note, 0, false);
    // A zero in either saved dimension means no usable size, and the window keeps the one from its
    // description.
    if (const Prefs* prefs = roadmap->GetPreferences();
        prefs && prefs->mRoadmapWindowWidth != 0 && prefs->mRoadmapWindowHeight != 0)
        roadmap->ResizeWindowTo(prefs->mRoadmapWindowWidth, prefs->mRoadmapWindowHeight);
    return roadmap;
}

void Roadmap::FinishCreateSelf() {
    // The four panes must exist with these classes; a missing or different one throws, so the code
    // below uses them unchecked.
    mSources = ThrowIfNil_(dynamic_cast<NodeList*>(FindPaneByID(kSourceList)));
    mDestinations = ThrowIfNil_(dynamic_cast<NodeList*>(FindPaneByID(kDestinationList)));
    mMap = ThrowIfNil_(dynamic_cast<MapPane*>(FindPaneByID(kMapPane)));
    mTextPane = ThrowIfNil_(dynamic_cast<FgvWTextView*>(FindPaneByID(kTextPane)));
    mMap->SetViewer(this);
    mMap->SetDrawingPolicy(new LarchMapDrawingPolicy);
    mMap->SetLayoutPolicy(new SimpleLayoutPolicy);
    mTextDisplay = mTextPane->AsTextDisplay();
    mTextPane->SetViewer(this);
    for (NodeList* list : {mSources, mDestinations}) {
        if (!CanEdit())
            list->AllowDrags(false);
        // Listening is what brings the lists' selection and double-click messages to
        // ListenToMessage.
        list->AddListener(this);
        list->SetViewer(this);
    }
}

LPane* Roadmap::GetTextPane() const { return mTextPane; }

std::string Roadmap::WindowTitle() const {
    return "Roadmap: " + (mParent ? mParent->DisplayName() : std::string());
}

// Moving from note to note.

void Roadmap::DoGoTo(Node* note, long) {
    Hypertext* hypertext = GetHypertext();
    if (!note || (hypertext && note == hypertext->Root()))
        return;
    // Kept before SetParent overwrites it. Going to the note already shown only selects it in the
    // map and rebuilds the lists, so the reader's place in the text is not lost.
    Node* old = mParent;
    SetParent(note);
    if (mMap) {
        if (note == old) {
            mMap->Select(note, true, false);
        } else {
            mMap->SetParent(note);
            mMap->Layout(false);
        }
    }
    if (note != old && mTextDisplay) {
        // The new text must be in place before GetPoint, whose answer for the start of the text
        // gives the position to scroll to.
        mTextDisplay->ForNode(note);
        mTextDisplay->FocusDraw(nullptr);
        LongPt point;
        short lineHeight = 0;
        mTextDisplay->GetPoint(0, 50, point, lineHeight);
        mTextDisplay->ScrollTo(SPoint(int(point.h), int(point.v)));
        mTextDisplay->BeEditable(false);
    }
    SetWindowTitle();
    BuildLists();
}

void Roadmap::BuildLists() {
    // Cleared first, so that without a note both lists end up empty rather than keeping the old
    // links.
    mInbound.clear();
    mOutbound.clear();
    if (mSources)
        mSources->Refresh();
    if (mDestinations)
        mDestinations->Refresh();
    if (mParent) {
        mInbound = mParent->InboundLinks();
        mOutbound = mParent->OutboundLinks();
    }
    // One entry per link in the bundle's order, with no merging: two links from the same note make
    // two rows. OpenRow depends on this match between row and link.
    NodeVector sources, destinations;
    for (Link* link : mInbound)
        sources.push_back(link->SourceNode());
    for (Link* link : mOutbound)
        destinations.push_back(link->DestNode());
    if (mSources)
        mSources->Set(sources);
    if (mDestinations)
        mDestinations->Set(destinations);
}

bool Roadmap::IsLive(const Link* link) const {
    Hypertext* hypertext = GetHypertext();
    LinkManager* links = hypertext ? hypertext->Links() : nullptr;
    // Only the manager is asked about the pointer; nothing is read through it here, since the link
    // may already be deleted.
    return link && links && links->Has(link);
}

// Change notification.

bool Roadmap::IsInView(const Node* note) const {
    // No note stands for a change that may touch anything.
    if (!note || note == mParent)
        return true;
    // IsLive must be tested first, as StartsAt would read through a link that may be gone. A dead
    // link also counts as in view whatever the note, which makes the callers rebuild the lists and
    // drop it.
    for (const Link* link : mInbound)
        if (!IsLive(link) || link->StartsAt(note))
            return true;
    for (const Link* link : mOutbound)
        if (!IsLive(link) || link->EndsAt(note))
            return true;
    return false;
}

bool Roadmap::IsUpdateNeeded(const Node* note, unsigned long flags) {
    if (!note)
        return true;
    // For the note shown, a name change (0x01) or a structure change (0x40) is enough. For another
    // note 0x01 alone gives false, while 0x20 gives true for any note, since its links may begin
    // or end here.
    if (note == mParent && (flags & (kStructureChanged | kNameChanged)))
        return true;
    return (flags & kLinksChanged) != 0;
}

void Roadmap::Update(const Node* note) {
    // A change to a listed note rebuilds only the lists; the title and map depend on the note
    // shown, so they are redone for that note or for no note.
    if (IsInView(note))
        BuildLists();
    if (!note || note == mParent) {
        SetWindowTitle();
        if (mMap)
            mMap->Layout(false);
    }
}

void Roadmap::DoRedraw(const Node* note) {
    if (!note || note == mParent) {
        SetWindowTitle();
        if (mMap)
            mMap->Layout(false);
    }
    if (IsInView(note))
        BuildLists();
}

// The text pane's scale and the window's size.

double Roadmap::ScaleFactor() const {
    if (!mTextDisplay)
        return 0.5;
    const Rect frame = mTextDisplay->Bounds();
    const int width = frame.right - frame.left;
    // A width of 199 gives 0.5, 200 gives 0.75, and 300 or more gives 1.0.
    if (width < kNarrowText)
        return 0.5;
    if (width < kMediumText)
        return 0.75;
    return 1.0;
}

void Roadmap::DoSetBounds(const Rect& bounds) {
    // The old bounds must be read before the base class applies the new ones. Only differences in
    // size count, so moving the window lays nothing out again.
    const Rect was = GetGlobalBounds();
    const int dx = (bounds.right - bounds.left) - (was.right - was.left);
    const int dy = (bounds.bottom - bounds.top) - (was.bottom - was.top);
    LWindow::DoSetBounds(bounds);
    // A null source list means the panes have not been found yet, and ResizeFrameBy uses them
    // without checking.
    if ((dx != 0 || dy != 0) && mSources)
        ResizeFrameBy(SInt16(dx), SInt16(dy), true);
}

void Roadmap::ResizeFrameBy(SInt16 dx, SInt16 dy, bool refresh) {
    // Taken before the text pane changes, to be compared at the end. If the text grows from 290 to
    // 310 wide, the scale goes from 0.75 to 1.0 and the note is loaded again at the new scale.
    const double scale = ScaleFactor();
    if (refresh)
        Refresh();
    // The lists keep their widths and follow the window's height; the destination list keeps
    // to the right edge; the map and the text between them take the rest of the width, the
    // text the rest of the height too.
    const auto grow = [](LPane* pane, int w, int h) {
        const Rect f = pane->GetFrame();
        pane->ResizeFrameTo(SInt16(std::max(0, f.right - f.left + w)),
                            SInt16(std::max(0, f.bottom - f.top + h)));
    };
    const auto move = [](LPane* pane, int h) {
        const Rect f = pane->GetFrame();
        pane->PlaceInSuperFrameAt(SInt16(f.left + h), f.top);
    };
    // When the window goes from 600 by 400 to 700 by 380, dx is 100 and dy is -20: both lists get
    // 20 shorter, the destinations move 100 right, the map gets 100 wider, and the text 100 wider
    // and 20 shorter.
    grow(mSources, 0, dy);
    grow(mDestinations, 0, dy);
    move(mDestinations, dx);
    grow(mMap, dx, 0);
    grow(mTextPane, dx, dy);
    mMap->AdaptToNewSurroundings();
    if (ScaleFactor() != scale && mTextDisplay)
        mTextDisplay->ForNode(mParent);
}

void Roadmap::ClickInGrow(const EventRecord& event) {
    // The base class handles the drag first, so the bounds read below are those it leaves. Sizes
    // set in other ways are not stored here.
    HypertextView::ClickInGrow(event);
    Hypertext* hypertext = GetHypertext();
    Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr;
    if (!prefs)
        return;
    const Rect bounds = GetGlobalBounds();
    prefs->mRoadmapWindowWidth = SInt16(bounds.right - bounds.left);
    prefs->mRoadmapWindowHeight = SInt16(bounds.bottom - bounds.top);
}

// Keys, commands and messages.

NodeList* Roadmap::ListWithChoice() const {
    // The sources win if both lists have a choice. A list whose selected note is gone counts as
    // having none, so the other gets its turn.
    if (mSources && mSources->ChosenNode())
        return mSources;
    if (mDestinations && mDestinations->ChosenNode())
        return mDestinations;
    return nullptr;
}

Node* Roadmap::ChosenNode() const {
    NodeList* list = ListWithChoice();
    return list ? list->ChosenNode() : nullptr;
}

bool Roadmap::HandleKeyPress(const EventRecord& event) {
    const auto key = UInt16(event.message & charCodeMask);
    switch (key) {
    case kHomeKey:
    case kEndKey:
    case kPageUpKey:
    case kPageDownKey:
    case kUpArrow:
    case kDownArrow:
        // Without a chosen note these keys are swallowed, as the left and right arrows are, and do
        // not reach the base class.
        if (NodeList* list = ListWithChoice())
            return list->HandleKeyPress(event);
        return true;
    case kLeftArrow:
    case kRightArrow:
        return true;
    default:
        return HypertextView::HandleKeyPress(event);
    }
}

bool Roadmap::ObeyCommand(CommandT command, void* param) {
    for (CommandT c : kChosenNoteCommands)
        if (c == command) {
            // The selection is set before the command is passed on, so that the base class finds
            // the chosen note selected. With nothing chosen the command still goes on, with the
            // selection as it was.
            if (Node* chosen = ChosenNode())
                SetSelection(chosen);
            break;
        }
    return HypertextView::ObeyCommand(command, param);
}

void Roadmap::OpenRow(NodeList* list, const LinkBundle& links, bool source) {
    STableCell cell;
    if (!list || !list->GetFirstSelectedCell(cell) || cell.row > links.size())
        return;
    // Rows count from 1 and links from 0, so row 3 opens links[2]; the test above rejects a row
    // past the end of the bundle.
    const Link* link = links[cell.row - 1];
    if (!IsLive(link)) {
        // The link went since the lists were made: they show the links there are now.
        BuildLists();
        return;
    }
    if (Node* note = source ? link->SourceNode() : link->DestNode())
        GoTo(note, 0, false);
}

void Roadmap::ListenToMessage(MessageT message, void* param) {
    switch (message) {
    case kOpenSource:
        OpenRow(mSources, mInbound, true);
        return;
    case kOpenDestination:
        OpenRow(mDestinations, mOutbound, false);
        return;
    case kSourceSelected:
    case kDestinationSelected: {
        NodeList* other = message == kSourceSelected ? mDestinations : mSources;
        NodeList* own = message == kSourceSelected ? mSources : mDestinations;
        // Unselecting the other list can make it send its own selection message. Heard here, that
        // would clear the list the user has just chosen from, so listening stops until both lists
        // are done.
        StopListening();
        if (other)
            other->UnselectAllCells();
        if (own)
            own->Refresh();
        StartListening();
        return;
    }
    default:
        HypertextView::ListenToMessage(message, param);
    }
}

// Links.

void Roadmap::TrackLinkTool() {
    // The first list with a selected row tracks the link, sources before destinations; with no
    // selection nothing happens.
    STableCell cell;
    if (mSources && mSources->GetFirstSelectedCell(cell))
        mSources->TrackLinkTool();
    else if (mDestinations && mDestinations->GetFirstSelectedCell(cell))
        mDestinations->TrackLinkTool();
}

void Roadmap::MakeLink(Point global, LinkRecord& record) {
    // The focus comes first because the point is converted for this window's port. The hit test
    // needs port coordinates, but the list is handed the global point it expects. A point outside
    // both lists leaves the record untouched.
    FocusDraw();
    Point port = global;
    GlobalToPortPoint(port);
    for (NodeList* list : {mSources, mDestinations})
        if (list && list->IsHitBy(port.h, port.v)) {
            list->MakeLink(global, record);
            return;
        }
}

// Drawing: arrows from the sources to the map and from the map to the destinations.

void Roadmap::DrawSelf() {
    HypertextView::DrawSelf();
    if (!mMap || !mSources || !mDestinations || !FocusDraw())
        return;
    // These savers restore the pen and colours on return, so the black set below does not leak
    // into later drawing.
    StPenState pen;
    StColorState colours;
    Rect m, s, d;
    mMap->CalcPortFrameRect(m);
    mSources->CalcPortFrameRect(s);
    mDestinations->CalcPortFrameRect(d);
    // Widened by the scroll bar, so that the line starts beyond it and not underneath.
    s.right = SInt16(s.right + kScrollBarWidth);
    // Everything lies on the map's middle line: a map from 20 to 220 puts it at 120.
    const SInt16 y = SInt16((m.top + m.bottom) / 2);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    PenNormal();
    MoveTo(s.right, y);
    LineTo(m.left, y);
    MoveTo(m.right, y);
    LineTo(d.left, y);
    // Just outside the map, which paints its whole frame.
    InsetRect(&m, -1, -1);
    FrameRect(&m);
    // Puts the map's own edges back after the frame, because the first arrow is placed from
    // m.left.
    InsetRect(&m, 1, 1);
    Arrow(0.0, SPoint(m.left - 1, y), kArrowSize).Draw();
    Arrow(0.0, SPoint(d.left - 1, y), kArrowSize).Draw();
}

namespace {
// The maker of view kind 9 is there whenever the roadmap is part of the program.
[[maybe_unused]] const bool sRegistered = (Roadmap::RegisterClass(), true);
} // namespace
