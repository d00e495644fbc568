/*
 * Shows macro names as rows and keeps a map from name to text, so a press on a row can start a
 * drag that carries both without asking the document. For a drop, ItemIsAcceptable and
 * ReceiveDragItem wrap the raw drag item in a Drag object and pass it this list, and the macro
 * form of Accept hands name and text to the acceptor. The list does not edit the document itself;
 * the acceptor set through SetViewer decides what a drop does.
 */
#include "windows/secondary/MacroListView.h"

#include "map/pane/SEvent.h"
#include "platform/ContextualMenu.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/Drag.h"
#include "windows/secondary/MacroAcceptor.h"
#include "windows/secondary/MacroDragTask.h"

MacroListView::MacroListView(const toolbox::PaneResource& r, LCommander* superCommander)
    : LTextColumn(r.paneID, r.frame, r.message, MessageT(r.ExtraNumber("double-click"))),
      LCommander(superCommander), LDragAndDrop(this) {
    SetDragFlavor(kMacroFlavor);
}

MacroListView::~MacroListView() = default;

void MacroListView::RegisterClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
                return std::make_unique<MacroListView>(r, commander);
            });
        return true;
    }();
    (void)registered;
}

std::string MacroListView::SelectedName() const {
    STableCell cell;
    return GetFirstSelectedCell(cell) ? GetRowText(cell.row) : std::string();
}

void MacroListView::Insert(const STableCell& cell, const std::string& name,
                           const std::string& text) {
    // The length counts the closing zero byte: a name of 5 bytes is passed as 6.
    InsertRows(1, cell.row, name.c_str(), UInt32(name.size() + 1), false);
    mTexts[name] = text;
}

std::string MacroListView::TextOf(const std::string& name) const {
    // A search leaves the map as it is for an unknown name, where indexing would add an empty
    // entry.
    const auto it = mTexts.find(name);
    return it == mTexts.end() ? std::string() : it->second;
}

void MacroListView::ClickCell(const STableCell& cell, const SMouseDownEvent& event) {
    if (GetClickCount() > 1) {
        LTextColumn::ClickCell(cell, event);
        return;
    }
    Rect row;
    // The tests run in order: the mouse is checked only where dragging is supported, and row is
    // filled before the drag is built with it.
    if (!toolbox::Display::Get().HasDragAndDrop() ||
        !ContextualMenu::CheckMouseMoved(SEvent(event)) || !GetLocalCellRect(cell, row) ||
        !FocusDraw())
        return;
    const std::string name = SelectedName();
    if (name.empty())
        return;
    MacroDragTask drag(event.macEvent, name, TextOf(name), row);
    drag.DoDrag();
}

bool MacroListView::ItemIsAcceptable(DragReference drag, ItemReference item) {
    return mAcceptDrags && Drag::Create(drag, item)->IsAcceptable(this);
}

void MacroListView::ReceiveDragItem(DragReference drag, DragAttributes attributes,
                                    ItemReference item, Rect& bounds) {
    Drag::Create(drag, item)->Accept(this, attributes, bounds);
}

bool MacroListView::IsAcceptable(MacroDrag*) { return true; }

bool MacroListView::Accept(MacroDrag* drag, DragAttributes, const Rect&) {
    if (drag != nullptr && mAcceptor != nullptr)
        mAcceptor->AddMacro(drag->GetName(), drag->GetValue());
    return true;
}

Point MacroListView::GetDragLocation(DragReference drag) const {
    // A null drag gives the zero point, which still goes through both conversions: global to port,
    // then port to local.
    Point where = drag ? drag->MouseLocation() : Point{};
    GlobalToPortPoint(where);
    PortToLocalPoint(where);
    return where;
}
