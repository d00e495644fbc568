/*
 * Keeps the rows as UTF-8 strings in a vector and the selection as an index into it. The Mac Roman
 * forms convert and then use the UTF-8 ones, and changes to rows, selection or colour ask for a
 * redraw.
 */
#include "toolbox/framework/LTableView.h"

#include "toolbox/gfx/MacRomanText.h"

LTableView::LTableView(PaneIDT paneID, Rect frame, MessageT doubleClickMessage)
    : LPane(paneID, frame), mDoubleClickMessage(doubleClickMessage) {}

void LTableView::AddRow(const std::string& macRoman) {
    AddUTF8Row(toolbox::MacRomanToUTF8(macRoman));
}

void LTableView::AddUTF8Row(const std::string& text) {
    mRows.push_back(text);
    Refresh();
}

void LTableView::RemoveAllRows() {
    mRows.clear();
    SelectRow(kNoRow);
    Refresh();
}

std::string LTableView::GetRowText(SInt32 row) const {
    return toolbox::UTF8ToMacRoman(GetUTF8RowText(row));
}

std::string LTableView::GetUTF8RowText(SInt32 row) const {
    if (row < 0 || row >= CountRows())
        return std::string();
    return mRows[std::size_t(row)];
}

void LTableView::SelectRow(SInt32 row) {
    // Mapped to kNoRow before the comparison, so a bad row with nothing selected causes no redraw.
    if (row < 0 || row >= CountRows())
        row = kNoRow;
    if (row == mSelected)
        return;
    mSelected = row;
    Refresh();
}

void LTableView::DoubleClickRow(SInt32 row) {
    if (row < 0 || row >= CountRows())
        return;
    // Selected before the broadcast, so that a listener asking for the selected row gets the one
    // opened.
    SelectRow(row);
    if (mDoubleClickMessage != msg_Nothing)
        BroadcastMessage(mDoubleClickMessage, this);
}

void LTableView::SetEraseColor(const RGBColor& colour) {
    mEraseColor = colour;
    Refresh();
}
