#include "toolbox/framework/LColumnView.h"

#include "toolbox/framework/Events.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <limits>

namespace {

SInt16 Clamp16(SInt32 v) {
    return SInt16(std::clamp<SInt32>(v, std::numeric_limits<SInt16>::min(),
                                     std::numeric_limits<SInt16>::max()));
}

} // namespace

LColumnView::LColumnView(PaneIDT paneID, Rect frame, UInt32 dataSize, MessageT selectionMessage,
                         MessageT doubleClickMessage)
    : LView(paneID, frame), mDataSize(dataSize),
      mDefaultColWidth(UInt16(std::max(0, frame.right - frame.left))),
      mSelectionMessage(selectionMessage), mDoubleClickMessage(doubleClickMessage) {
    mColWidths.push_back(mDefaultColWidth);
    ResizeImageTo(mDefaultColWidth, 0, false);
}

LColumnView::~LColumnView() = default;

std::string LColumnView::CellBytes(const void* data, UInt32 size) const {
    if (mDataSize == 0)
        return data ? std::string(static_cast<const char*>(data), size) : std::string();
    std::string bytes(mDataSize, '\0');
    if (data != nullptr)
        bytes.replace(0, std::min(size, mDataSize), static_cast<const char*>(data),
                      std::min(size, mDataSize));
    return bytes;
}

void LColumnView::InsertRows(UInt32 count, UInt32 afterRow, const void* data, UInt32 dataSize,
                             bool refresh) {
    if (count == 0)
        return;
    const std::string bytes = CellBytes(data, dataSize);
    const UInt32 at = std::min<UInt32>(afterRow, CountRows());
    const UInt16 height = mRows.empty() ? mNextRowHeight : mRows[at == 0 ? 0 : at - 1].height;
    const Row row{std::vector<std::string>(CountCols(), bytes),
                  std::vector<bool>(CountCols(), false), height};
    mRows.insert(mRows.begin() + at, count, row);
    ImageChanged();
    if (refresh)
        Refresh();
}

void LColumnView::RemoveRows(UInt32 count, UInt32 fromRow, bool refresh) {
    if (fromRow == 0 || fromRow > CountRows() || count == 0)
        return;
    const UInt32 last = std::min<UInt32>(CountRows(), fromRow - 1 + count);
    mRows.erase(mRows.begin() + (fromRow - 1), mRows.begin() + last);
    ImageChanged();
    if (refresh)
        Refresh();
}

void LColumnView::RemoveAllRows(bool refresh) {
    if (mRows.empty())
        return;
    mRows.clear();
    ImageChanged();
    ScrollImageTo(0, 0, false);
    if (refresh)
        Refresh();
}

void LColumnView::InsertCols(UInt32 count, UInt32 afterCol, const void* data, UInt32 dataSize,
                             bool refresh) {
    if (count == 0)
        return;
    const std::string bytes = CellBytes(data, dataSize);
    const UInt32 at = std::min<UInt32>(afterCol, CountCols());
    const UInt16 width = at == 0 ? mDefaultColWidth : mColWidths[at - 1];
    mColWidths.insert(mColWidths.begin() + at, count, width);
    for (Row& row : mRows) {
        row.data.insert(row.data.begin() + at, count, bytes);
        row.selected.insert(row.selected.begin() + at, count, false);
    }
    ImageChanged();
    if (refresh)
        Refresh();
}

void LColumnView::RemoveCols(UInt32 count, UInt32 fromCol, bool refresh) {
    if (fromCol == 0 || fromCol > CountCols() || count == 0)
        return;
    const UInt32 last = std::min<UInt32>(CountCols(), fromCol - 1 + count);
    mColWidths.erase(mColWidths.begin() + (fromCol - 1), mColWidths.begin() + last);
    for (Row& row : mRows) {
        row.data.erase(row.data.begin() + (fromCol - 1), row.data.begin() + last);
        row.selected.erase(row.selected.begin() + (fromCol - 1), row.selected.begin() + last);
    }
    ImageChanged();
    if (refresh)
        Refresh();
}

void LColumnView::RemoveAllCols(bool refresh) { RemoveCols(CountCols(), 1, refresh); }

void LColumnView::GetTableSize(UInt32& rows, UInt32& cols) const {
    rows = CountRows();
    cols = CountCols();
}

bool LColumnView::IsValidCell(const STableCell& cell) const {
    return cell.col >= 1 && cell.col <= CountCols() && cell.row >= 1 && cell.row <= CountRows();
}

bool LColumnView::SetCellData(const STableCell& cell, const void* data, UInt32 size) {
    if (!IsValidCell(cell))
        return false;
    mRows[cell.row - 1].data[cell.col - 1] = CellBytes(data, size);
    return true;
}

bool LColumnView::GetCellData(const STableCell& cell, void* data, UInt32& size) const {
    if (!IsValidCell(cell)) {
        size = 0;
        return false;
    }
    const std::string& bytes = mRows[cell.row - 1].data[cell.col - 1];
    size = data == nullptr ? UInt32(bytes.size()) : std::min<UInt32>(size, UInt32(bytes.size()));
    if (data != nullptr)
        std::copy_n(bytes.data(), size, static_cast<char*>(data));
    return true;
}

void LColumnView::SetRowHeight(UInt16 height, UInt32 fromRow, UInt32 toRow) {
    if (fromRow == 0)
        fromRow = 1;
    toRow = std::min(toRow, CountRows());
    for (UInt32 row = fromRow; row <= toRow; ++row)
        mRows[row - 1].height = height;
    if (toRow >= CountRows())
        mNextRowHeight = height;
    ImageChanged();
    Refresh();
}

UInt16 LColumnView::GetRowHeight(UInt32 row) const {
    if (row == 0 || row > CountRows())
        return 0;
    return mRows[row - 1].height;
}

void LColumnView::SetColWidth(UInt16 width, UInt32 fromCol, UInt32 toCol) {
    if (fromCol == 0)
        fromCol = 1;
    toCol = std::min(toCol, CountCols());
    bool changed = false;
    for (UInt32 col = fromCol; col <= toCol; ++col)
        if (mColWidths[col - 1] != width) {
            mColWidths[col - 1] = width;
            changed = true;
        }
    if (!changed)
        return;
    ImageChanged();
    Refresh();
}

UInt16 LColumnView::GetColWidth(UInt32 col) const {
    return col >= 1 && col <= CountCols() ? mColWidths[col - 1] : 0;
}

SInt32 LColumnView::RowTop(UInt32 row) const {
    SInt32 top = 0;
    for (UInt32 r = 1; r < row && r <= CountRows(); ++r)
        top += mRows[r - 1].height;
    return top;
}

SInt32 LColumnView::ColLeft(UInt32 col) const {
    SInt32 left = 0;
    for (UInt32 c = 1; c < col && c <= CountCols(); ++c)
        left += mColWidths[c - 1];
    return left;
}

bool LColumnView::GetLocalCellRect(const STableCell& cell, Rect& rect) const {
    rect = Rect{};
    if (!IsValidCell(cell))
        return false;
    const SInt32 top = RowTop(cell.row);
    const SInt32 left = ColLeft(cell.col);
    rect = Rect{Clamp16(top), Clamp16(left), Clamp16(top + mRows[cell.row - 1].height),
                Clamp16(left + mColWidths[cell.col - 1])};
    return true;
}

bool LColumnView::GetCellHitBy(const Point& imagePoint, STableCell& cell) const {
    cell = STableCell{};
    if (imagePoint.h < 0 || imagePoint.v < 0)
        return false;
    UInt32 col = 0;
    for (SInt32 left = 0, c = 1; c <= SInt32(CountCols()); ++c) {
        left += mColWidths[c - 1];
        if (imagePoint.h < left) {
            col = UInt32(c);
            break;
        }
    }
    if (col == 0)
        return false;
    SInt32 top = 0;
    for (UInt32 row = 1; row <= CountRows(); ++row) {
        const SInt32 bottom = top + mRows[row - 1].height;
        if (imagePoint.v < bottom) {
            cell = STableCell(row, col);
            return true;
        }
        top = bottom;
    }
    return false;
}

void LColumnView::ScrollCellIntoFrame(const STableCell& cell) {
    if (!IsValidCell(cell))
        return;
    const SInt32 top = RowTop(cell.row);
    const SInt32 bottom = top + mRows[cell.row - 1].height;
    SPoint32 scroll;
    GetScrollPosition(scroll);
    const Rect frame = GetFrame();
    const SInt32 height = frame.bottom - frame.top;
    if (top < scroll.v)
        ScrollPinnedImageTo(scroll.h, top, true);
    else if (bottom > scroll.v + height)
        ScrollPinnedImageTo(scroll.h, std::min(top, bottom - height), true);
}

bool LColumnView::CellIsSelected(const STableCell& cell) const {
    return IsValidCell(cell) && mRows[cell.row - 1].selected[cell.col - 1];
}

void LColumnView::SetSelected(const STableCell& cell, bool on) {
    mRows[cell.row - 1].selected[cell.col - 1] = on;
    RefreshCell(cell);
}

void LColumnView::SelectCell(const STableCell& cell) {
    if (!IsValidCell(cell) || CellIsSelected(cell))
        return;
    if (mSingleSelection)
        for (UInt32 row = 1; row <= CountRows(); ++row)
            for (UInt32 col = 1; col <= CountCols(); ++col)
                if (mRows[row - 1].selected[col - 1])
                    SetSelected(STableCell(row, col), false);
    SetSelected(cell, true);
    SelectionChanged();
}

void LColumnView::UnselectCell(const STableCell& cell) {
    if (!CellIsSelected(cell))
        return;
    SetSelected(cell, false);
    SelectionChanged();
}

void LColumnView::UnselectAllCells(bool refresh) {
    bool changed = false;
    for (Row& row : mRows)
        for (std::size_t col = 0; col < row.selected.size(); ++col)
            if (row.selected[col]) {
                row.selected[col] = false;
                changed = true;
            }
    if (!changed)
        return;
    if (refresh)
        Refresh();
    SelectionChanged();
}

bool LColumnView::GetFirstSelectedCell(STableCell& cell) const {
    cell = STableCell{};
    return GetNextSelectedCell(cell);
}

bool LColumnView::GetNextSelectedCell(STableCell& cell) const {
    UInt32 row = cell.IsNull() ? 1 : cell.row;
    UInt32 col = cell.IsNull() ? 1 : cell.col + 1;
    for (; row <= CountRows(); ++row, col = 1)
        for (; col <= CountCols(); ++col)
            if (mRows[row - 1].selected[col - 1]) {
                cell = STableCell(row, col);
                return true;
            }
    cell = STableCell{};
    return false;
}

void LColumnView::SelectionChanged() {
    if (mSelectionMessage != msg_Nothing)
        BroadcastMessage(mSelectionMessage, this);
}

void LColumnView::RefreshCell(const STableCell& cell) {
    Rect rect;
    if (!GetLocalCellRect(cell, rect) || !IsVisible())
        return;
    Refresh();
}

void LColumnView::ImageChanged() {
    ResizeImageTo(ColLeft(CountCols() + 1), RowTop(CountRows() + 1), false);
    ScrollPinnedImageBy(0, 0, false);
}

void LColumnView::DrawSelf() {
    Rect frame;
    CalcLocalFrameRect(frame);
    StClipRgnState clip(frame);
    ApplyForeAndBackColors();
    EraseRect(&frame);
    SInt32 top = 0;
    for (UInt32 row = 1; row <= CountRows() && top < frame.bottom; ++row) {
        const SInt32 bottom = top + mRows[row - 1].height;
        if (bottom > frame.top) {
            SInt32 left = 0;
            for (UInt32 col = 1; col <= CountCols() && left < frame.right; ++col) {
                const SInt32 right = left + mColWidths[col - 1];
                if (right > frame.left)
                    DrawCell(STableCell(row, col),
                             Rect{Clamp16(top), Clamp16(left), Clamp16(bottom), Clamp16(right)});
                left = right;
            }
        }
        top = bottom;
    }
}

bool LColumnView::ClickSelect(const STableCell& cell, const SMouseDownEvent&) {
    bool changed = !CellIsSelected(cell);
    for (UInt32 row = 1; row <= CountRows(); ++row)
        for (UInt32 col = 1; col <= CountCols(); ++col)
            if (STableCell(row, col) != cell && mRows[row - 1].selected[col - 1]) {
                mRows[row - 1].selected[col - 1] = false;
                changed = true;
            }
    mRows[cell.row - 1].selected[cell.col - 1] = true;
    if (changed) {
        Refresh();
        SelectionChanged();
    }
    return true;
}

void LColumnView::ClickSelf(const SMouseDownEvent& event) {
    STableCell cell;
    if (!GetCellHitBy(event.whereLocal, cell))
        return;
    if (ClickSelect(cell, event))
        ClickCell(cell, event);
}
