/*
 * Stores the tree as one flat list, mWide, in depth-first order, where a row's descendants are the
 * rows right after it that have a greater level. mExposed is derived from that list and gives the
 * wide number behind each row the base table shows. Inserting, removing, expanding and collapsing
 * change mWide first and then call Reexpose, which rebuilds mExposed and the base table's rows;
 * RemoveAllRows empties both lists directly. Row numbers are 1-based in both numberings and 0
 * stands for no row, so list accesses subtract 1.
 */
#include "toolbox/framework/LTextHierTable.h"

#include "toolbox/framework/Events.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>

LTextHierTable::LTextHierTable(PaneIDT paneID, Rect frame, UInt32 dataSize,
                               MessageT selectionMessage, MessageT doubleClickMessage)
    : LColumnView(paneID, frame, dataSize, selectionMessage, doubleClickMessage) {}

LTextHierTable::~LTextHierTable() = default;

// The caller must pass an existing row, as nothing is checked here. With levels 0,1,2,1,0 row 1
// gives 5 and row 2 gives 4; a row without descendants gives its own number plus 1.
UInt32 LTextHierTable::SubtreeEnd(UInt32 wideRow) const {
    const UInt32 level = mWide[wideRow - 1].level;
    UInt32 end = wideRow + 1;
    while (end <= CountWideRows() && mWide[end - 1].level > level)
        ++end;
    return end;
}

UInt32 LTextHierTable::CountAllDescendents(UInt32 wideRow) const {
    if (wideRow == 0 || wideRow > CountWideRows())
        return 0;
    return SubtreeEnd(wideRow) - wideRow - 1;
}

// Answers 0 for a row that does not exist too, so a 0 alone does not prove a top-level row.
UInt32 LTextHierTable::GetNestingLevel(UInt32 wideRow) const {
    return wideRow >= 1 && wideRow <= CountWideRows() ? mWide[wideRow - 1].level : 0;
}

UInt32 LTextHierTable::GetParentIndex(UInt32 wideRow) const {
    if (wideRow == 0 || wideRow > CountWideRows())
        return 0;
    const UInt32 level = mWide[wideRow - 1].level;
    // The nearest earlier row with a smaller level is the parent. With levels 0,1,2,1 the search
    // from row 4 passes rows 3 and 2 and stops at row 1. For row 1 the loop does not run, which
    // keeps the unsigned counter from going below 0.
    for (UInt32 row = wideRow - 1; row >= 1; --row)
        if (mWide[row - 1].level < level)
            return row;
    return 0;
}

bool LTextHierTable::IsCollapsable(UInt32 wideRow) const {
    return wideRow >= 1 && wideRow <= CountWideRows() && mWide[wideRow - 1].collapsible;
}

// A row that is not collapsible counts as expanded whatever its flag says, so Reexpose never hides
// the children of such a row on its account.
bool LTextHierTable::IsExpanded(UInt32 wideRow) const {
    return wideRow >= 1 && wideRow <= CountWideRows() &&
           (mWide[wideRow - 1].expanded || !mWide[wideRow - 1].collapsible);
}

UInt32 LTextHierTable::GetWideOpenIndex(UInt32 exposedRow) const {
    return exposedRow >= 1 && exposedRow <= mExposed.size() ? mExposed[exposedRow - 1] : 0;
}

UInt32 LTextHierTable::GetExposedIndex(UInt32 wideRow) const {
    // The binary search needs mExposed in ascending order, which Reexpose ensures by walking the
    // wide rows from first to last.
    const auto it = std::lower_bound(mExposed.begin(), mExposed.end(), wideRow);
    return it != mExposed.end() && *it == wideRow ? UInt32(it - mExposed.begin()) + 1 : 0;
}

// Here at is the number of wide rows that stay in front of the new ones, so the first new row
// becomes at + 1. New rows start with expanded false: children added under a new collapsible row
// stay hidden until ExpandRow is called on it.
UInt32 LTextHierTable::InsertWide(UInt32 count, UInt32 at, UInt32 level, const void* data,
                                  UInt32 size, bool collapsible, bool refresh) {
    if (count == 0)
        return 0;
    WideRow row;
    row.level = level;
    row.collapsible = collapsible;
    // Gives every column an entry, since the cell accessors check a column against CountCols() and
    // then index data without a further check.
    row.data.assign(CountCols(), CellBytes(data, size));
    mWide.insert(mWide.begin() + at, count, row);
    Reexpose(refresh);
    return at + 1;
}

UInt32 LTextHierTable::InsertSiblingRows(UInt32 count, UInt32 afterRow, const void* data,
                                         UInt32 dataSize, bool collapsible, bool refresh) {
    if (afterRow == 0 || afterRow > CountWideRows())
        return InsertWide(count, afterRow == 0 ? 0 : CountWideRows(), 0, data, dataSize,
                          collapsible, refresh);
    // SubtreeEnd less 1 is the count of rows up to the last descendant. With levels 0,1,1,0 and
    // afterRow 1, SubtreeEnd gives 4, three rows stay in front and the new row becomes wide row 4.
    return InsertWide(count, SubtreeEnd(afterRow) - 1, mWide[afterRow - 1].level, data, dataSize,
                      collapsible, refresh);
}

UInt32 LTextHierTable::InsertChildRows(UInt32 count, UInt32 parentRow, const void* data,
                                       UInt32 dataSize, bool collapsible, bool refresh) {
    if (parentRow == 0 || parentRow > CountWideRows())
        return InsertSiblingRows(count, CountWideRows(), data, dataSize, collapsible, refresh);
    return InsertWide(count, SubtreeEnd(parentRow) - 1, mWide[parentRow - 1].level + 1, data,
                      dataSize, collapsible, refresh);
}

void LTextHierTable::RemoveWideRows(UInt32 count, UInt32 fromRow, bool refresh) {
    if (count == 0 || fromRow == 0 || fromRow > CountWideRows())
        return;
    // Counts subtrees, not single rows: with levels 0,1,0,1,0, a count of 2 from row 1 moves end
    // to 3 and then to 5, so rows 1 to 4 go. The loop stops at the end of the list when count asks
    // for more.
    UInt32 end = fromRow;
    for (UInt32 i = 0; i < count && end <= CountWideRows(); ++i)
        end = SubtreeEnd(end);
    mWide.erase(mWide.begin() + (fromRow - 1), mWide.begin() + (end - 1));
    Reexpose(refresh);
}

void LTextHierTable::RemoveAllRows(bool refresh) {
    mWide.clear();
    mExposed.clear();
    LColumnView::RemoveAllRows(refresh);
}

void LTextHierTable::ExpandRow(UInt32 wideRow) {
    if (!IsCollapsable(wideRow) || mWide[wideRow - 1].expanded)
        return;
    mWide[wideRow - 1].expanded = true;
    Reexpose(true);
}

void LTextHierTable::CollapseRow(UInt32 wideRow) {
    if (!IsCollapsable(wideRow) || !mWide[wideRow - 1].expanded)
        return;
    // Only this row's flag changes. Descendants keep theirs, so expanding the row again shows the
    // subtree as it was open before.
    mWide[wideRow - 1].expanded = false;
    Reexpose(true);
}

void LTextHierTable::Reexpose(bool refresh) {
    // The selection and the scroll position stay with the rows they were on.
    std::vector<std::pair<UInt32, UInt32>> selected;
    // Selected cells are turned into wide numbers while mExposed still holds the old mapping;
    // after the rebuild their exposed numbers may mean other rows.
    for (STableCell cell; GetNextSelectedCell(cell);)
        selected.emplace_back(GetWideOpenIndex(cell.row), cell.col);
    SPoint32 scroll;
    GetScrollPosition(scroll);

    mExposed.clear();
    // A collapsed row is listed itself, then its whole subtree is skipped. With levels 0,1,1,0 and
    // row 1 collapsed, the walk goes from 1 to 4 and mExposed becomes {1, 4}.
    for (UInt32 row = 1; row <= CountWideRows();) {
        mExposed.push_back(row);
        row = IsExpanded(row) ? row + 1 : SubtreeEnd(row);
    }
    // The call names the base class because this class's own RemoveAllRows would clear mWide, and
    // with it the tree.
    LColumnView::RemoveAllRows(false);
    LColumnView::InsertRows(UInt32(mExposed.size()), 0, nullptr, 0, false);
    // Done after the rows are back, because a pinned scroll is held within the size of the image.
    ScrollPinnedImageTo(scroll.h, scroll.v, false);
    // Rows now hidden have exposed index 0 and drop out of the selection.
    for (const auto& [wide, col] : selected)
        if (const UInt32 exposed = GetExposedIndex(wide))
            LColumnView::SelectCell(STableCell(exposed, col));
    if (refresh)
        Refresh();
}

bool LTextHierTable::SetWideCellData(UInt32 wideRow, UInt32 col, const void* data, UInt32 size) {
    if (wideRow == 0 || wideRow > CountWideRows() || col == 0 || col > CountCols())
        return false;
    mWide[wideRow - 1].data[col - 1] = CellBytes(data, size);
    return true;
}

// With null data only the cell's full length is put in size. Otherwise size is the buffer's
// capacity on entry and the number of bytes copied on return: a 10-byte cell read with size 4
// copies 4 bytes and still answers true. No terminator is added.
bool LTextHierTable::GetWideCellData(UInt32 wideRow, UInt32 col, void* data, UInt32& size) const {
    if (wideRow == 0 || wideRow > CountWideRows() || col == 0 || col > CountCols()) {
        size = 0;
        return false;
    }
    const std::string& bytes = mWide[wideRow - 1].data[col - 1];
    size = data == nullptr ? UInt32(bytes.size()) : std::min<UInt32>(size, UInt32(bytes.size()));
    if (data)
        std::copy_n(bytes.data(), size, static_cast<char*>(data));
    return true;
}

// An exposed row that does not exist maps to wide row 0, which the wide form refuses with false.
bool LTextHierTable::SetCellData(const STableCell& cell, const void* data, UInt32 size) {
    return SetWideCellData(GetWideOpenIndex(cell.row), cell.col, data, size);
}

bool LTextHierTable::GetCellData(const STableCell& cell, void* data, UInt32& size) const {
    return GetWideCellData(GetWideOpenIndex(cell.row), cell.col, data, size);
}

void LTextHierTable::InsertCols(UInt32 count, UInt32 afterCol, const void* data, UInt32 dataSize,
                                bool refresh) {
    // Taken before the base class adds its columns, while CountCols() still matches the entries in
    // each row's data. Hidden rows are widened too, so they fit the table when they are shown
    // again.
    const UInt32 at = std::min(afterCol, CountCols());
    for (WideRow& row : mWide)
        row.data.insert(row.data.begin() + at, count, CellBytes(data, dataSize));
    LColumnView::InsertCols(count, afterCol, data, dataSize, refresh);
}

void LTextHierTable::RemoveCols(UInt32 count, UInt32 fromCol, bool refresh) {
    if (fromCol >= 1 && fromCol <= CountCols() && count > 0) {
        // The last column to go, held at the table's edge: with 5 columns, fromCol 4 and count 10
        // it is 5, and entries 3 and 4 are erased.
        const UInt32 last = std::min(CountCols(), fromCol - 1 + count);
        for (WideRow& row : mWide)
            row.data.erase(row.data.begin() + (fromCol - 1), row.data.begin() + last);
    }
    LColumnView::RemoveCols(count, fromCol, refresh);
}

Rect LTextHierTable::CalcCellFlagRect(const STableCell& cell) const {
    Rect cellRect;
    const UInt32 wide = GetWideOpenIndex(cell.row);
    if (cell.col != 1 || !IsCollapsable(wide) || !GetLocalCellRect(cell, cellRect))
        return Rect{};
    // A cell whose left is 10, at level 2 with an indent of 16, gets its triangle at 10 + 2 + 32 =
    // 44. Vertically it is centred: a cell 19 high leaves 5 above it.
    const SInt16 left = SInt16(cellRect.left + 2 + GetNestingLevel(wide) * mLevelIndent);
    const SInt16 top = SInt16(cellRect.top + (cellRect.bottom - cellRect.top - kFlagSize) / 2);
    return Rect{top, left, SInt16(top + kFlagSize), SInt16(left + kFlagSize)};
}

void LTextHierTable::DrawDropFlag(const STableCell& cell, UInt32 wideRow) {
    const Rect r = CalcCellFlagRect(cell);
    if (r.right <= r.left || !IsCollapsable(wideRow))
        return;
    const RGBColor grey{0x5555, 0x5555, 0x5555};
    RGBForeColor(&grey);
    // Between OpenPoly and ClosePoly the lines are recorded instead of drawn; PaintPoly then fills
    // the shape, and KillPoly releases it.
    PolyHandle poly = OpenPoly();
    if (IsExpanded(wideRow)) {
        MoveTo(r.left, r.top + 2);
        LineTo(r.right, r.top + 2);
        LineTo(SInt16((r.left + r.right) / 2), r.bottom - 1);
        LineTo(r.left, r.top + 2);
    } else {
        MoveTo(r.left + 2, r.top);
        LineTo(r.right - 1, SInt16((r.top + r.bottom) / 2));
        LineTo(r.left + 2, r.bottom);
        LineTo(r.left + 2, r.top);
    }
    ClosePoly();
    PaintPoly(poly);
    KillPoly(poly);
}

void LTextHierTable::ClickSelf(const SMouseDownEvent& event) {
    STableCell cell;
    if (GetCellHitBy(event.whereLocal, cell)) {
        const Rect flag = CalcCellFlagRect(cell);
        const Point p = event.whereLocal;
        // Right and bottom edges are outside, so the empty rectangle of a cell without a triangle
        // contains no point. A hit returns before the base class sees the click.
        if (p.h >= flag.left && p.h < flag.right && p.v >= flag.top && p.v < flag.bottom) {
            const UInt32 wide = GetWideOpenIndex(cell.row);
            if (IsExpanded(wide))
                CollapseRow(wide);
            else
                ExpandRow(wide);
            return;
        }
    }
    LColumnView::ClickSelf(event);
}
