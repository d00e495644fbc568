// The lite window: its makers, its creation, the arrangement of its halves and of the panes
// that show a note's text, and its title.

#include "map/views/WispMapView.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "language/StopListFile.h"
#include "map/pane/MapPane.h"
#include "map/views/AbstractMapPane.h"
#include "map/views/BorderlessScrollerView.h"
#include "map/views/ColumnHeader.h"
#include "map/views/KeyAttributeTable.h"
#include "map/views/ViewPolicy.h"
#include "map/views/WispNoterPane.h"
#include "model/Node.h"
#include "platform/SRect.h"
#include "platform/UReanimator.h"
#include "platform/Window.h"
#include "text/AbstractTitlePane.h"
#include "text/FgvWTextView.h"
#include "text/TextHelper.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/MapPolicy.h"
#include "views/Recipient.h"
#include "views/StDontListen.h"
#include "views/TextPolicy.h"
#include "windows/secondary/FileButton.h"
#include "windows/text/AttributeListTable.h"
#include "windows/text/AttributeTable.h"
#include "windows/text/EditorPane.h"
#include "windows/text/LarchTitlePane.h"

#include <algorithm>

namespace {

// The panes the window only listens to.
constexpr PaneIDT kHeardPanes[] = {50, 2904, WispMapView::kNoteTitleID, 61, 80, 51};

} // namespace

// The window starts as a map: the view kind and the first view policy agree, and SetViewPolicy can
// replace the policy later.
WispMapView::WispMapView(ResIDT windowID, const std::string& title, Rect globalBounds,
                         LCommander* superCommander)
    : LarchMapView(windowID, title, globalBounds, superCommander),
      mViewPolicy(std::make_unique<MapViewPolicy>(this)) {
    mViewKind = kMapKind;
}

// The helper and the view policy go first: they point into the window.
WispMapView::~WispMapView() {
    mViewPolicy.reset();
    mHelper.reset();
}

// The base class registers first, then the window class and the pane classes its resource can
// name, once per run. The four makers sit outside that guard and are registered again on each
// call. The map maker shows its window straight away; the other three go through CreateInMode.
void WispMapView::Register() {
    LarchMapView::Register();
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<WispMapView>(r.id, r.title, r.bounds, super);
            });
        BorderlessScrollerView::RegisterClass();
        FgvWTextView::RegisterClass();
        AttributeListTable::RegisterClass();
        ColumnHeader::Register();
        LarchTitlePane::RegisterClass();
        WispNoterPane::RegisterClass();
        AttributeTable::RegisterClass();
        FileButton::RegisterClass();
        return true;
    }();
    (void)registered;
    using Set = WindowMakers::Set;
    WindowMakers::Register(Set::kApplication, kMapKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateMap(hypertext, note, document, true);
                           });
    WindowMakers::Register(Set::kApplication, kChartKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateChart(hypertext, note, document);
                           });
    WindowMakers::Register(Set::kApplication, kOutlineKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateOutline(hypertext, note, document);
                           });
    WindowMakers::Register(Set::kApplication, kNoteKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateNoter(hypertext, note, document);
                           });
}

// Makers

WispMapView* WispMapView::CreateMap(Hypertext* hypertext, Node* note, LCommander* commander,
                                    bool show) {
    LCommander::SetDefaultCommander(commander);
    std::unique_ptr<LWindow> window = LWindow::CreateWindow(kWindowID, commander);
    // A window of another class throws while the unique_ptr still owns it, so it is deleted and
    // does not leak.
    auto* view = ThrowIfNil_(dynamic_cast<WispMapView*>(window.get()));
    // The window owns itself from here: closing it deletes it.
    window.release();
    UReanimator::LinkListenerToBroadcasters(view, view);
    view->ForHypertext(hypertext);
    // No note means the whole document: the root becomes the viewed note.
    if (!note && hypertext)
        note = hypertext->Root();
    // The note becomes the parent and its first child the one gone to. For a note P with children
    // A and B, the window views P and goes to A; a childless P passes null to GoTo.
    view->SetParent(note);
    if (note) {
        view->SetPreferences(note->GetPreferences());
        view->GoTo(note->Son(), 0, false);
    }
    // The mode is set after the go-to and before the window is shown.
    view->SwitchTo(kMapMode);
    if (show)
        if (Window* w = view->GetWindow())
            w->Show();
    return view;
}

// Opens a map in which the note can be seen among its siblings. For a note C inside B, the window
// views B and CreateMap goes to B's first child; C is then selected and scrolled to.
WispMapView* WispMapView::CreateMapFor(Hypertext* hypertext, Node* note, LCommander* commander,
                                       bool show) {
    // A root or a note without a father has no map around it, so it is viewed itself. A null note
    // goes the same way and ends as the document's root.
    if (!note || note->IsRoot() || !note->Father())
        return CreateMap(hypertext, note, commander, show);
    WispMapView* view = CreateMap(hypertext, note->Father(), commander, show);
    note->Select(false);
    view->GetMapPolicy()->ScrollTo(note);
    return view;
}

namespace {

// Shared by the chart, outline and note makers: a window is first made as a map, then switched to
// the mode. A null note throws before any window exists.
WispMapView* CreateInMode(Hypertext* hypertext, Node* note, LCommander* commander, int mode) {
    ThrowIfNil_(note);
    // The root's window stays hidden until the mode is switched; any other note's window is
    // already shown as a map by then, and the last Show brings up the root's.
    WispMapView* view = note->IsRoot()
                            ? WispMapView::CreateMap(hypertext, note, commander, false)
                            : WispMapView::CreateMapFor(hypertext, note, commander, true);
    view->SwitchTo(mode);
    if (Window* w = view->GetWindow())
        w->Show();
    return view;
}

} // namespace

WispMapView* WispMapView::CreateChart(Hypertext* hypertext, Node* note, LCommander* commander) {
    return CreateInMode(hypertext, note, commander, kChartMode);
}

WispMapView* WispMapView::CreateOutline(Hypertext* hypertext, Node* note, LCommander* commander) {
    return CreateInMode(hypertext, note, commander, kOutlineMode);
}

WispMapView* WispMapView::CreateNoter(Hypertext* hypertext, Node* note, LCommander* commander) {
    return CreateInMode(hypertext, note, commander, kNoteMode);
}

// Creation

void WispMapView::FinishCreateSelf() {
    // The map window's panes, and the application's keys on the map pane.
    LarchMapView::FinishCreateSelf();
    // Looked up after the base class has finished its own creation. The pane is kept as a plain
    // pane, and is given the map and the window only if it really is a column header.
    mColumnHeader = FindPaneByID(kColumnHeaderID);
    if (auto* header = dynamic_cast<ColumnHeader*>(mColumnHeader)) {
        header->SetMap(GetMapPane());
        header->SetView(this);
    }
    // Needs mColumnHeader, set just above, and returns at once when there is none.
    AdjustColumnHeader();
    mTabs = dynamic_cast<LTabsControl*>(FindPaneByID(kTabsID));
    if (mTabs) {
        // The value is set before the window is added as a listener, so that this first value is
        // not taken for a click on a tab.
        mTabs->SetValue(kMapMode);
        mTabs->AddListener(this);
    }
    mNoter = dynamic_cast<AbstractMapPane*>(FindPaneByID(kNoterPaneID));
    // Without a noter the window stays a map with tabs: no helper, text policy, key attributes or
    // attribute table is set up, and the later methods test mNoter for null.
    if (!mNoter)
        return;
    mNoter->SetView(this, this);
    // Made over the text policy in place so far; the call to SetTextPolicy below replaces it.
    mHelper = CreateTextHelper(GetFgvWTextView(), GetTextPolicy());
    if (auto* typing = dynamic_cast<EditorPane*>(FindPaneByID(kTypingPaneID)))
        typing->SetHint(kTypingHint);
    if (auto* title = dynamic_cast<AbstractTitlePane*>(FindPaneByID(kViewTitleID)))
        title->SetView(this);
    if (FgvWTextView* text = GetFgvWTextView()) {
        text->SetViewer(this);
        text->AddListener(this);
    }
    // Drops the helper made above and makes another over the new policy. This relies on mNoter
    // being set already, since SetTextPolicy makes no helper without it.
    SetTextPolicy(new TextPolicy(this));
    ListenTo(kBevelButtonID);
    ListenTo(kFileButtonID);
    // May stay null when the window has no such table; the methods that arrange, show and hide it
    // check for that.
    mKeyAttributes = dynamic_cast<KeyAttributeTable*>(FindPaneByID(kKeyAttributesID));
    if (mKeyAttributes) {
        mKeyAttributes->SetViewer(this);
        mKeyAttributes->SetTextTraitsID(kKeyAttributesTraits);
        ListenTo(kKeyAttributesID);
    }
    for (PaneIDT id : kHeardPanes)
        ListenTo(id);
    // Clicks and double clicks in the table are given separate messages, so that the window can
    // tell them apart.
    if (auto* attributes = dynamic_cast<AttributeTable*>(FindPaneByID(kAttributeTableID))) {
        attributes->SetViewer(this);
        attributes->SetDoubleClickMsg(msg_AttributeDoubleClick);
        attributes->SetClickMsg(msg_AttributeClick);
    }
}

void WispMapView::ForHypertext(Hypertext* hypertext) {
    LarchMapView::ForHypertext(hypertext);
    // The list is emptied and read afresh each time a document is attached, so no words from an
    // earlier reading stay.
    mStopList.clear();
    StopListFile::Read(mStopList);
}

void WispMapView::SetTextPolicy(TextPolicy* policy) {
    // Setting the policy already in place changes nothing and keeps the present helper.
    if (policy == GetTextPolicy())
        return;
    // The helper points at the policy it replaces.
    mHelper.reset();
    LarchMapView::SetTextPolicy(policy);
    if (mNoter)
        mHelper = CreateTextHelper(GetFgvWTextView(), policy);
}

std::unique_ptr<TextHelper> WispMapView::CreateTextHelper(FgvWTextView* pane, TextPolicy* policy) {
    return std::make_unique<TextHelper>(pane, policy);
}

// Takes ownership of the policy. The comparison matters: resetting a unique_ptr to the pointer it
// already holds would delete the policy and leave the window pointing at it.
void WispMapView::SetViewPolicy(ViewPolicy* policy) {
    if (policy != mViewPolicy.get())
        mViewPolicy.reset(policy);
}

void WispMapView::DoSetBounds(const Rect& bounds) {
    LarchMapView::DoSetBounds(bounds);
    // A change of bounds also asks for the command status to be worked out again.
    LCommander::sUpdateCommandStatus = true;
}

// The panes

LView* WispMapView::TextScrollPane() const {
    // The search is not const, hence the cast. The result is null when the pane is missing or is
    // no view, and the callers test for it.
    return dynamic_cast<LView*>(const_cast<WispMapView*>(this)->FindPaneByID(kTextScrollerID));
}

FgvWTextView* WispMapView::GetFgvWTextView() const {
    // The text view belongs to the noter, so there is none without a noter, and GetTextPane gives
    // null as well.
    return mNoter ? mNoter->GetFgvWTextView() : nullptr;
}

LPane* WispMapView::GetTextPane() const { return GetFgvWTextView(); }

TextDisplay* WispMapView::GetTextDisplay() const {
    return mNoter ? mNoter->GetTextPane() : nullptr;
}

Recipient* WispMapView::GetAttributeListTable() const {
    // A cast across to another base of the same object; a missing table gives null.
    return dynamic_cast<Recipient*>(mKeyAttributes);
}

// Climbs from the pane through its superviews. A visible pane inside a hidden half gives false,
// because the half is tested on the way up. A null pane, or one whose chain never reaches this
// window, also gives false.
bool WispMapView::ShownHere(const LPane* pane) const {
    // Shown as far as the window goes, whether the window itself is on the screen or not.
    for (const LPane* p = pane; p; p = p->GetSuperView()) {
        if (p == static_cast<const LPane*>(this))
            return true;
        if (!p->IsShown())
            return false;
    }
    return false;
}

bool WispMapView::NoterShows() const { return ShownHere(dynamic_cast<const LPane*>(mNoter)); }

// Arrangement

void WispMapView::AdjustColumnHeader() {
    MapPane* map = GetMapPane();
    LView* scroller = map ? map->GetSuperView() : nullptr;
    if (!mColumnHeader || !scroller)
        return;
    const Rect window = GetFrame();
    const SInt16 width = SInt16(window.right - window.left);
    const SInt16 height = SInt16(window.bottom - window.top);
    Rect header;
    // Port coordinates put the header's bottom on the window's own scale, so it serves as the
    // scroller's top. In a window 400 high with a header from 30 to 46, the scroller starts at 46
    // and is 354 high.
    mColumnHeader->CalcPortFrameRect(header);
    if (mColumnsShown) {
        scroller->ResizeFrameTo(width, SInt16(height - header.bottom));
        scroller->PlaceInSuperFrameAt(0, header.bottom);
        scroller->Refresh();
        // Only the width follows the window; the height is put back as it was, 16 for a header
        // from 30 to 46.
        mColumnHeader->ResizeFrameTo(width, SInt16(header.bottom - header.top));
        mColumnHeader->Refresh();
        // Columns can be switched on in any mode, but the header is asked to show only in outline
        // mode.
        ShowColumnHeader(mMode == kOutlineMode);
    } else {
        mColumnHeader->Hide();
        // With columns off, the scroller starts kHeaderRoom below the top and loses the same
        // amount in height, so its bottom still meets the window's.
        scroller->ResizeFrameTo(width, SInt16(height - kHeaderRoom));
        scroller->PlaceInSuperFrameAt(0, kHeaderRoom);
        scroller->Refresh();
    }
}

// Stacks the key attribute table above the text within the area. The table has one row per name: 3
// names with cells 16 high give h = 48, so the table starts at kTextTop and the text at 48 +
// kTextTop. With no names h is 0, the table is hidden and the text moves up to kTextTop.
void WispMapView::AdjustPanePositions(const SRect& area) {
    auto* table = dynamic_cast<LPane*>(mKeyAttributes);
    SInt16 h = 0;
    if (mKeyAttributes)
        h = SInt16(mKeyAttributes->CellHeight() * mKeyAttributeNames.size());
    if (table) {
        if (h != 0) {
            table->ResizeFrameTo(area.Width(), h);
            table->PlaceInSuperFrameAt(SInt16(area.Left()), kTextTop);
            // The widths are set only while there is a current note.
            if (mCurrent)
                mKeyAttributes->SetTableWidths();
            table->Show();
        } else {
            table->Hide();
        }
    }
    if (LView* scroller = TextScrollPane()) {
        // In an area too short for the table and the top margin the difference is negative; the
        // text then gets height 0.
        scroller->ResizeFrameTo(area.Width(), SInt16(std::max(0, area.Height() - h - kTextTop)));
        scroller->PlaceInSuperFrameAt(SInt16(area.Left()), SInt16(h + kTextTop));
    }
}

void WispMapView::AdjustPanePositions() {
    if (mNoter)
        mNoter->AdjustPanePositions();
}

void WispMapView::HideText() {
    if (FgvWTextView* text = GetFgvWTextView()) {
        // The typing pane takes over as target before the text is hidden, so that keys do not go
        // on to a pane the user cannot see.
        if (text->LCommander::IsTarget())
            SelectTypingPane();
        text->Deactivate();
    }
    if (LView* scroller = TextScrollPane())
        scroller->Hide();
    if (auto* table = dynamic_cast<LPane*>(mKeyAttributes))
        table->Hide();
    Refresh();
}

// Brings back the panes HideText hid, but does not make the text the target again.
void WispMapView::ShowText() {
    if (LView* scroller = TextScrollPane())
        scroller->Show();
    if (auto* table = dynamic_cast<LPane*>(mKeyAttributes))
        table->Show();
}

// The noter is told before it disappears. The map then becomes the target, even when there was no
// noter pane to hide.
void WispMapView::HideNoter() {
    if (auto* pane = dynamic_cast<LPane*>(mNoter)) {
        mNoter->AboutToHide();
        pane->Hide();
    }
    if (MapPane* map = GetMapPane())
        LCommander::SwitchTarget(map);
}

void WispMapView::ShowNoter() {
    auto* pane = dynamic_cast<LPane*>(mNoter);
    if (!pane)
        return;
    // The noter prepares itself and the typing pane becomes the target before the pane appears.
    mNoter->AboutToShow();
    SelectTypingPane();
    pane->Show();
}

// Hides the whole half, not the map pane itself. If the map lies in that half, ShownHere then
// gives false for it, and IsInView no longer counts notes that are only on the map.
void WispMapView::HideMap() {
    if (LPane* half = FindPaneByID(kMapHalfID))
        half->Hide();
}

void WispMapView::ShowMap() {
    if (LPane* half = FindPaneByID(kMapHalfID))
        half->Show();
}

// What the window shows

bool WispMapView::IsInView(const Node* note) const {
    if (note && note == Viewing())
        return true;
    if (mNoter && mNoter->Has(note))
        return true;
    const MapPane* map = GetMapPane();
    return ShownHere(map) && MapView::IsInView(note);
}

void WispMapView::DoRedraw(const Node* note) {
    {
        // The window stops listening just for the base class's redraw. The block ends the guard's
        // life, so the window hears its panes again before the noter redraws.
        StDontListen quiet(this);
        LarchMapView::DoRedraw(note);
    }
    // A hidden noter is left alone.
    if (mNoter && NoterShows())
        mNoter->DoRedraw();
}

std::string WispMapView::WindowTitle() const {
    // The window is the document's, whichever note it views: its title is the document's
    // name, its root note's.
    const Node* parent = GetParentNode();
    // No parent note means that no document is being viewed.
    if (!parent)
        return kNoDocumentTitle;
    const Hypertext* hypertext = GetHypertext();
    // Falls back to the viewed note when the document has no root.
    const Node* root = hypertext && hypertext->Root() ? hypertext->Root() : parent;
    // Tries the display name, then the plain name, then a fixed title: a root with an empty
    // display name and the name "Garden" gives "Garden".
    std::string title = root->DisplayName();
    if (title.empty())
        title = root->Name();
    if (title.empty())
        title = kUntitledRoot;
    return title;
}

void WispMapView::ScrollTo(Node* note) {
    LarchMapView::ScrollTo(note);
    // With no note to scroll to, the map goes back to its origin.
    if (!note)
        if (MapPane* map = GetMapPane())
            map->ScrollPinnedImageTo(0, 0, true);
}
