/*
 * Shows notes as rows of a one-column table and lets the user choose, open, link, delete and drop
 * them. Each cell stores a bare Node pointer that the list does not own, so a note may be gone
 * while its row remains; IsLive checks the pointer against the viewer's hypertext before the note
 * is drawn, linked or acted on. Keys and the wheel go through MoveSelection, and menu choices
 * through ObeyCommand. Drawing goes through mPolicy, which needs a drawing context set before each
 * row. Without a viewer the list still shows notes, but edits and accepts nothing.
 */
#include "map/pane/NodeList.h"

#include "app/Prefs.h"
#include "hypertext/Hypertext.h"
#include "map/pane/NodeListDrawingPolicy.h"
#include "map/pane/SEvent.h"
#include "map/render/LayoutInfo.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/ContextualMenu.h"
#include "platform/QuartzDC.h"
#include "platform/QuickdrawDC.h"
#include "platform/SMenu.h"
#include "platform/SRect.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"
#include "views/HypertextView.h"
#include "views/Linkable.h"
#include "views/StDontBroadcast.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr UInt16 kHomeKey = 1;
constexpr UInt16 kEndKey = 4;
constexpr UInt16 kPageUpKey = 11;
constexpr UInt16 kPageDownKey = 12;
constexpr UInt16 kReturnKey = 13;
constexpr UInt16 kUpArrow = 30;
constexpr UInt16 kDownArrow = 31;
// A list this much narrower than its frame widens its column.
constexpr int kWidenSlack = 32;
constexpr int kWheelDivisor = 10;

} // namespace

NodeList::NodeList(PaneIDT paneID, Rect frame, LCommander* superCommander,
                   MessageT selectionMessage, MessageT doubleClickMessage)
    : LColumnView(paneID, frame, sizeof(Node*), selectionMessage, doubleClickMessage),
      LCommander(superCommander), LDragAndDrop(this),
      mPolicy(std::make_unique<NodeListDrawingPolicy>()) {
    SetDragFlavor(kNodeDragFlavor);
}

// The resource's own message announces a selection; the double-click message comes from its extra
// field of that name.
NodeList::NodeList(const toolbox::PaneResource& r, LCommander* superCommander)
    : NodeList(r.paneID, r.frame, superCommander, r.message,
               MessageT(r.ExtraNumber("double-click"))) {}

NodeList::~NodeList() = default;

void NodeList::RegisterClass() {
    // The static's initialiser runs once, so repeated calls register the pane a single time.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
                return std::make_unique<NodeList>(r, commander);
            });
        return true;
    }();
    (void)registered;
}

// Takes ownership of the policy. Resetting to the pointer already held would delete the policy
// still in use, hence the test. A null policy is allowed: the drawing methods then draw nothing.
void NodeList::SetPolicy(DrawingPolicy* policy) {
    if (policy != mPolicy.get())
        mPolicy.reset(policy);
}

// Rows.

void NodeList::Set(const NodeVector& notes) {
    const Prefs* prefs = mViewer ? mViewer->GetPreferences() : nullptr;
    const int size = prefs ? prefs->GetMapLabelSize() : 12;
    if (mPolicy)
        mPolicy->SetTextSize(size);
    // Selecting the rows of notes that are already selected must not announce a selection the user
    // did not make.
    StDontBroadcast quiet(this);
    RemoveAllRows(false);
    // All the rows at once: the list's image is measured once, not once a row.
    InsertRows(UInt32(notes.size()), 0, nullptr, 0, false);
    for (int i = 0; i < notes.size(); ++i) {
        Node* note = notes[i];
        // Table rows count from 1, vector places from 0: notes[0] goes to row 1.
        const STableCell cell(UInt32(i + 1), 1);
        SetNode(cell, note);
        if (note && note->IsSelected())
            LColumnView::SelectCell(cell);
    }
    SetRowHeight(UInt16(size * kRowFactor), 1, CountRows());
    Refresh();
}

void NodeList::Clear() {
    RemoveAllRows(false);
    Refresh();
}

void NodeList::SetNode(const STableCell& cell, Node* note) {
    SetCellData(cell, &note, sizeof note);
}

// Reads column 1 whatever column the cell names. Row 0 stands for no cell and gives null, as does
// a cell without data. The pointer may be stale, so pass it to IsLive before using the note.
Node* NodeList::GetNode(const STableCell& cell) const {
    Node* note = nullptr;
    UInt32 size = sizeof note;
    if (cell.row == 0 || !GetCellData(STableCell(cell.row, 1), &note, size))
        return nullptr;
    return note;
}

// Compares pointers without reading the notes, so rows of deleted notes do no harm. The first
// matching row wins, and the cell is left as it was when none matches.
bool NodeList::Find(STableCell& cell, const Node* note) const {
    for (UInt32 row = 1; row <= CountRows(); ++row)
        if (GetNode(STableCell(row, 1)) == note) {
            cell = STableCell(row, 1);
            return true;
        }
    return false;
}

bool NodeList::Has(const Node* note) const {
    STableCell cell(1, 1);
    return Find(cell, note);
}

// With no viewer or no hypertext there is nothing to check against, and any non-null note counts
// as live.
bool NodeList::IsLive(const Node* note) const {
    if (!note)
        return false;
    Hypertext* hypertext = mViewer ? mViewer->GetHypertext() : nullptr;
    return !hypertext || hypertext->HasNode(note);
}

// Looks at the first selected row only: if its note is gone the result is null, even when later
// rows are selected.
Node* NodeList::ChosenNode() const {
    STableCell cell;
    if (!GetFirstSelectedCell(cell))
        return nullptr;
    Node* note = GetNode(cell);
    return IsLive(note) ? note : nullptr;
}

bool NodeList::Select(const Node* note) {
    STableCell cell;
    if (!note || !Find(cell, note))
        return false;
    ScrollCellIntoFrame(cell);
    SelectCell(cell);
    return true;
}

// Appends to the vector without clearing it. The cell carries the search onward from one selected
// row to the next.
void NodeList::GetSelectedCells(NodeVector& notes) const {
    STableCell cell;
    while (GetNextSelectedCell(cell))
        if (Node* note = GetNode(cell); IsLive(note))
            notes.push_back(note);
}

// Keeps an existing choice; row 1 is taken only when no live note is chosen.
void NodeList::SelectFirst() {
    SwitchTarget(this);
    if (!ChosenNode() && CountRows() > 0)
        SelectCell(STableCell(1, 1));
}

UInt32 NodeList::GetCount() const {
    UInt32 rows = 0, cols = 0;
    GetTableSize(rows, cols);
    return rows * cols;
}

// Links.

void NodeList::TrackLinkTool() {
    Node* note = ChosenNode();
    STableCell cell;
    if (!note || !mViewer || !GetFirstSelectedCell(cell))
        return;
    Rect r;
    GetLocalCellRect(cell, r);
    // The middle of the chosen row, vertical coordinate first: a row from 40 to 60 gives v 50. The
    // link is tracked from there, as if the row itself had been pressed.
    Point p{SInt16((r.top + r.bottom) / 2), SInt16((r.left + r.right) / 2)};
    LocalToPortPoint(p);
    PortToGlobalPoint(p);
    long start = -1, length = 0;
    mViewer->AnchorForToolAction(start, length);
    LinkRecord record(note, start, length, Rect{-1, -1, -1, -1});
    Linkable::Track(p, record);
}

void NodeList::MakeLink(Point global, LinkRecord& record) {
    // Converts global to port to local, the reverse of TrackLinkTool, because GetCellHitBy expects
    // local coordinates. A point outside the rows makes no link.
    Point local = global;
    GlobalToPortPoint(local);
    PortToLocalPoint(local);
    STableCell cell;
    if (!GetCellHitBy(local, cell))
        return;
    Node* note = GetNode(cell);
    if (!IsLive(note))
        return;
    Linkable::EndAt(record, note);
    if (mViewer)
        mViewer->CreateLink(record);
}

// Keys, the wheel and commands.

bool NodeList::HandleKeyPress(const EventRecord& event) {
    const auto key = UInt16(event.message & charCodeMask);
    const int rows = int(CountRows());
    const Rect frame = GetFrame();
    // Row height is a divisor below, so a height of 0 is replaced by the default. A frame 200 high
    // with rows of 20 gives pages of 10 rows.
    const int rowHeight = GetRowHeight(1) == 0 ? kDefaultRowHeight : GetRowHeight(1);
    const int page = (frame.bottom - frame.top) / rowHeight;
    // Return is handled before broadcasting is silenced: the arrow and paging keys move the
    // selection quietly, and Return announces it.
    if (key == kReturnKey) {
        SelectionChanged();
        return true;
    }
    StDontBroadcast quiet(this);
    switch (key) {
    case kHomeKey:
        // A step of the whole row count overshoots on purpose; MoveSelection clamps it to the
        // first or last row.
        MoveSelection(-rows);
        return true;
    case kEndKey:
        MoveSelection(rows);
        return true;
    case kPageUpKey:
        MoveSelection(-page);
        return true;
    case kPageDownKey:
        MoveSelection(page);
        return true;
    case kUpArrow:
        MoveSelection(-1);
        return true;
    case kDownArrow:
        MoveSelection(1);
        return true;
    default:
        break;
    }
    return LCommander::HandleKeyPress(event);
}

// Moves from the first selected row, or from row 1 when none is selected, and leaves one row
// selected. With 10 rows, 5 down from row 8 gives 13, clamped to 10.
void NodeList::MoveSelection(int n) {
    const int rows = int(CountRows());
    // An empty list has no row to select, and std::clamp requires its lower bound not to exceed
    // its upper.
    if (rows == 0)
        return;
    STableCell cell;
    const int from = GetFirstSelectedCell(cell) ? int(cell.row) : 1;
    const int to = std::clamp(from + n, 1, rows);
    UnselectAllCells(true);
    SelectCell(STableCell(UInt32(to), 1));
    ScrollCellIntoFrame(STableCell(UInt32(to), 1));
}

// Integer division drops the remainder: a delta of 25 moves 2 rows down, and one of 9 gives a step
// of 0.
void NodeList::MouseWheel(long delta) { MoveSelection(int(delta / kWheelDivisor)); }

// Clear counts as handled even when nothing can be deleted, so it never passes to the commander
// above. FindCommandStatus enables it under the same conditions.
bool NodeList::ObeyCommand(CommandT command, void* param) {
    if (command == cmd_Clear) {
        if (Node* note = ChosenNode(); note && mViewer && mViewer->CanEdit())
            mViewer->AttemptToDelete(note);
        return true;
    }
    return LCommander::ObeyCommand(command, param);
}

void NodeList::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                 std::string& name) {
    if (command == cmd_Clear) {
        enabled = ChosenNode() && mViewer && mViewer->CanEdit();
        return;
    }
    LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
}

// Drops.

bool NodeList::ItemIsAcceptable(DragReference drag, ItemReference item) {
    return Drag::Create(drag, item)->IsAcceptable(this);
}

void NodeList::ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                               Rect& bounds) {
    Drag::Create(drag, item)->Accept(this, attributes, bounds);
}

// Needs a viewer, a note carried by the drag and the viewer's consent to receive one.
bool NodeList::IsAcceptable(NativeDrag* drag) {
    NodeVector others;
    return mViewer && drag && drag->GetNodeFlavorRecord(others) && mViewer->CanReceiveNode();
}

bool NodeList::Accept(NativeDrag* drag, DragAttributes, const Rect&) {
    NodeVector others;
    Node* note = drag && mViewer ? drag->GetNodeFlavorRecord(others) : nullptr;
    if (!note)
        return false;
    mViewer->ReceiveDraggedNode(note);
    return true;
}

bool NodeList::HasFlavor(DragReference drag, ItemReference item, OSType flavor) const {
    return Drag::Create(drag, item)->HasFlavor(flavor);
}

// Drawing.

void NodeList::DrawNode(const Node* note, const SRect& r, bool selected) const {
    if (!mPolicy || !IsLive(note))
        return;
    LayoutInfo record(const_cast<Node*>(note));
    record.rect = r;
    mPolicy->DrawNode(&record, r, selected);
}

void NodeList::DrawRow(const STableCell& cell, const Rect& rect, bool selected) {
    Node* note = GetNode(cell);
    if (!mPolicy || !IsLive(note))
        return;
    // The Quartz context serves this one row; afterwards the policy is left with a QuickDraw
    // context.
    mPolicy->SetDC(new QuartzDC(this));
    DrawNode(note, SRect(rect), selected);
    mPolicy->SetDC(new QuickdrawDC(this));
}

void NodeList::DrawCell(const STableCell& cell, const Rect& rect) {
    DrawRow(cell, rect, CellIsSelected(cell));
}

// Redraws the whole row in its new state. Focus is asked for last, only once the list is visible
// and the cell has a rectangle.
void NodeList::HiliteCellActively(const STableCell& cell, bool on) {
    Rect rect;
    if (!IsVisible() || !GetLocalCellRect(cell, rect) || !FocusDraw())
        return;
    DrawRow(cell, rect, on);
}

bool NodeList::MakeDragImage(Node*, Rect&) const { return false; }

void NodeList::ApplyForeAndBackColors() const { LPane::ApplyForeAndBackColors(); }

// Clicks and the menu.

void NodeList::ClickSelf(const SMouseDownEvent& event) {
    FocusDraw();
    LColumnView::ClickSelf(event);
}

void NodeList::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
    // A double click ends here, message or not, so it never goes on to open the menu.
    if (GetClickCount() == 2) {
        if (GetDoubleClickMessage() != msg_Nothing)
            BroadcastMessage(GetDoubleClickMessage(), this);
        return;
    }
    const SEvent press(event);
    // A press that stays in place brings up the menu; holding Control is passed on as forcing it.
    if (!ContextualMenu::CheckMouseMoved(press)) {
        DoMenu(event.whereLocal, (event.macEvent.modifiers & controlKey) != 0);
        return;
    }
    Rect bounds;
    if (mAllowDrags && MakeDragImage(GetNode(cell), bounds)) {
        // A list draws no image of its notes, so no drag of them starts here.
    }
}

// The menu is chosen by whether the document can be edited, then commands that do not apply to the
// chosen note are disabled. Going to the original needs an alias but not editing rights.
std::unique_ptr<SMenu> NodeList::BuildMenu() {
    const bool editable = mViewer && mViewer->CanEdit();
    std::unique_ptr<SMenu> menu = SMenu::Create(editable ? kEditMenuID : kReadOnlyMenuID);
    Node* chosen = ChosenNode();
    if (!chosen || !editable)
        menu->EnableCommand(cmd_Clear, false);
    if (!chosen || !chosen->IsAlias())
        menu->EnableCommand(kGoToOriginalCommand, false);
    return menu;
}

void NodeList::DoMenu(Point local, bool forced) {
    std::unique_ptr<SMenu> menu = BuildMenu();
    // The pop-up gets a bare pointer, so the menu is declared first and outlives it.
    ContextualMenu popUp(menu.get());
    const short item = popUp.Track(local, mMenuTraits, forced);
    if (item == 0)
        return;
    if (const long command = popUp.ChosenCommand(item); command != 0)
        ObeyCommand(CommandT(command), nullptr);
}

// Only widens, never narrows. With a column 200 wide, a frame of 232 changes nothing and one of
// 233 sets the column to 233.
void NodeList::AdaptToNewSurroundings() {
    const Rect frame = GetFrame();
    const int width = frame.right - frame.left;
    if (CountRows() > 0 && width > GetColWidth(1) + kWidenSlack)
        SetColWidth(UInt16(width), 1, 1);
}

void NodeList::ResizeFrameTo(SInt16 width, SInt16 height) {
    // The base class resizes first, so that GetFrame gives the new width when the column is
    // fitted.
    LColumnView::ResizeFrameTo(width, height);
    AdaptToNewSurroundings();
}
