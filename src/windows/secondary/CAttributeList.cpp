/*
 * Draws the attribute rows, moves the selection by a row, and turns a dropped attribute into a new
 * definition. A drop adds no row here: it posts an action to the list's document, so the list must
 * have been given one through ForHypertext. Whether a row is a category is decided by its
 * attribute having children, for clicks and drawing alike.
 */
#include "windows/secondary/CAttributeList.h"

#include "actions/CreateAttributeAction.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "platform/PColor.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/UTextDrawing.h"
#include "views/Drag.h"

#include <memory>

CAttributeList::CAttributeList(const toolbox::PaneResource& resource, LCommander* superCommander)
    : AttributeColumnView(resource, superCommander) {}

CAttributeList::~CAttributeList() = default;

void CAttributeList::RegisterClass() {
    toolbox::PaneRegistry::Get().RegisterPane(
        class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
            return std::make_unique<CAttributeList>(r, commander);
        });
}

void CAttributeList::ScrollDown() { Step(1); }

void CAttributeList::ScrollUp() { Step(-1); }

void CAttributeList::Step(int rows) {
    STableCell cell;
    if (!GetFirstSelectedCell(cell))
        return;
    // Signed arithmetic lets a step up from row 1 give 0 and be refused, where an unsigned row
    // would wrap round to a huge number.
    const long next = long(cell.row) + rows;
    if (next < 1 || next > long(CountRows()))
        return;
    const STableCell to(UInt32(next), cell.col);
    ScrollCellIntoFrame(to);
    SelectCell(to);
    Refresh();
}

bool CAttributeList::IsAcceptable(AttributeDrag* drag) {
    const Attribute* attribute = drag->GetAttribute();
    // Has looks for this very attribute in the list's own document, so dragging a row onto its own
    // list is refused.
    return mHypertext != nullptr && attribute != nullptr &&
           !mHypertext->Attributes()->Has(attribute);
}

bool CAttributeList::Accept(AttributeDrag* drag, DragAttributes, const Rect&) {
    const Attribute* attribute = drag->GetAttribute();
    if (mHypertext == nullptr || attribute == nullptr)
        return false;
    // The default value travels as XML, made with this list's document; name, type and sequential
    // flag are read straight from the dragged attribute.
    mHypertext->PostAction(new CreateAttributeAction(
        mHypertext, attribute->GetName(), attribute->GetType(), attribute->IsSequential(),
        attribute->GetDefaultValueAsXML(mHypertext)));
    return true;
}

bool CAttributeList::ClickSelect(const STableCell& cell, const SMouseDownEvent& event) {
    const Attribute* attribute = GetAttribute(cell);
    // Returning false keeps the click from selecting a category row.
    if (attribute != nullptr && attribute->HasChildren())
        return false;
    return AttributeColumnView::ClickSelect(cell, event);
}

void CAttributeList::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
    TrackRowClick(cell, event);
}

void CAttributeList::DrawCell(const STableCell& cell, const Rect& rect) {
    const Attribute* attribute = GetAttribute(cell);
    // A cell without an attribute is left entirely alone, not even erased.
    if (attribute == nullptr)
        return;
    const bool category = attribute->HasChildren();
    EraseRow(cell, rect, PColor(category ? "hsv(0,0,80)" : "#FFFFFF").GetRGBColor());
    const Rect inset = NameRect(rect);
    if (!category && !attribute->IsEditable())
        TextFace(italic);
    UTextDrawing::DrawUTF8Line(attribute->GetName(), inset, teFlushLeft);
    // The face is set back for every row, so an italic name does not slant whatever is drawn next.
    TextFace(normal);
}
