/*
 * Stores each row's text with its terminating zero as the data of the cell in column 1, and reads
 * it back for searching and drawing. Rows count from 1, which leaves 0 free to mean not found.
 */
#include "toolbox/framework/LTextColumn.h"

#include "toolbox/framework/Events.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/UTextDrawing.h"

#include <algorithm>
#include <cstring>

namespace {

const RGBColor kSelectedBack{0xC000, 0xD800, 0xFFFF};
const RGBColor kBack{0xFFFF, 0xFFFF, 0xFFFF};
const RGBColor kText{0, 0, 0};

} // namespace

LTextColumn::LTextColumn(PaneIDT paneID, Rect frame, MessageT selectionMessage,
                         MessageT doubleClickMessage)
    : LColumnView(paneID, frame, 0, selectionMessage, doubleClickMessage) {
    KeepSingleSelection(true);
}

LTextColumn::~LTextColumn() = default;

bool LTextColumn::SetRowText(UInt32 row, const std::string& text) {
    // The terminating zero travels with the text, as the cells' readers expect it.
    return SetCellData(STableCell(row, 1), text.c_str(), UInt32(text.size() + 1));
}

std::string LTextColumn::GetRowText(UInt32 row) const {
    UInt32 size = 0;
    const STableCell cell(row, 1);
    // The first call, with no buffer, fetches the size; the second copies the bytes.
    if (!GetCellData(cell, nullptr, size) || size == 0)
        return {};
    std::string bytes(size, '\0');
    GetCellData(cell, bytes.data(), size);
    // Cuts the text at its first zero: "abc" is stored as 4 bytes and comes back with length 3.
    bytes.resize(std::strlen(bytes.c_str()));
    return bytes;
}

UInt32 LTextColumn::FindRow(const std::string& text) const {
    for (UInt32 row = 1; row <= CountRows(); ++row)
        if (GetRowText(row) == text)
            return row;
    return 0;
}

void LTextColumn::DrawCell(const STableCell& cell, const Rect& rect) {
    const bool selected = CellIsSelected(cell);
    // Set before EraseRect, which fills with the current background colour.
    RGBBackColor(selected ? &kSelectedBack : &kBack);
    EraseRect(&rect);
    const std::string text = GetRowText(cell.row);
    if (text.empty())
        return;
    Rect box = rect;
    // The indent stops at the right edge: a cell from 10 to 12 gives a left of 12, not 14, so the
    // box is never inverted.
    box.left = SInt16(std::min<int>(box.left + kTextIndent, box.right));
    RGBForeColor(&kText);
    UTextDrawing::DrawUTF8Line(text, box, teFlushLeft);
}

void LTextColumn::ClickCell(const STableCell&, const SMouseDownEvent&) {
    // Testing for exactly 2 keeps a third quick click from broadcasting again.
    if (GetClickCount() == 2 && GetDoubleClickMessage() != msg_Nothing)
        BroadcastMessage(GetDoubleClickMessage(), this);
}
