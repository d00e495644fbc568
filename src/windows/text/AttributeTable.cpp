/*
 * Keeps a tree of attributes in a two-column table and paints it cell by cell. Set stores an
 * attribute pointer and its value text in a wide row. Drawing and clicks arrive with open-row
 * cells, which GetWideOpenIndex must turn into wide rows before any data is read. The viewer's
 * note decides between black and grey. Clicks start a drag or go out as messages to the listeners.
 */
#include "windows/text/AttributeTable.h"

#include "map/pane/SEvent.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "platform/ContextualMenu.h"
#include "platform/PColor.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/UTextDrawing.h"
#include "views/HypertextView.h"
#include "windows/secondary/AttributeDragTask.h"

#include <algorithm>
#include <cstring>

AttributeTable::AttributeTable(PaneIDT paneID, Rect frame) : LTextHierTable(paneID, frame, 0) {
    SetDefaultColWidth(kColumnWidth);
    RemoveAllCols(false);
    // The default width is set before this call, so both columns are made with it.
    InsertCols(2, 0, nullptr, 0, false);
    SetRowHeight(kRowHeight, 1, 0);
    KeepSingleSelection(true);
}

AttributeTable::AttributeTable(const toolbox::PaneResource& resource)
    : AttributeTable(resource.paneID, resource.frame) {
    // Without an "indent" entry the inherited level indent stays; text that is not a number gives
    // 0, since atoi does.
    const auto indent = resource.extra.find("indent");
    if (indent != resource.extra.end())
        SetLevelIndent(SInt16(std::atoi(indent->second.c_str())));
}

AttributeTable::~AttributeTable() = default;

void AttributeTable::RegisterClass() {
    toolbox::PaneRegistry::Get().RegisterPane(class_ID,
                                              [](const toolbox::PaneResource& r, LCommander*) {
                                                  return std::make_unique<AttributeTable>(r);
                                              });
}

// Rows count from 1, and the check comes before the cast because a negative row would turn into a
// huge unsigned one. Column 1 holds the bytes of the pointer, not the attribute, so the attribute
// must outlive its row. A null attribute still stores its value text.
void AttributeTable::Set(int row, const Attribute* attribute, const std::string& value) {
    if (row <= 0)
        return;
    SetWideCellData(UInt32(row), 1, &attribute, sizeof attribute);
    if (attribute && attribute->HasChildren())
        SetWideCellData(UInt32(row), 2, nullptr, 0);
    else
        SetWideCellData(UInt32(row), 2, value.data(), UInt32(value.size()));
}

const Attribute* AttributeTable::RowAttribute(UInt32 wideRow) const {
    const Attribute* attribute = nullptr;
    UInt32 size = sizeof attribute;
    // The size check rejects an empty cell or one holding something other than a pointer.
    if (!GetWideCellData(wideRow, 1, &attribute, size) || size != sizeof attribute)
        return nullptr;
    return attribute;
}

const Attribute* AttributeTable::GetAttribute(unsigned long row) const {
    return mViewer ? RowAttribute(UInt32(row)) : nullptr;
}

std::string AttributeTable::GetString(const STableCell& wideCell) const {
    if (wideCell.col == 1) {
        const Attribute* attribute = RowAttribute(wideCell.row);
        return attribute ? attribute->GetName() : std::string();
    }
    UInt32 size = 0;
    // The first call passes no buffer and only asks for the size; the second fills the string,
    // which is then cut to the size reported.
    if (!GetWideCellData(wideCell.row, wideCell.col, nullptr, size) || size == 0)
        return {};
    std::string text(size, '\0');
    GetWideCellData(wideCell.row, wideCell.col, text.data(), size);
    text.resize(size);
    return text;
}

void AttributeTable::MouseWheel(long delta) { ScrollPinnedImageBy(0, -delta, true); }

Rect AttributeTable::CalcCellFlagRect(const STableCell& cell) const {
    Rect cellRect;
    const UInt32 wide = GetWideOpenIndex(cell.row);
    // An empty rectangle means no triangle: only column 1 of a row with children has one. With a
    // level indent of 10, a row at level 2 has its triangle 2 + 2 * 10 = 22 pixels from the cell's
    // left edge.
    if (cell.col != 1 || !HasChildren(wide) || !GetLocalCellRect(cell, cellRect))
        return Rect{};
    // The triangle sits in the indent before the row's text.
    const SInt16 left = SInt16(cellRect.left + 2 + GetNestingLevel(wide) * GetLevelIndent());
    const SInt16 top = SInt16(cellRect.top + (cellRect.bottom - cellRect.top - kFlagSize) / 2);
    return Rect{top, left, SInt16(top + kFlagSize), SInt16(left + kFlagSize)};
}

void AttributeTable::SelectionChanged() {
    // The hilite overrides do nothing and DrawCell paints the selected background, so a new
    // selection shows only after a redraw.
    Refresh();
    LTextHierTable::SelectionChanged();
}

void AttributeTable::Broadcast(long message) {
    // Zero stands for no message, the state of both message fields until they are set.
    if (message != 0)
        BroadcastMessage(MessageT(message), this);
}

// A double click sends only its own message, and a third click does nothing. A single click sends
// its message after the drag, if there was one. Without a viewer GetAttribute gives null, so
// nothing can be dragged.
void AttributeTable::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
    const UInt16 clicks = GetClickCount();
    if (clicks == 2) {
        Broadcast(mDoubleClickMsg);
        return;
    }
    if (clicks != 1)
        return;
    const SEvent press(event);
    const Attribute* attribute = GetAttribute(GetWideOpenIndex(cell.row));
    Rect rect;
    if (attribute && GetLocalCellRect(cell, rect) && ContextualMenu::CheckMouseMoved(press)) {
        FocusDraw();
        AttributeDragTask drag(event.macEvent, attribute, rect);
        drag.DoDrag();
    }
    Broadcast(mClickMsg);
}

void AttributeTable::DrawCell(const STableCell& cell, const Rect& rect) {
    const UInt32 wide = GetWideOpenIndex(cell.row);
    int indent = 0;
    if (cell.col == 1) {
        DrawDropFlag(cell, wide);
        indent = mFirstIndent + int(GetNestingLevel(wide)) * GetLevelIndent();
    }
    const std::string text = GetString(STableCell(wide, cell.col));

    UTextTraits::SetPortTextTraits(HasChildren(wide) ? mParentTraits : mLeafTraits);
    const Attribute* attribute = GetAttribute(wide);
    // Italic marks rows whose attribute cannot be edited, and rows without one.
    TextFace(!attribute || !attribute->IsEditable() ? italic : normal);

    const Node* note = mViewer ? mViewer->GetParentNode() : nullptr;
    const bool own = note && attribute && note->HasImmediate(attribute);
    const RGBColor fore =
        own ? RGBColor{0, 0, 0} : RGBColor{kInheritedGrey, kInheritedGrey, kInheritedGrey};
    const RGBColor back =
        CellIsSelected(cell) ? PColor::Gray(2).GetRGBColor() : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};

    Rect frame;
    CalcLocalFrameRect(frame);
    Rect clipped;
    SectRect(&frame, &rect, &clipped);
    // The clip lasts to the end of the function, so the text and grid lines also stay within the
    // table's frame.
    StClipRgnState clip(clipped);

    Rect box = rect;
    // Erasing starts after the indent, leaving alone the strip where the triangle was just drawn.
    // The clamp keeps a column narrower than the indent from giving an inverted box.
    box.left = SInt16(std::min<int>(box.left + indent, box.right));
    RGBBackColor(&back);
    EraseRect(&box);
    if (!text.empty()) {
        Rect textBox = box;
        textBox.left = SInt16(std::min<int>(textBox.left + indent + 4, textBox.right));
        textBox.bottom = SInt16(textBox.bottom - 4);
        RGBForeColor(&fore);
        UTextDrawing::DrawUTF8Line(text, textBox, teFlushLeft);
    }

    const RGBColor grid{kGridGrey, kGridGrey, kGridGrey};
    RGBForeColor(&grid);
    if (cell.col == 1) {
        MoveTo(SInt16(clipped.right - 1), clipped.top);
        LineTo(SInt16(clipped.right - 1), SInt16(clipped.bottom - 1));
    }
    // Both sides count open rows here, so the closing line falls under the last visible row even
    // when categories are collapsed.
    if (cell.row == CountRows()) {
        MoveTo(clipped.left, SInt16(clipped.bottom - 1));
        LineTo(SInt16(clipped.right - 1), SInt16(clipped.bottom - 1));
    }
    // The face belongs to the port, so italic would otherwise carry over into later drawing.
    TextFace(normal);
}
