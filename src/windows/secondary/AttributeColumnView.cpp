/*
 * Keeps attribute pointers as the raw cell data of a table and turns clicks and drops on its rows
 * into messages and drags. Set writes a pointer and GetAttribute reads it back; Find, Select and
 * ChosenAttribute are built on that pair. Subclasses draw with EraseRow and NameRect, and pass
 * presses to TrackRowClick. The list does not own the attributes, so they must outlive their rows.
 */
#include "windows/secondary/AttributeColumnView.h"

#include "map/pane/SEvent.h"
#include "model/Attribute.h"
#include "platform/ContextualMenu.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/Drag.h"
#include "windows/secondary/AttributeDragTask.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A missing key or text that does not start with a number gives 0, which the constructor passes on
// as message or traits number 0.
long Setting(const toolbox::PaneResource& resource, const char* key) {
    const auto it = resource.extra.find(key);
    return it == resource.extra.end() ? 0 : std::strtol(it->second.c_str(), nullptr, 10);
}

} // namespace

AttributeColumnView::AttributeColumnView(const toolbox::PaneResource& resource,
                                         LCommander* superCommander)
    : LColumnView(resource.paneID, resource.frame, sizeof(Attribute*), resource.message,
                  MessageT(Setting(resource, "doubleclick"))),
      LCommander(superCommander), LDragAndDrop(this),
      mTextTraits(ResIDT(Setting(resource, "traits"))) {
    KeepSingleSelection(true);
    SetRowHeight(kRowHeight, 1, 0);
}

AttributeColumnView::~AttributeColumnView() = default;

void AttributeColumnView::Set(const STableCell& cell, Attribute* attribute) {
    if (attribute == nullptr)
        Throw_(err_AssertFailed);
    // What is stored is the pointer itself, hence the address of the parameter and the cell size
    // of sizeof(Attribute*) given to the base class.
    SetCellData(cell, &attribute, sizeof attribute);
}

void AttributeColumnView::Append(Attribute* attribute) {
    InsertRows(1, CountRows(), nullptr, 0, false);
    // CountRows is read again after the insertion: with 3 rows, the new one goes in after row 3
    // and is filled as row 4.
    Set(STableCell(CountRows(), 1), attribute);
}

Attribute* AttributeColumnView::GetAttribute(const STableCell& cell) const {
    Attribute* attribute = nullptr;
    UInt32 size = sizeof attribute;
    if (cell.row == 0 || !GetCellData(cell, &attribute, size) || size != sizeof attribute)
        return nullptr;
    return attribute;
}

// The cell is left untouched when nothing is found. A null attribute never matches, though empty
// cells also read as null.
bool AttributeColumnView::Find(STableCell& cell, const Attribute* attribute) const {
    for (UInt32 row = 1; row <= CountRows(); ++row)
        for (UInt32 col = 1; col <= CountCols(); ++col)
            if (attribute != nullptr && GetAttribute(STableCell(row, col)) == attribute) {
                cell = STableCell(row, col);
                return true;
            }
    return false;
}

Attribute* AttributeColumnView::ChosenAttribute() const {
    STableCell cell;
    return GetFirstSelectedCell(cell) ? GetAttribute(cell) : nullptr;
}

bool AttributeColumnView::Select(const Attribute* attribute) {
    STableCell cell;
    if (!Find(cell, attribute))
        return false;
    ScrollCellIntoFrame(cell);
    SelectCell(cell);
    return true;
}

bool AttributeColumnView::ItemIsAcceptable(DragReference drag, ItemReference item) {
    return mAcceptDrags && Drag::Create(drag, item)->IsAcceptable(this);
}

void AttributeColumnView::ReceiveDragItem(DragReference drag, DragAttributes attributes,
                                          ItemReference item, Rect& bounds) {
    Drag::Create(drag, item)->Accept(this, attributes, bounds);
}

bool AttributeColumnView::TrackRowClick(const STableCell& cell, const SMouseDownEvent& event) {
    // A double click answers false even after broadcasting, so callers must check the click count
    // before taking false for a plain press.
    if (GetClickCount() == 2) {
        if (const MessageT message = GetDoubleClickMessage(); message != msg_Nothing)
            BroadcastMessage(message, this);
        return false;
    }
    if (GetClickCount() != 1)
        return false;
    const Attribute* attribute = GetAttribute(cell);
    Rect rect;
    // The mouse is tracked last, once the row is known to have an attribute and a rectangle to
    // drag.
    if (attribute == nullptr || !GetLocalCellRect(cell, rect) ||
        !ContextualMenu::CheckMouseMoved(SEvent(event)))
        return false;
    // The drag task converts the rectangle from the current port's local coordinates, so this pane
    // must be focused before it is constructed.
    FocusDraw();
    AttributeDragTask drag(event.macEvent, attribute, rect);
    drag.DoDrag();
    return true;
}

void AttributeColumnView::EraseRow(const STableCell& cell, const Rect& rect,
                                   const RGBColor& background) const {
    const RGBColor selected{0xB4B4, 0xD5D5, 0xFFFF};
    // EraseRect fills with the port's background colour, which stays set afterwards.
    RGBBackColor(CellIsSelected(cell) ? &selected : &background);
    EraseRect(&rect);
}

Rect AttributeColumnView::NameRect(const Rect& rect) const {
    Rect inset = rect;
    // The clamps keep the rectangle from turning inside out: a row from 0 to 100 gives 4 to 96,
    // one from 0 to 6 gives 4 to 4.
    inset.left = SInt16(std::min<int>(inset.left + kTextInset, inset.right));
    inset.right = SInt16(std::max<int>(inset.right - kTextInset, inset.left));
    if (mTextTraits != 0)
        UTextTraits::SetPortTextTraits(mTextTraits);
    // Colour and face are set after the traits so that names come out black and plain whatever the
    // traits say.
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    TextFace(normal);
    return inset;
}
