/*
 * Connects the shared attribute list to a viewer, which decides about drops and receives them. A
 * dragged row is looked up by Dragged in the viewer's own document, both when the drop is judged
 * and when it is made. Presses go first to the inherited drag tracking, and a single press that
 * did not become a drag goes on to DoMenu. The viewer is not owned and may be null, in which case
 * drops are refused.
 */
#include "windows/secondary/AttributeList.h"

#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "platform/ContextualMenu.h"
#include "platform/SMenu.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/gfx/UTextDrawing.h"
#include "views/Drag.h"
#include "views/HypertextView.h"

#include <memory>

AttributeList::AttributeList(const toolbox::PaneResource& resource, LCommander* superCommander)
    : AttributeColumnView(resource, superCommander) {}

AttributeList::~AttributeList() = default;

void AttributeList::RegisterClass() {
    toolbox::PaneRegistry::Get().RegisterPane(
        class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
            return std::make_unique<AttributeList>(r, commander);
        });
}

Attribute* AttributeList::Dragged(AttributeTableDrag* drag) const {
    Hypertext* hypertext = mViewer ? mViewer->GetHypertext() : nullptr;
    if (hypertext == nullptr)
        return nullptr;
    Props* props = hypertext->Attributes();
    Attribute* attribute = props->GetAttribute(drag->Get());
    // The null attribute stands for a name the document does not have and is turned into a null
    // pointer for the callers.
    return attribute == props->NullAttribute() ? nullptr : attribute;
}

bool AttributeList::IsAcceptable(AttributeTableDrag* drag) {
    Attribute* attribute = Dragged(drag);
    // Dragged answers null when there is no viewer, so mViewer is set whenever it is used here.
    return attribute != nullptr && mViewer->CanReceiveAttribute(this, attribute);
}

bool AttributeList::Accept(AttributeTableDrag* drag, DragAttributes, const Rect& bounds) {
    if (Attribute* attribute = Dragged(drag))
        mViewer->ReceiveDraggedAttribute(this, attribute, Point{bounds.top, bounds.left});
    // Answers true even when the attribute was not found and nothing was handed over.
    return true;
}

void AttributeList::DrawNode(const Attribute* attribute, const Rect& rect) const {
    UTextDrawing::DrawUTF8Line(attribute->GetName(), NameRect(rect), teFlushLeft);
}

void AttributeList::DrawCell(const STableCell& cell, const Rect& rect) {
    const Attribute* attribute = GetAttribute(cell);
    if (attribute == nullptr)
        return;
    // The background goes first, as it would cover the name.
    EraseRow(cell, rect, RGBColor{0xFFFF, 0xFFFF, 0xFFFF});
    DrawNode(attribute, rect);
}

// DoMenu deletes what this returns, so an override must hand over a menu of its own making.
SMenu* AttributeList::BuildMenu() { return nullptr; }

void AttributeList::DoMenu(Point where, unsigned char) {
    const std::unique_ptr<SMenu> menu(BuildMenu());
    if (menu == nullptr)
        return;
    ContextualMenu popup(menu.get());
    const long command = popup.ChosenCommand(popup.Track(where, GetTextTraits(), true));
    if (command != 0)
        ObeyCommand(CommandT(command), nullptr);
}

void AttributeList::BeTarget() {
    mTargeted = true;
    Refresh();
}

void AttributeList::DontBeTarget() {
    mTargeted = false;
    Refresh();
}

void AttributeList::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
    // The count check keeps double clicks, for which TrackRowClick also answers false, from
    // opening the menu.
    if (!TrackRowClick(cell, event) && GetClickCount() == 1)
        DoMenu(event.whereLocal, 0);
}
