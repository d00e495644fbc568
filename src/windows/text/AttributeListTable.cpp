/*
 * Lays out a note's key attributes as rows, with the name in column 1 and an in-place editor over
 * column 2. Both cells of a row hold the same attribute pointer, and mEditors holds one place per
 * row, which must grow and shrink with the rows. LayoutTable builds the rows and Set fills each
 * one; an edited value comes back through ListenToMessage and is posted as an action. Drags keep
 * their target in mDropCell and mDropPosition, which DrawCell marks and the Accept methods use to
 * set a value or reorder the note's "KeyAttributes" list.
 */
#include "windows/text/AttributeListTable.h"

#include "actions/ChangeAttributeAction.h"
#include "foundation/ArgList.h"
#include "foundation/SetList.h"
#include "foundation/UnicodeString.h"
#include "hypertext/AgentManager.h"
#include "hypertext/Hypertext.h"
#include "map/pane/MapCursor.h"
#include "map/pane/SEvent.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "platform/ContextualMenu.h"
#include "platform/SFont.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/UTextDrawing.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"
#include "views/HypertextView.h"
#include "windows/secondary/InPlaceValueEditor.h"
#include "windows/text/AttributeTableDragTask.h"

#include <algorithm>

namespace {

// A press on a name becomes a row drag once the mouse moves within this many ticks.
constexpr int kDragWait = 30;
constexpr SInt16 kControlClickBeep = 10;
// QuickDraw colour components have 16 bits, so each 8-bit value is written twice: 0x33 becomes
// 0x3333.
const RGBColor kDropHilite{0x3333, 0x6666, 0xCCCC};

} // namespace

// Each cell stores a pointer to an attribute, not the attribute, so the cell size is that of a
// pointer and the table does not own what it shows.
AttributeListTable::AttributeListTable(PaneIDT paneID, Rect frame, LCommander* superCommander)
    : LColumnView(paneID, frame, sizeof(const Attribute*)), LDragAndDrop(this),
      LCommander(superCommander) {
    SetDefaultColWidth(kNameWidth);
    RemoveAllCols(false);
    InsertCols(2, 0, nullptr, 0, false);
    SetRowHeight(kRowHeight, 1, 0);
    KeepSingleSelection(true);
}

AttributeListTable::AttributeListTable(const toolbox::PaneResource& resource,
                                       LCommander* superCommander)
    : AttributeListTable(resource.paneID, resource.frame, superCommander) {}

AttributeListTable::~AttributeListTable() { DeleteEditPanes(); }

void AttributeListTable::RegisterClass() {
    toolbox::PaneRegistry::Get().RegisterPane(
        class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
            return std::make_unique<AttributeListTable>(r, commander);
        });
}

// Rows and their value editors.

void AttributeListTable::InsertRows(UInt32 count, UInt32 afterRow, const void* data,
                                    UInt32 dataSize, bool refresh) {
    if (count == 0)
        return;
    // Inserting 2 rows after row 1 of 3 puts two empty places at indexes 1 and 2, and the editor
    // of old row 2 moves along to row 4. The places start empty; Set makes the editors.
    const UInt32 at = std::min<UInt32>(afterRow, UInt32(mEditors.size()));
    mEditors.insert(mEditors.begin() + at, count, nullptr);
    LColumnView::InsertRows(count, afterRow, data, dataSize, refresh);
    PlaceEditPanes();
}

void AttributeListTable::RemoveRows(UInt32 count, UInt32 fromRow, bool refresh) {
    if (count == 0 || fromRow == 0 || fromRow > mEditors.size())
        return;
    // Rows count from 1 and places from 0. Removing 2 rows from row 3 of 5 deletes the editors at
    // indexes 2 and 3; a count running past the end stops at the last row.
    const UInt32 last = std::min<UInt32>(UInt32(mEditors.size()), fromRow - 1 + count);
    for (UInt32 i = fromRow - 1; i < last; ++i)
        DeleteEditor(mEditors[i]);
    mEditors.erase(mEditors.begin() + (fromRow - 1), mEditors.begin() + last);
    LColumnView::RemoveRows(count, fromRow, refresh);
    PlaceEditPanes();
}

void AttributeListTable::RemoveAllRows(bool refresh) {
    // The editors go while the rows still exist. DeleteEditPanes leaves one empty place per row,
    // so the list is cleared once the rows are gone.
    DeleteEditPanes();
    LColumnView::RemoveAllRows(refresh);
    mEditors.clear();
}

void AttributeListTable::DeleteEditor(InPlaceValueEditor* editor) {
    if (editor == nullptr)
        return;
    // The table stops listening before the pane is removed, so nothing the editor broadcasts on
    // its way out reaches ListenToMessage.
    editor->RemoveListener(this);
    RemoveSubPane(editor);
}

void AttributeListTable::DeleteEditPanes() {
    // A row whose editor could not be made, or was not made yet, has an empty place.
    for (InPlaceValueEditor* editor : mEditors)
        DeleteEditor(editor);
    mEditors.assign(CountRows(), nullptr);
}

void AttributeListTable::PlaceEditPanes() {
    for (UInt32 row = 1; row <= mEditors.size(); ++row) {
        Rect rect;
        // Uses the same one pixel offset from the cell's left edge as MakeEditPane, so an editor
        // does not shift when rows are inserted or removed above it.
        if (mEditors[row - 1] && GetLocalCellRect(STableCell(row, 2), rect))
            mEditors[row - 1]->PlaceInSuperFrameAt(SInt16(rect.left + 1), rect.top);
    }
}

// A row outside the table makes `at` throw, row 0 included, since 0 - 1 wraps to a huge index. A
// null answer means the row has no editor yet.
InPlaceValueEditor* AttributeListTable::GetEditPane(const STableCell& cell) const {
    return mEditors.at(cell.row - 1);
}

InPlaceValueEditor* AttributeListTable::MakeEditPane(const STableCell& cell) {
    if (InPlaceValueEditor* editor = GetEditPane(cell))
        return editor;
    Rect rect;
    GetLocalCellRect(STableCell(cell.row, 2), rect);
    // The editor stays one pixel inside the cell at the left and bottom, clear of the grid lines
    // DrawCell draws there.
    rect.left += 1;
    rect.bottom -= 1;
    InPlaceValueEditor* editor =
        InPlaceValueEditor::Create(this, rect, InPlaceValueEditor::kResourceID, this);
    if (!editor)
        return nullptr;
    mEditors.at(cell.row - 1) = editor;
    SFont font(mNode ? mNode->GetString("NameFont") : std::string());
    font.Size(TextSize());
    editor->SetFont(font);
    return editor;
}

InPlaceValueEditor* AttributeListTable::GetValueEditorFor(const Attribute* attribute) const {
    for (InPlaceValueEditor* editor : mEditors)
        if (editor && editor->GetAttribute() == attribute)
            return editor;
    return nullptr;
}

bool AttributeListTable::HasActivePane() const {
    return std::any_of(mEditors.begin(), mEditors.end(),
                       [](const InPlaceValueEditor* e) { return e && e->IsActive(); });
}

// Points a row at an attribute, making its editor on first use and reusing it later. The note is
// taken even when the row is out of range; a null attribute is stored in the cells but leaves the
// editor's content alone.
void AttributeListTable::Set(int row, Node* note, const Attribute* attribute) {
    mNode = note;
    if (row <= 0 || UInt32(row) > CountRows())
        return;
    SetCellData(STableCell(UInt32(row), 1), &attribute, sizeof attribute);
    SetCellData(STableCell(UInt32(row), 2), &attribute, sizeof attribute);
    InPlaceValueEditor* editor = MakeEditPane(STableCell(UInt32(row), 2));
    if (!attribute || !editor)
        return;
    editor->Set(note, attribute);
    editor->AddListener(this);
    if (attribute->IsEditable())
        editor->Enable();
    else
        editor->Disable();
}

// Reads the bare pointer from column 1. A cell without data, or with data of another size, answers
// null, so callers must be ready for that.
const Attribute* AttributeListTable::RowAttribute(UInt32 row) const {
    const Attribute* attribute = nullptr;
    UInt32 size = sizeof attribute;
    if (!GetCellData(STableCell(row, 1), &attribute, size) || size != sizeof attribute)
        return nullptr;
    return attribute;
}

// Stricter than RowAttribute: it answers null without a viewer and for a hidden attribute.
// Selecting and dragging rows go through here, so both need a viewer.
const Attribute* AttributeListTable::GetAttribute(const STableCell& cell) const {
    if (!mViewer)
        return nullptr;
    const Attribute* attribute = RowAttribute(cell.row);
    return attribute && !attribute->IsHidden() ? attribute : nullptr;
}

const Attribute* AttributeListTable::GetAttribute(unsigned long row) const {
    return GetAttribute(STableCell(UInt32(row), 2));
}

std::string AttributeListTable::Get(const STableCell& cell) const {
    const Attribute* attribute = RowAttribute(cell.row);
    if (!attribute)
        return {};
    if (cell.col == 1)
        return attribute->GetName();
    if (cell.col == 2) {
        // The value is the text the editor shows, which may be an edit not yet posted, and not the
        // note's stored value.
        const InPlaceValueEditor* editor = GetEditPane(cell);
        return editor ? editor->Get() : std::string();
    }
    return {};
}

bool AttributeListTable::Has(const std::string& name) const {
    return mNode && SetList(mNode->GetString("KeyAttributes"), ';').Has(name);
}

// Layout.

void AttributeListTable::SetTableWidths() {
    if (!mViewer)
        return;
    SetColWidth(ColumnWidth(), 1, 1);
    AdaptToNewSurroundings();
}

void AttributeListTable::AdaptToNewSurroundings() {
    if (CountRows() == 0 || CountCols() != 2)
        return;
    const Rect frame = GetFrame();
    const int width = frame.right - frame.left;
    const int names = GetColWidth(1);
    // The value column takes what the names leave: a frame 300 wide with names at 100 gives it
    // 200. If that would not exceed kLeastValueWidth, it keeps its former width.
    if (names + kLeastValueWidth < width)
        SetColWidth(UInt16(width - names), 2, 2);
}

void AttributeListTable::ResizeFrameTo(SInt16 width, SInt16 height) {
    // The frame must have its new size first, because AdaptToNewSurroundings reads it.
    LColumnView::ResizeFrameTo(width, height);
    AdaptToNewSurroundings();
}

std::vector<const Attribute*> AttributeListTable::KeptAttributes(Node* note,
                                                                 const ArgList& names) const {
    std::vector<const Attribute*> kept;
    if (!note)
        return kept;
    for (int i = 0; i < names.size(); ++i) {
        const std::string name = names.at(i);
        // Names the note has no attribute for are dropped and the rest keep their order, so a row
        // number need not match a position in the list of names.
        if (note->HasAttribute(name))
            kept.push_back(note->GetAttribute(name));
    }
    return kept;
}

int AttributeListTable::LayoutTable(Node* note, const ArgList& names) {
    ForNode(note);
    // Asked before the keys move to the text pane, because afterwards no editor may be active and
    // the branch below would be missed.
    const bool editing = note && HasActivePane();
    if (editing && mViewer)
        mViewer->SelectTextPane();
    const std::vector<const Attribute*> kept = KeptAttributes(note, names);
    // While a value was being edited the rows and their editors stay and are only refilled, so the
    // editor in use is not deleted under the edit. The count returned is still that of the given
    // names.
    if (editing) {
        UpdateTable(note);
        return int(kept.size());
    }
    RemoveAllRows(false);
    RemoveAllCols(false);
    InsertCols(2, 0, nullptr, 0, false);
    // The order matters: the widths are fitted only when there are rows and two columns, and Set
    // makes each editor at the width its cell has by then.
    InsertRows(UInt32(kept.size()), 0, nullptr, 0, false);
    SetTableWidths();
    for (std::size_t i = 0; i < kept.size(); ++i)
        Set(int(i + 1), note, kept[i]);
    Refresh();
    return int(kept.size());
}

void AttributeListTable::UpdateTable(Node* note) {
    // Each row keeps its own attribute and only the note changes.
    for (UInt32 row = 1; row <= CountRows(); ++row)
        Set(int(row), note, RowAttribute(row));
    Refresh();
}

// Editing.

void AttributeListTable::SelectFirstCell() {
    const STableCell first(1, 2);
    // An empty table has no cell in row 1, so the check ends here before GetEditPane could throw.
    if (!IsVisible() || !IsValidCell(first))
        return;
    SelectCell(first);
    if (InPlaceValueEditor* editor = GetEditPane(first))
        editor->StartEditing();
}

void AttributeListTable::GoToNextRow() {
    const std::size_t count = mEditors.size();
    std::size_t i = 0;
    while (i < count && !(mEditors[i] && mEditors[i]->IsActive()))
        ++i;
    // No editor is active, or there are none at all; leaving here also keeps the remainder below
    // from dividing by zero.
    if (i == count)
        return;
    mEditors[i]->StopEditing();
    // Goes round the table once: with row 3 of 4 active it tries rows 4, 1 and 2. Rows without a
    // text pane are skipped, and if none qualifies, editing simply ends.
    for (std::size_t j = (i + 1) % count; j != i; j = (j + 1) % count)
        if (mEditors[j] && mEditors[j]->HasTextPane()) {
            mEditors[j]->StartEditing();
            return;
        }
}

// Tab moves to the next value and Option-Tab asks the viewer to switch panes. Either way the key
// counts as handled, even when there was nowhere to go.
bool AttributeListTable::HandleKeyPress(const EventRecord& event) {
    if ((event.message & charCodeMask) != kTabCharCode)
        return LCommander::HandleKeyPress(event);
    if (event.modifiers & optionKey) {
        if (mViewer)
            mViewer->DoSwitchPanes();
    } else {
        GoToNextRow();
    }
    return true;
}

void AttributeListTable::ListenToMessage(MessageT message, void* param) {
    if (message != msg_ValueChanged)
        return;
    // Lasts to the end of the method, so it covers both the posted action and the refresh of the
    // editor.
    const StDisableAgents noAgents;
    auto* editor = static_cast<InPlaceValueEditor*>(param);
    const Attribute* attribute = editor ? editor->GetAttribute() : nullptr;
    Node* note = editor ? editor->GetNode() : nullptr;
    if (!attribute || !note)
        Throw_(err_AssertFailed);
    if (note->IsHidden())
        return;
    const std::string& name = attribute->GetName();
    const std::string old = note->GetString(name);
    // The shown text is turned back into its stored form before comparing, so a difference in
    // formatting alone posts no action.
    const std::string value = attribute->Deformat(editor->Get());
    if (value != old)
        PostAction(new ChangeAttributeAction(note, name, value));
    // The editor is looked up again instead of reusing the sender, because a new layout during the
    // action would have replaced the editors. Setting it shows the value as the note now holds it.
    if (InPlaceValueEditor* shown = GetValueEditorFor(attribute))
        shown->Set(note, attribute);
}

// Clicks.

void AttributeListTable::SelectCell(const STableCell& cell) {
    if (cell.col == 1)
        return;
    const Attribute* attribute = GetAttribute(cell);
    if (!attribute || !attribute->IsEditable())
        return;
    LColumnView::SelectCell(cell);
}

bool AttributeListTable::ClickSelect(const STableCell& cell, const SMouseDownEvent& event) {
    const SEvent press(event);
    // A press on a name either starts a row drag or does nothing; the answer is false both times,
    // so a name never becomes selected.
    if (cell.col == 1) {
        const Attribute* attribute = GetAttribute(cell);
        Rect rect;
        if (attribute && GetLocalCellRect(cell, rect) &&
            ContextualMenu::CheckMouseMoved(press, kDragWait)) {
            MapCursor().Grab();
            FocusDraw();
            AttributeTableDragTask drag(event.macEvent, attribute, rect);
            drag.DoDrag();
        }
        return false;
    }
    const Attribute* attribute = GetAttribute(cell);
    if (!attribute || !attribute->IsEditable())
        return false;
    if (press.ControlKey())
        SysBeep(kControlClickBeep);
    return LColumnView::ClickSelect(cell, event);
}

void AttributeListTable::ClickCell(const STableCell&, const SMouseDownEvent&) {
    const UInt16 clicks = GetClickCount();
    // One click sends the click message and two the double-click message; further clicks send
    // nothing, and neither does a message left at 0.
    const long message = clicks == 1 ? mClickMsg : clicks == 2 ? mDoubleClickMsg : 0;
    if (message != 0)
        BroadcastMessage(MessageT(message), this);
}

void AttributeListTable::AdjustMouseSelf(Point portPoint, const EventRecord&, toolbox::Region*) {
    Point local = portPoint;
    PortToLocalPoint(local);
    STableCell cell;
    if (GetCellHitBy(local, cell) && cell.col == 1)
        MapCursor().GrabbyHand();
    else
        MapCursor().Arrow();
}

// Drawing.

bool AttributeListTable::IsShowingNote() const { return mNode && !mNode->IsHidden(); }

void AttributeListTable::DrawCell(const STableCell& cell, const Rect& rect) {
    if (!IsShowingNote())
        return;
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    // The cell is erased before the attribute is checked, so a row whose attribute cannot be drawn
    // turns blank instead of keeping old pixels.
    RGBBackColor(&white);
    EraseRect(&rect);
    const Attribute* attribute = RowAttribute(cell.row);
    const Hypertext* hypertext = mNode->GetHypertext();
    // The row holds a bare pointer, so the document's registry must still know it before its name
    // is drawn.
    const Props* registry = hypertext ? hypertext->Attributes() : nullptr;
    if (!attribute || !registry || !registry->Has(attribute))
        return;

    if (cell.col == 1) {
        // Clips to the cell, so a name wider than its column does not run into the value beside
        // it.
        StClipRgnState clip(rect);
        SFont(mNode->GetString("NameFont")).Use(TextSize());
        TextFace(attribute->IsEditable() ? normal : italic);
        const RGBColor black{0, 0, 0};
        RGBForeColor(&black);
        Rect box = rect;
        InsetRect(&box, 4, 1);
        UTextDrawing::DrawUTF8Line(attribute->GetName(), box, teFlushRight);
        TextFace(normal);
    }

    const RGBColor grid{kGridGrey, kGridGrey, kGridGrey};
    RGBForeColor(&grid);
    // The bottom line starts one pixel left of the cell to join the vertical line at the right
    // edge of the cell before it.
    MoveTo(SInt16(rect.left - 1), SInt16(rect.bottom - 1));
    LineTo(rect.right, SInt16(rect.bottom - 1));
    MoveTo(rect.right, rect.top);
    LineTo(rect.right, SInt16(rect.bottom - 1));

    if (CellIsSelected(cell)) {
        if (IsActive())
            HiliteCellActively(cell, true);
        else
            HiliteCellInactively(cell, true);
    }
    if (mDropShown && mDropCell == cell) {
        Rect half = rect;
        // Marks the half of the cell the drop would land in. For a cell from 20 to 36 the middle
        // is 28: position 1 frames 28 to 36, position 0 frames 20 to 28.
        const SInt16 middle = SInt16((rect.top + rect.bottom) / 2);
        (mDropPosition == 1 ? half.top : half.bottom) = middle;
        RGBForeColor(&kDropHilite);
        PenSize(2, 2);
        FrameRect(&half);
        PenNormal();
    }
}

void AttributeListTable::HiliteCellActively(const STableCell& cell, bool on) {
    Rect rect;
    // Turning the mark off draws nothing; DrawCell erases the cell first, so a redraw without
    // selection removes it.
    if (!on || !GetLocalCellRect(cell, rect))
        return;
    InvertRect(&rect);
}

void AttributeListTable::HiliteCellInactively(const STableCell& cell, bool on) {
    Rect rect;
    if (!on || !GetLocalCellRect(cell, rect))
        return;
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    FrameRect(&rect);
}

// Drops.

bool AttributeListTable::ItemIsAcceptable(DragReference drag, ItemReference item) {
    return Drag::Create(drag, item)->IsAcceptable(this);
}

void AttributeListTable::ReceiveDragItem(DragReference drag, DragAttributes attributes,
                                         ItemReference item, Rect& bounds) {
    // The target is worked out once more from the final mouse position, because the Accept methods
    // read mDropCell and mDropPosition.
    TrackDrop(drag);
    Drag::Create(drag, item)->Accept(this, attributes, bounds);
}

void AttributeListTable::GetDragLocation(DragReference drag, SPoint32& where) const {
    Point p = drag ? drag->MouseLocation() : Point{};
    GlobalToPortPoint(p);
    PortToLocalPoint(p);
    where = SPoint32{p.h, p.v};
}

STableCell AttributeListTable::GetDragCell(DragReference drag) const {
    SPoint32 where;
    GetDragLocation(drag, where);
    STableCell cell;
    // A Point holds 16-bit coordinates and the location 32-bit ones; clamping keeps a far point at
    // the edge instead of wrapping to the other side.
    const Point p{SInt16(std::clamp<SInt32>(where.v, -32768, 32767)),
                  SInt16(std::clamp<SInt32>(where.h, -32768, 32767))};
    // An empty table returns the cell as it stands, since there is no row to fall back on.
    if (GetCellHitBy(p, cell) || CountRows() == 0)
        return cell;
    // A miss is moved onto a real row: above the table gives row 1, any other miss the last row.
    // In a table of 5 rows, a point below them at the left gives row 5, column 1.
    const UInt32 col = CountCols() >= 2 && where.h >= ColLeft(2) ? 2 : 1;
    return STableCell(where.v < 0 ? 1 : CountRows(), col);
}

void AttributeListTable::TrackDrop(DragReference drag) {
    const STableCell cell = GetDragCell(drag);
    SPoint32 where;
    GetDragLocation(drag, where);
    Rect rect;
    GetLocalCellRect(cell, rect);
    // The middle itself belongs to the lower half, matching the halves DrawCell frames.
    const int position = where.v >= (rect.top + rect.bottom) / 2 ? 1 : 0;
    // Redraws only when the target changes, not on every mouse movement.
    if (cell != mDropCell || position != mDropPosition)
        DrawInsertionPoint(drag, cell, position);
}

void AttributeListTable::DrawInsertionPoint(DragReference, const STableCell& cell, int position) {
    mDropCell = cell;
    mDropPosition = position;
    if (mDropShown)
        Refresh();
}

void AttributeListTable::InsideDropArea(DragReference drag) {
    TrackDrop(drag);
    // Whether a URL is acceptable depends on the row under the mouse, so the answer can change
    // within a single drag.
    Reconsider(drag);
    const std::unique_ptr<Drag> reader = Drag::Create(drag, drag->GetItemReference(1));
    if (auto* row = dynamic_cast<AttributeTableDrag*>(reader.get())) {
        if (DraggingOutOfTable(row))
            MapCursor().Poof();
        else
            MapCursor().Arrow();
    }
}

void AttributeListTable::HiliteDropArea(DragReference) {
    mDropShown = true;
    Refresh();
}

void AttributeListTable::UnhiliteDropArea(DragReference) {
    mDropShown = false;
    Refresh();
}

void AttributeListTable::LeaveDropArea(DragReference drag) {
    LDragAndDrop::LeaveDropArea(drag);
    // Forgets the target, so that a drag coming back does not begin with an old insertion point.
    mDropCell = STableCell{};
    mDropPosition = 0;
}

bool AttributeListTable::IsAcceptable(AttributeTableDrag*) { return true; }
bool AttributeListTable::IsAcceptable(AttributeDrag*) { return true; }
bool AttributeListTable::IsAcceptable(TextDrag*) { return true; }

bool AttributeListTable::IsAcceptable(URLDrag* drag) {
    const Attribute* attribute = RowAttribute(GetDragCell(drag->GetDragReference()).row);
    return attribute && attribute->GetType() == Attribute::kURLType;
}

// True only for a name already in this note's own list and a mouse more than kRemoveDistance below
// the frame. Leaving by the top or the sides does not count, and a name from elsewhere is never
// taken as a removal.
bool AttributeListTable::DraggingOutOfTable(AttributeTableDrag* drag) const {
    if (!drag || !Has(drag->Get()))
        return false;
    Point p = drag->GetDragReference() ? drag->GetDragReference()->MouseLocation() : Point{};
    GlobalToPortPoint(p);
    Rect frame;
    CalcPortFrameRect(frame);
    return p.v > frame.bottom + kRemoveDistance;
}

bool AttributeListTable::Accept(AttributeTableDrag* drag, DragAttributes, const Rect&) {
    const std::string name = drag->Get();
    if (DraggingOutOfTable(drag)) {
        DoDelete(name);
        return true;
    }
    return DoAccept(name);
}

bool AttributeListTable::Accept(AttributeDrag* drag, DragAttributes, const Rect&) {
    return DoAccept(drag->Get());
}

bool AttributeListTable::Accept(TextDrag* drag, DragAttributes, const Rect&) {
    if (drag->HasFlavor(kUTF8Flavor)) {
        std::string utf8(std::size_t(drag->GetSize(kUTF8Flavor)), '\0');
        // The text is cut to the number of bytes actually delivered, which can be fewer than the
        // size announced.
        utf8.resize(std::size_t(drag->GetData(kUTF8Flavor, utf8.data(), long(utf8.size()))));
        return SetDroppedValue(utf8);
    }
    return SetDroppedValue(UnicodeString::UTF8FromMacRoman(drag->Get()));
}

bool AttributeListTable::Accept(URLDrag* drag, DragAttributes, const Rect&) {
    return SetDroppedValue(drag->GetURLData());
}

bool AttributeListTable::SetDroppedValue(const std::string& text) {
    // Only the value column takes a value; a drop on a name answers false and changes nothing.
    if (mDropCell.col != 2 || !mNode)
        return false;
    const Attribute* attribute = RowAttribute(mDropCell.row);
    if (!attribute)
        return false;
    mNode->Set(attribute, text);
    Set(int(mDropCell.row), mNode, attribute);
    mNode->Changed(1);
    Refresh();
    return true;
}

// Moves a name already in the list, or adds a new one, at the drop position. With A, B, C and A
// dropped on the lower half of row 3, `at` is 3: inserting gives A, B, C, A, and erasing index 0
// leaves B, C, A.
bool AttributeListTable::DoAccept(const std::string& name) {
    if (!mNode)
        return false;
    ArgList list(mNode->GetString("KeyAttributes"), ';');
    std::vector<std::string>& items = list.GetList();
    const auto found = std::find(items.begin(), items.end(), name);
    const bool present = found != items.end();
    std::size_t old = std::size_t(found - items.begin());

    // Row 0 means there was no row to aim at, so the name goes to the end.
    std::size_t at = mDropCell.row == 0 ? items.size() : std::size_t(mDropCell.row - 1);
    at = std::min(at, items.size());
    if (mDropPosition == 1 && at != items.size())
        ++at;
    // The insertion pushes the old entry one place on when it stands at or after `at`. Moving C
    // before A has old 2 and at 0, so the entry to erase is at 3.
    if (present && old >= at)
        ++old;
    items.insert(items.begin() + std::ptrdiff_t(at), name);
    if (present)
        items.erase(items.begin() + std::ptrdiff_t(old));
    mNode->Set("KeyAttributes", list.ToString(";"));

    if (!present) {
        if (mViewer) {
            mViewer->LayoutTable();
            mViewer->KeyAttributesChanged();
        }
        return true;
    }
    // The rows follow the list as the window shows it, names of no attribute left out.
    const ArgList shown = mViewer ? mViewer->KeyAttributesFor(mNode) : list;
    const std::vector<const Attribute*> kept = KeptAttributes(mNode, shown);
    // With the same number of rows a move only needs them refilled, which keeps their editors; a
    // differing count needs a full layout.
    if (kept.size() == CountRows()) {
        for (std::size_t i = 0; i < kept.size(); ++i)
            Set(int(i + 1), mNode, kept[i]);
        Refresh();
    } else {
        LayoutTable(mNode, shown);
    }
    return true;
}

// Takes the name out of the note's list; the attribute itself is not touched. Without a viewer the
// rows stay as they are, since the new layout is asked of the viewer.
void AttributeListTable::DoDelete(const std::string& name) {
    if (!mNode)
        return;
    SetList list(mNode->GetString("KeyAttributes"), ';');
    list.Remove(name, ';');
    mNode->Set("KeyAttributes", list.ToString(";"));
    if (mViewer) {
        mViewer->LayoutTable();
        mViewer->KeyAttributesChanged();
    }
}
