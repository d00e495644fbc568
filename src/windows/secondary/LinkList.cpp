/*
 * Lists links as table rows whose cells hold bare Link pointers, which GetLink checks against the
 * hypertext's LinkManager before handing them out. A press either broadcasts the double-click
 * message, opens the menu or starts a LinkDragTask. Drops are turned into a Drag object that is
 * passed this list; for a link, Accept posts a LinkPromoteAction to the viewer and does not move
 * rows itself. The insertion mark is drawn and erased by the same exclusive-or drawing, so the
 * three mInsert fields must describe what is on the screen.
 */
#include "windows/secondary/LinkList.h"

#include "actions/LinkPromoteAction.h"
#include "hypertext/Hypertext.h"
#include "map/pane/SEvent.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "platform/ContextualMenu.h"
#include "platform/SMenu.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UCursor.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/UTextDrawing.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"
#include "views/HypertextView.h"
#include "windows/secondary/LinkDragTask.h"

#include <algorithm>

namespace {

constexpr UInt16 kHomeKey = 1;
constexpr UInt16 kEndKey = 4;
constexpr UInt16 kPageUpKey = 11;
constexpr UInt16 kPageDownKey = 12;
constexpr UInt16 kUpArrow = 30;
constexpr UInt16 kDownArrow = 31;
// A page when the first row has no height.
constexpr int kRowsWithoutHeight = 16;
// The rows' text stands this far inside the row on the left and the right.
constexpr SInt16 kRowInset = 2;

// A column of the row's inset rectangle, `from` and `to` pixels from its left.
Rect Column(const Rect& inset, int from, int to) {
    // A Rect is listed as top, left, bottom, right, which is why the offsets go to the second and
    // fourth values.
    return Rect{inset.top, SInt16(inset.left + from), inset.bottom, SInt16(inset.left + to)};
}

} // namespace

// Each cell has room for exactly one pointer, the size that AppendLink writes and GetLink reads.
LinkList::LinkList(PaneIDT paneID, Rect frame, LCommander* superCommander,
                   MessageT selectionMessage, MessageT doubleClickMessage, SInt16 textTraits)
    : LColumnView(paneID, frame, sizeof(Link*), selectionMessage, doubleClickMessage),
      LCommander(superCommander), LDragAndDrop(this), mTextTraits(textTraits) {
    SetDragFlavor(kLinkFlavor);
    KeepSingleSelection(true);
}

LinkList::LinkList(const toolbox::PaneResource& r, LCommander* superCommander)
    : LinkList(r.paneID, r.frame, superCommander, r.message,
               MessageT(r.ExtraNumber("double-click")), SInt16(r.ExtraNumber("traits"))) {}

LinkList::~LinkList() = default;

void LinkList::RegisterClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
                return std::make_unique<LinkList>(r, commander);
            });
        return true;
    }();
    (void)registered;
}

// Rows.

void LinkList::AppendLink(const Link* link) {
    // The address of the pointer is passed, not the link, since the cell's data is the pointer
    // itself. Inserting after the last row appends, and in an empty list that is row 0.
    InsertRows(1, CountRows(), &link, sizeof link, true);
}

bool LinkList::IsLive(const Link* link) const {
    if (!link)
        return false;
    Hypertext* hypertext = mViewer ? mViewer->GetHypertext() : nullptr;
    LinkManager* links = hypertext ? hypertext->Links() : nullptr;
    // Without a hypertext there is nothing to ask, and the link counts as live. Otherwise the
    // manager decides. The pointer may be stale at this point, so nothing here may read through
    // it.
    return !hypertext || (links && links->Has(link));
}

Link* LinkList::GetLink(const STableCell& cell) const {
    Link* link = nullptr;
    UInt32 size = sizeof link;
    // The column is forced to 1, where the link is kept, whichever column the caller's cell names.
    if (cell.row == 0 || !GetCellData(STableCell(cell.row, 1), &link, size))
        return nullptr;
    return IsLive(link) ? link : nullptr;
}

Link* LinkList::SelectedLink() const {
    STableCell cell;
    return GetFirstSelectedCell(cell) ? GetLink(cell) : nullptr;
}

UInt32 LinkList::RowAt(Point image, bool& hit) const {
    STableCell cell;
    hit = GetCellHitBy(image, cell);
    const UInt32 rows = CountRows();
    if (rows == 0)
        return 0;
    if (hit)
        return std::min(cell.row, rows);
    // Off the rows, or beside them: the row at that height, kept within the list.
    UInt32 row = 1;
    // With row tops at 0, 16 and 32, a point at 20 has passed the second top but not the third,
    // giving row 2. A point above the rows gives 1, and one far below gives 3.
    while (row < rows && RowTop(row + 1) <= image.v)
        ++row;
    return row;
}

// Keys.

bool LinkList::HandleKeyPress(const EventRecord& event) {
    const auto key = UInt16(event.message & charCodeMask);
    const int rows = int(CountRows());
    const Rect frame = GetFrame();
    const int rowHeight = GetRowHeight(1);
    // Whole rows only: a frame 100 high with rows of 16 pages by 6. The constant also keeps a
    // height of 0 out of the division.
    const int page = rowHeight == 0 ? kRowsWithoutHeight : (frame.bottom - frame.top) / rowHeight;
    switch (key) {
    case kUpArrow:
        MoveSelection(-1);
        return true;
    case kDownArrow:
        MoveSelection(1);
        return true;
    case kPageUpKey:
        MoveSelection(-page);
        return true;
    case kPageDownKey:
        MoveSelection(page);
        return true;
    case kHomeKey:
        // Moving by the full row count reaches or overshoots the end from any row, and
        // MoveSelection clamps it.
        MoveSelection(-rows);
        return true;
    case kEndKey:
        MoveSelection(rows);
        return true;
    default:
        return LCommander::HandleKeyPress(event);
    }
}

void LinkList::MoveSelection(int count) {
    STableCell first;
    if (!GetFirstSelectedCell(first))
        return; // the column is 0: nothing would be selected
    const int rows = int(CountRows());
    // Worked out in int, so that a negative sum is not wrapped to a huge row. In a list of 5 with
    // row 4 selected, a move of 10 gives 14 and is cut to 5, and a move of -10 gives -6 and is
    // raised to 1.
    const auto row = UInt32(std::max(1, std::min(int(first.row) + count, rows)));
    const STableCell cell(row, first.col);
    // Already at the end asked for, so the selection is not taken off and put back.
    if (cell == first)
        return;
    UnselectAllCells(true);
    SelectCell(cell);
    ScrollCellIntoFrame(cell);
}

// The menu.

std::unique_ptr<SMenu> LinkList::BuildMenu() {
    // A menu ID of 0 means the list has no menu, and DoMenu then returns without tracking.
    return mMenuID == 0 ? nullptr : SMenu::Create(short(mMenuID));
}

void LinkList::DoMenu(Point where, bool contextual) {
    if (!mViewer || !mViewer->CanEdit())
        return;
    std::unique_ptr<SMenu> menu = BuildMenu();
    if (!menu)
        return;
    // Works on the menu through a plain pointer. The menu is declared first, so it is destroyed
    // after the pop-up.
    ContextualMenu popUp(menu.get());
    const short item = popUp.Track(where, mMenuTraits, contextual);
    // The list handles none of its commands: they go on to the window.
    if (const long command = popUp.ChosenCommand(item); command != 0)
        ObeyCommand(CommandT(command), nullptr);
}

// Clicks.

void LinkList::ClickSelf(const SMouseDownEvent& event) {
    // Makes the list the target before anything else, so that the keys pressed after a click come
    // here.
    SwitchTarget(this);
    UCursor::SetArrow();
    FocusDraw();
    LColumnView::ClickSelf(event);
}

void LinkList::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
    // A second click ends here even when no message is set, so it does not go on to the menu or a
    // drag.
    if (GetClickCount() > 1) {
        if (GetDoubleClickMessage() != msg_Nothing)
            BroadcastMessage(GetDoubleClickMessage(), this);
        return;
    }
    if (!mViewer || !mViewer->CanEdit())
        return;
    const SEvent press(event);
    // A press without movement is a request for the menu; only a moving one goes on to the drag
    // below.
    if (!ContextualMenu::CheckMouseMoved(press)) {
        FocusDraw();
        DoMenu(event.whereLocal, (event.macEvent.modifiers & controlKey) != 0);
        return;
    }
    Link* link = GetLink(cell);
    Rect row;
    // A row whose link the document no longer holds cannot be dragged. The row's local rectangle
    // is needed too, as the task makes its outline from it.
    if (!link || !toolbox::Display::Get().HasDragAndDrop() || !GetLocalCellRect(cell, row) ||
        !FocusDraw())
        return;
    LinkDragTask drag(event.macEvent, link, row);
    drag.DoDrag();
}

// Drops.

bool LinkList::ItemIsAcceptable(DragReference drag, ItemReference item) {
    return Drag::Create(drag, item)->IsAcceptable(this);
}

void LinkList::ReceiveDragItem(DragReference drag, DragAttributes attributes, ItemReference item,
                               Rect& bounds) {
    Drag::Create(drag, item)->Accept(this, attributes, bounds);
}

bool LinkList::Takes(const Link* link) const {
    // A link of another document, or from another note, has no place in this order.
    Hypertext* hypertext = mViewer ? mViewer->GetHypertext() : nullptr;
    LinkManager* links = hypertext ? hypertext->Links() : nullptr;
    // The links come through the viewer, so once they are known to be there the viewer is as well,
    // and it may be used without a test of its own.
    return link && links && links->Has(link) && mViewer->GetParentNode() &&
           link->SourceNode() == mViewer->GetParentNode();
}

bool LinkList::IsAcceptable(LinkDrag* drag) { return drag && Takes(drag->GetLink()); }

bool LinkList::Accept(LinkDrag* drag, DragAttributes, const Rect&) {
    Link* dragged = drag ? drag->GetLink() : nullptr;
    // Also covers a null drag: it leaves the dragged link null, which Takes refuses, so the drag
    // can be used below.
    if (!Takes(dragged))
        return false;
    bool hit = false;
    const Point where = GetDragLocation(drag->GetDragReference());
    const UInt32 row = RowAt(where, hit);
    Link* target = row == 0 ? nullptr : GetLink(STableCell(row, 1));
    Rect rect;
    // Dropping a link on its own row changes nothing and posts no action.
    if (!target || target == dragged || !GetLocalCellRect(STableCell(row, 1), rect))
        return false;
    // The middle of the row divides before from after. In a row from 40 to 56 the middle is 48, so
    // a drop at 47 goes before the target and one at 48 after it.
    const bool after = where.v >= (rect.top + rect.bottom) / 2;
    mViewer->PostAction(new LinkPromoteAction(dragged, target, after));
    return true;
}

Point LinkList::GetDragLocation(DragReference drag) const {
    Point where = drag ? drag->MouseLocation() : Point{};
    // Global coordinates become local in two steps, through those of the port, and the order
    // matters.
    GlobalToPortPoint(where);
    PortToLocalPoint(where);
    return where;
}

void LinkList::EnterDropArea(DragReference drag) { LDragAndDrop::EnterDropArea(drag); }

void LinkList::LeaveDropArea(DragReference drag) {
    // Erases the mark, which needs the old row, column and side; clearing them first would leave
    // it on the screen.
    DrawInsertionPoint();
    LDragAndDrop::LeaveDropArea(drag);
    mInsertSide = kNoSide;
    mInsertRow = 0;
    mInsertCol = 0;
}

void LinkList::InsideDropArea(DragReference drag) {
    if (!FocusDraw())
        return;
    const Point where = GetDragLocation(drag);
    StPenState pen;
    StColorState colours;
    Rect frame;
    CalcLocalFrameRect(frame);
    // Keeps the mark inside the list's frame when the row it belongs to is partly scrolled out.
    StClipRgnState clip(frame);
    STableCell cell;
    if (!GetCellHitBy(where, cell))
        return;
    cell.row = std::min(cell.row, CountRows());
    Rect rect;
    GetLocalCellRect(cell, rect);
    const SInt32 side = where.v >= (rect.top + rect.bottom) / 2 ? kBelow : kAbove;
    // The mark is already in place; drawing it twice more at each mouse move would only flicker.
    if (cell.row == mInsertRow && cell.col == mInsertCol && side == mInsertSide)
        return;
    // The first call erases the mark at its old place and the second draws it at the new one, so
    // the fields must change between them. On entering the list the row is 0 and the first call
    // does nothing.
    DrawInsertionPoint();
    mInsertRow = cell.row;
    mInsertCol = cell.col;
    mInsertSide = side;
    DrawInsertionPoint();
}

// Drawing.

void LinkList::DrawInsertionPoint() {
    Rect rect;
    if (mInsertRow == 0 || !FocusDraw() ||
        !GetLocalCellRect(STableCell(mInsertRow, std::max<UInt32>(mInsertCol, 1)), rect))
        return;
    StPenState pen;
    PenNormal();
    // In this mode, drawing the same shape again restores the pixels beneath it.
    PenMode(patXor);
    const int y = mInsertSide == kAbove ? rect.top : rect.bottom;
    // The arrows keep to the three columns at either end, left + 1 to left + 3 and right - 3 to
    // right - 1, and the dots run between them. An overlap would cancel itself out.
    RightArrow(rect.left + 3, y);
    LeftArrow(rect.right - 3, y);
    // A grey line: every other pixel, so that drawing it again takes it away.
    for (int x = rect.left + 4; x <= rect.right - 4; x += 2) {
        // Moving and drawing to the same point marks a single pixel with the normal pen.
        MoveTo(SInt16(x), SInt16(y));
        LineTo(SInt16(x), SInt16(y));
    }
}

// Three upright strokes that shorten towards the tip. For x 10 and y 20 they stand at 8 from 18 to
// 23, at 9 from 19 to 22 and at 10 from 20 to 21, with no pixel drawn twice.
void LinkList::RightArrow(int x, int y) {
    MoveTo(SInt16(x - 2), SInt16(y - 2));
    LineTo(SInt16(x - 2), SInt16(y + 3));
    MoveTo(SInt16(x - 1), SInt16(y - 1));
    LineTo(SInt16(x - 1), SInt16(y + 2));
    MoveTo(SInt16(x), SInt16(y));
    LineTo(SInt16(x), SInt16(y + 1));
}

// The mirror image of RightArrow, with its tip at x and its base two pixels to the right.
void LinkList::LeftArrow(int x, int y) {
    MoveTo(SInt16(x + 2), SInt16(y - 2));
    LineTo(SInt16(x + 2), SInt16(y + 3));
    MoveTo(SInt16(x + 1), SInt16(y - 1));
    LineTo(SInt16(x + 1), SInt16(y + 2));
    MoveTo(SInt16(x), SInt16(y));
    LineTo(SInt16(x), SInt16(y + 1));
}

void LinkList::DrawSelf() {
    LColumnView::DrawSelf();
    // Drawing the rows took the indicator away; the next erase must find it there.
    if (mInsertRow != 0)
        DrawInsertionPoint();
}

void LinkList::ApplyForeAndBackColors() const {
    const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
}

void LinkList::DrawColumn(const Rect& column, const std::string& utf8, SInt16 justification) {
    if (!utf8.empty())
        UTextDrawing::DrawUTF8Line(utf8, column, justification);
}

void LinkList::DrawCell(const STableCell& cell, const Rect& rect) {
    const Link* link = GetLink(cell);
    // A link that is no longer live leaves its row blank.
    if (!link)
        return;
    {
        StColorState colours;
        const SInt16 just = UTextTraits::SetPortTextTraits(mTextTraits);
        Rect inset = rect;
        inset.left = SInt16(inset.left + kRowInset);
        inset.right = SInt16(inset.right - kRowInset);
        const Node* dest = link->DestNode();
        // The offsets count from the inset edge: in a row starting at 0 that edge is 2, so the
        // name runs from 12 to 102 and the destination from 122 to 212.
        DrawColumn(Column(inset, 10, 100), link->Name(), just);
        // The web test comes first, so such a link shows the fixed text whether or not it has a
        // destination note.
        DrawColumn(Column(inset, 120, 210),
                   link->IsWebLink() ? std::string("(web)")
                   : dest            ? dest->Name()
                                     : std::string(),
                   just);
        DrawColumn(Column(inset, 230, 320), link->Guard(), just);
        DrawColumn(Column(inset, 340, 372),
                   link->IsGraphicLink() ? "G"
                   : link->IsTextLink()  ? "T"
                                         : "",
                   just);
    }
    // Comes after the text, because the highlight inverts what has already been drawn.
    if (CellIsSelected(cell))
        HiliteCellActively(cell, true);
}

void LinkList::HiliteCellActively(const STableCell& cell, bool) {
    Rect rect;
    if (!GetLocalCellRect(cell, rect) || !FocusDraw())
        return;
    // Inverting twice restores the row, so the same call turns the highlight on and off and the
    // flag is not needed.
    InvertRect(&rect);
}

void LinkList::HiliteCellInactively(const STableCell& cell, bool) {
    Rect rect;
    if (!GetLocalCellRect(cell, rect) || !FocusDraw())
        return;
    StPenState pen;
    PenNormal();
    PenMode(patXor);
    // An exclusive-or frame likewise removes itself when drawn again over the same rectangle.
    FrameRect(&rect);
}
