#include "toolbox/framework/LColumnView.h"

#include "toolbox/framework/Events.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <limits>

LColumnView::LColumnView(PaneIDT paneID, Rect frame, UInt32 dataSize, MessageT selectionMessage,
                         MessageT doubleClickMessage)
    : LView(paneID, frame), mDataSize(dataSize),
      mColWidth(UInt16(std::max(0, frame.right - frame.left))), mSelectionMessage(selectionMessage),
      mDoubleClickMessage(doubleClickMessage) {
    ResizeImageTo(mColWidth, 0, false);
}

LColumnView::~LColumnView() = default;

void LColumnView::InsertRows(UInt32 count, UInt32 afterRow, const void* data, UInt32 dataSize,
                             bool refresh) {
    if (count == 0)
        return;
    std::string bytes(mDataSize, '\0');
    if (data != nullptr)
        bytes.replace(0, std::min(dataSize, mDataSize), static_cast<const char*>(data),
                      std::min(dataSize, mDataSize));
    const UInt32 at = std::min<UInt32>(afterRow, CountRows());
    const UInt16 height = mRows.empty() ? mNextRowHeight : mRows[at == 0 ? 0 : at - 1].height;
    mRows.insert(mRows.begin() + at, count, Row{bytes, height, false});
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

void LColumnView::GetTableSize(UInt32& rows, UInt32& cols) const {
    rows = CountRows();
    cols = 1;
}

bool LColumnView::IsValidCell(const STableCell& cell) const {
    return cell.col == 1 && cell.row >= 1 && cell.row <= CountRows();
}

bool LColumnView::SetCellData(const STableCell& cell, const void* data, UInt32 size) {
    if (!IsValidCell(cell))
        return false;
    std::string& bytes = mRows[cell.row - 1].data;
    bytes.assign(mDataSize, '\0');
    if (data != nullptr)
        bytes.replace(0, std::min(size, mDataSize), static_cast<const char*>(data),
                      std::min(size, mDataSize));
    return true;
}

bool LColumnView::GetCellData(const STableCell& cell, void* data, UInt32& size) const {
    if (!IsValidCell(cell)) {
        size = 0;
        return false;
    }
    const std::string& bytes = mRows[cell.row - 1].data;
    size = std::min<UInt32>(size, mDataSize);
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
    if (fromCol > 1 || toCol < 1 || width == mColWidth)
        return;
    mColWidth = width;
    ImageChanged();
    Refresh();
}

UInt16 LColumnView::GetColWidth(UInt32 col) const { return col == 1 ? mColWidth : 0; }

SInt32 LColumnView::RowTop(UInt32 row) const {
    SInt32 top = 0;
    for (UInt32 r = 1; r < row && r <= CountRows(); ++r)
        top += mRows[r - 1].height;
    return top;
}

bool LColumnView::GetLocalCellRect(const STableCell& cell, Rect& rect) const {
    rect = Rect{};
    if (!IsValidCell(cell))
        return false;
    const auto clamp = [](SInt32 v) {
        return SInt16(std::clamp<SInt32>(v, std::numeric_limits<SInt16>::min(),
                                         std::numeric_limits<SInt16>::max()));
    };
    const SInt32 top = RowTop(cell.row);
    rect = Rect{clamp(top), 0, clamp(top + mRows[cell.row - 1].height), SInt16(mColWidth)};
    return true;
}

bool LColumnView::GetCellHitBy(const Point& imagePoint, STableCell& cell) const {
    cell = STableCell{};
    if (imagePoint.h < 0 || imagePoint.h >= mColWidth || imagePoint.v < 0)
        return false;
    SInt32 top = 0;
    for (UInt32 row = 1; row <= CountRows(); ++row) {
        const SInt32 bottom = top + mRows[row - 1].height;
        if (imagePoint.v < bottom) {
            cell = STableCell(row, 1);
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
    return IsValidCell(cell) && mRows[cell.row - 1].selected;
}

void LColumnView::SetSelected(UInt32 row, bool on) {
    mRows[row - 1].selected = on;
    RefreshCell(STableCell(row, 1));
}

void LColumnView::SelectCell(const STableCell& cell) {
    if (!IsValidCell(cell) || CellIsSelected(cell))
        return;
    SetSelected(cell.row, true);
    SelectionChanged();
}

void LColumnView::UnselectCell(const STableCell& cell) {
    if (!CellIsSelected(cell))
        return;
    SetSelected(cell.row, false);
    SelectionChanged();
}

void LColumnView::UnselectAllCells(bool refresh) {
    bool changed = false;
    for (UInt32 row = 1; row <= CountRows(); ++row)
        if (mRows[row - 1].selected) {
            mRows[row - 1].selected = false;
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
    for (UInt32 row = cell.IsNull() ? 1 : cell.row + 1; row <= CountRows(); ++row)
        if (mRows[row - 1].selected) {
            cell = STableCell(row, 1);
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
    ResizeImageTo(mColWidth, RowTop(CountRows() + 1), false);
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
        if (bottom > frame.top)
            DrawCell(
                STableCell(row, 1),
                Rect{SInt16(top), 0, SInt16(std::min<SInt32>(bottom, 32767)), SInt16(mColWidth)});
        top = bottom;
    }
}

void LColumnView::ClickSelf(const SMouseDownEvent& event) {
    STableCell cell;
    if (!GetCellHitBy(event.whereLocal, cell))
        return;
    bool changed = !mRows[cell.row - 1].selected;
    for (UInt32 row = 1; row <= CountRows(); ++row)
        if (row != cell.row && mRows[row - 1].selected) {
            mRows[row - 1].selected = false;
            changed = true;
        }
    mRows[cell.row - 1].selected = true;
    if (changed) {
        Refresh();
        SelectionChanged();
    }
    ClickCell(cell, event);
}
