/*
 * Runs the outline window, a map window whose pane is given outline policies for drawing, layout
 * and keys, with a column header that can be shown above it. Register installs a maker that calls
 * CreateOutline, which builds the window from its resource, sets the policies and then attaches
 * the document and the viewed note. FinishCreateSelf ties the header to the pane. Whether columns
 * show is kept in one flag, and the methods that set it lay the header and scroller out again.
 * Commands and menu states not settled here go on to HMapView.
 */
#include "map/views/OutlView.h"

#include "document/HypertextDoc.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/MapPane.h"
#include "map/render/LarchOutlineDrawingPolicy.h"
#include "map/render/LarchOutlineLayoutPolicy.h"
#include "map/views/AppearanceCommands.h"
#include "map/views/ColumnHeader.h"
#include "map/views/OutlineKeyPolicy.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/UReanimator.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/CommandPolicy.h"
#include "views/MapPolicy.h"

#include <memory>

namespace {

enum : CommandT {
    cmd_Menu202 = 202,
    cmd_ShapeItem = 203,
    cmd_ShapeMenuItem = 206,
    cmd_NewAgent = 1207,
    cmd_NewSeparator = 1208,
    cmd_NewNote = 1210,
    cmd_ExpandHorizontal = 1520,
    cmd_ExpandVertical = 1521,
    cmd_Checkboxes = 1575,
    cmd_ShowColumns = 1576,
    cmd_Indent = 1577,
    cmd_Outdent = 1578,
};

// Change flags: the note's size changed (1, 32), its whole view must be laid out (64), its
// title changed (16).
constexpr unsigned long kSizeFlags = 0x01 | 0x20;
constexpr unsigned long kTitleFlag = 0x10;
constexpr unsigned long kEverythingFlag = 0x40;

constexpr UInt16 kCheck = 0x12;

} // namespace

OutlView::OutlView(ResIDT windowID, Rect globalBounds, LCommander* superCommander)
    : HMapView(windowID, kUntitled, globalBounds, superCommander) {
    mViewKind = kViewKind;
}

OutlView* OutlView::CreateOutline(Hypertext* hypertext, Node* note, LCommander* commander,
                                  bool show) {
    // The guard lives until the function returns, so it spans the setting of the policies,
    // document, viewed note and preferences.
    StLayoutEnabled suspended(hypertext);
    LCommander::SetDefaultCommander(commander);
    std::unique_ptr<LWindow> window = LWindow::CreateWindow(kWindowID, commander);
    // The cast is checked while the unique_ptr still owns the window, so if the window is of
    // another class the throw also deletes it.
    auto* view = ThrowIfNil_(dynamic_cast<OutlView*>(window.get()));
    // The window owns itself from here: closing it deletes it.
    window.release();
    UReanimator::LinkListenerToBroadcasters(view, view);
    // The application's rows: only they show the check boxes and columns the window offers.
    MapPane* pane = view->GetMapPane();
    // The policies are replaced before the document and the viewed note are set, so the outline's
    // contents are first met by the outline's own policies.
    pane->SetDrawingPolicy(new LarchOutlineDrawingPolicy);
    pane->SetLayoutPolicy(new LarchOutlineLayoutPolicy);
    pane->SetLinkPolicy(nullptr);
    pane->SetKeyPolicy(new OutlineKeyPolicy);
    view->ForHypertext(hypertext);
    view->SetParent(note);
    // The document's root has no preferences of its own worth showing: its first child's.
    const Node* source = note && note->IsRoot() && note->Son() ? note->Son() : note;
    // With a null note there is no source, and the window keeps the preferences it already has.
    if (source)
        view->SetPreferences(source->GetPreferences());
    if (show)
        if (Window* w = view->GetWindow())
            w->Show();
    return view;
}

void OutlView::Register() {
    MapView::Register();
    // A static's initializer runs once, so the window class and the header are registered a single
    // time however often Register is called. The base's registration and the window maker lie
    // outside it and run on each call.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<OutlView>(r.id, r.bounds, super);
            });
        ColumnHeader::Register();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateOutline(hypertext, note, document, true);
                           });
}

void OutlView::FinishCreateSelf() {
    MapView::FinishCreateSelf();
    // Null if the window has no such pane or it is of another class. The outline then works
    // without a header, which is why later uses test it.
    mHeader = dynamic_cast<ColumnHeader*>(FindPaneByID(kHeaderID));
    if (mHeader) {
        mHeader->SetMap(GetMapPane());
        mHeader->SetView(this);
    }
    AdjustPanePositions();
    ListenTo(kColumnsControlID);
}

std::string OutlView::WindowTitle() const {
    if (!GetHypertext())
        return kTitlePrefix;
    const Node* viewed = GetParentNode();
    return viewed ? kTitlePrefix + viewed->DisplayName() : kTitlePrefix;
}

// Hidden columns give an empty string even if the pane still holds some. This matches Columns,
// which takes an empty string to mean that none are to show.
std::string OutlView::ColumnString() const {
    MapPane* pane = GetMapPane();
    return mShowingColumns && pane ? pane->ColumnString() : std::string();
}

void OutlView::Columns(const std::string& spec) {
    mShowingColumns = !spec.empty();
    if (MapPane* pane = GetMapPane())
        pane->Columns(spec);
    AdjustPanePositions();
}

void OutlView::ShowColumns(bool show) {
    mShowingColumns = show;
    if (MapPane* pane = GetMapPane())
        pane->ShowColumns(show);
    AdjustPanePositions();
}

void OutlView::AdjustColumns(int choice) {
    switch (choice) {
    case kHideColumnsChoice:
        ShowColumns(false);
        break;
    case kAddColumnChoice:
        if (MapPane* pane = GetMapPane()) {
            // Hidden columns are shown first, so that the one being added can be seen.
            if (!mShowingColumns)
                ShowColumns(true);
            pane->AddColumn(pane->Columns());
        }
        if (mHeader)
            mHeader->Refresh();
        break;
    default:
        break;
    }
}

void OutlView::AdjustPanePositions() {
    MapPane* pane = GetMapPane();
    LView* scroller = pane ? pane->GetSuperView() : nullptr;
    if (!mHeader || !scroller)
        return;
    const Rect window = GetFrame();
    const Rect frame = scroller->GetFrame();
    const SInt16 width = SInt16(window.right - window.left);
    // The scroller keeps its bottom edge, above the window's controls.
    const SInt16 bottom = frame.bottom;
    // With a header 20 high and the scroller's bottom at 400, showing columns puts the scroller at
    // 20 with a height of 380, and hiding them puts it at 0 with a height of 400. Its bottom stays
    // at 400 either way, so repeated switching does not make it creep.
    if (mShowingColumns) {
        const Rect header = mHeader->GetFrame();
        const SInt16 top = SInt16(header.bottom - header.top);
        mHeader->ResizeFrameTo(width, top);
        mHeader->Show();
        scroller->PlaceInSuperFrameAt(0, top);
        scroller->ResizeFrameTo(width, SInt16(bottom - top));
    } else {
        mHeader->Hide();
        scroller->PlaceInSuperFrameAt(0, 0);
        scroller->ResizeFrameTo(width, bottom);
    }
    Refresh();
}

void OutlView::ScrollColumnHeaderBy(long offset) {
    if (!mHeader)
        return;
    // Only sideways: the header follows the columns below it but stays put when the rows scroll up
    // or down.
    mHeader->ScrollImageBy(offset, 0, false);
    mHeader->Refresh();
}

void OutlView::DoSetBounds(const Rect& bounds) {
    HMapView::DoSetBounds(bounds);
    DoRedraw(nullptr);
}

void OutlView::ListenToMessage(MessageT message, void* param) {
    // Turned arrows get the first look, and a message they take goes no further.
    if (ObeyTurnedArrow(message))
        return;
    // The message's parameter points to the choice as a 32-bit number; a null pointer counts as
    // choice 0.
    if (message == kColumnsMessage)
        AdjustColumns(param ? int(*static_cast<SInt32*>(param)) : 0);
    else
        MapView::ListenToMessage(message, param);
}

// Narrows the inherited rule. Under a note sorted by name, a row's place depends on the very name
// being typed, so MapView's making of siblings and children takes the HypertextView route there.
bool OutlView::InPlaceEditing(const Node* note) const {
    return note && HMapView::InPlaceEditing(note) && note->GetString("Sort") != "Name";
}

// Besides answering, it tells the pane of a changed size. The size flags are tested before the
// title flag, so 0x11 goes the size way. A title change alone, 0x10, forces layout only while a
// name is being edited in a pane showing the note; otherwise HMapView decides.
bool OutlView::IsLayoutNeeded(const Node* note, unsigned long flags) {
    if (!note || (flags & kEverythingFlag))
        return true;
    MapPane* pane = GetMapPane();
    if (pane && IsInView(note)) {
        if (flags & kSizeFlags) {
            pane->ChangedSize(note);
            return true;
        }
        if ((flags & kTitleFlag) && pane->EditingName())
            return true;
    }
    return HMapView::IsLayoutNeeded(note, flags);
}

void OutlView::AttemptToDelete() {
    Hypertext* hypertext = GetHypertext();
    SelectionPolicy* selection = hypertext ? Selection() : nullptr;
    if (!selection || selection->SelectionCount() == 0)
        return;
    MapPane* pane = GetMapPane();
    const NodeVector selected = selection->GetSelectedCells();
    // Looked up before the deletion, while the first selected note still has a place in the
    // outline to look back from.
    Node* before = pane && !selected.empty() ? pane->NodeBefore(selected[0]) : nullptr;
    hypertext->AttemptToDelete();
    if (before && pane && pane->IsInView(before))
        GoTo(before, 0, false);
}

// Widens the view by one level and keeps the selected note in sight. With B viewed inside A and C
// selected inside B, A becomes the viewed note, then ExpandViewSelf opens B and selects C. The
// root has nothing above it and is left alone.
void OutlView::ExpandView() {
    Node* viewed = GetParentNode();
    if (!viewed || viewed->IsRoot())
        return;
    // Must come before ExpandViewSelf, which asks for the viewed note afresh and opens ancestors
    // only up to it.
    SetParent(viewed->Father());
    ExpandViewSelf(GetSelectedCell());
}

void OutlView::ExpandViewSelf(Node* note) {
    if (!note)
        return;
    Node* viewed = GetParentNode();
    MapPolicy* map = GetMapPolicy();
    // Asked once: when the note is below the viewed note, so is every ancestor up to it.
    if (!viewed || (note != viewed && note->IsDescendedFrom(viewed))) {
        // Stops short of the viewed note. When there is none, it runs on until the ancestors give
        // out.
        for (Node* ancestor = note->Father(); ancestor && ancestor != viewed;
             ancestor = ancestor->Father())
            map->ExpandNode(ancestor, true);
    }
    note->Select();
}

void OutlView::OpenOutline(Node* note) {
    if (!note)
        return;
    // Only a view maker of this kind can open an outline; with another, the note is still
    // selected.
    if (auto* views = dynamic_cast<FablegroveViews*>(GetHypertext()->ViewMaker()))
        views->Outline(note, true);
    note->Select();
}

bool OutlView::ObeyCommand(CommandT command, void* param) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return HMapView::ObeyCommand(command, param);
    if (AppearanceCommands::Obey(*this, command))
        return true;
    switch (command) {
    case cmd_Checkboxes:
        // Flipped before the layout, so that the rows are laid out for the new state.
        mCheckbox = !mCheckbox;
        if (MapPane* pane = GetMapPane())
            pane->Layout(false);
        return true;
    case cmd_ShowColumns:
        ShowColumns(!mShowingColumns);
        return true;
    case cmd_Indent:
        GetCommands()->IndentSelectedSpace();
        return true;
    case cmd_Outdent:
        GetCommands()->UnIndentSelectedSpace();
        return true;
    default:
        return HMapView::ObeyCommand(command, param);
    }
}

void OutlView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                 std::string& name) {
    // Cleared first, so that a command that sets no mark does not keep one passed in by the
    // caller.
    usesMark = false;
    mark = 0;
    SelectionPolicy* selection = GetHypertext() ? Selection() : nullptr;
    if (!selection) {
        HMapView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
    if (AppearanceCommands::FindStatus(*this, command, enabled, usesMark, mark))
        return;
    const bool selected = selection->SelectionCount() > 0;
    const Node* note = selection->GetSelectedCell();
    const auto tick = [&](bool on) {
        usesMark = true;
        mark = on ? kCheck : 0;
    };
    switch (command) {
    case cmd_Checkboxes:
        enabled = true;
        tick(mCheckbox);
        return;
    case cmd_ShowColumns:
        enabled = true;
        tick(mShowingColumns);
        return;
    case cmd_Indent:
    case cmd_Outdent:
        enabled = CanEdit() && selected;
        return;
    case cmd_NewSeparator:
        enabled = CanEdit() && GetMapPolicy()->HasSeparators();
        // The last byte, 0xC9, is the ellipsis in Mac Roman, the encoding this menu text is
        // written in.
        name = "Create Separator\xC9";
        return;
    case cmd_NewAgent:
    case cmd_NewNote:
        enabled = CanEdit();
        return;
    case cmd_ExpandHorizontal:
        enabled = note != nullptr;
        return;
    case cmd_ExpandVertical:
        enabled = note && !note->IsAgent() && !note->HasChildren();
        return;
    case cmd_Menu202:
    case cmd_ShapeItem:
    case cmd_ShapeMenuItem:
        enabled = true;
        return;
    default:
        HMapView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
}
