// The explorer's commands, keys, messages, wheel, links and the switching of the keys
// between the map on the left and the text on the right.

#include "windows/text/Explorer.h"

#include "actions/NodeMoveAction.h"
#include "actions/UnhoistAction.h"
#include "document/StyleMenu.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "map/pane/CMapPane.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/SPoint.h"
#include "platform/SPortPoint.h"
#include "text/FgvWTextView.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/CommandPolicy.h"
#include "views/FontMenu.h"
#include "views/Linkable.h"
#include "views/NoteCommands.h"
#include "windows/text/AttributeListTable.h"

namespace {

using namespace NoteCommands;

constexpr short kSpace = 0x20;

} // namespace

// Which side has the keys

bool Explorer::MapIsActive() const {
    // True only while the map pane itself is the target; with the keys in the text, the table or
    // another window it is false. Commands, keys and the wheel all branch on it, and after a true
    // answer they use mMapPane without testing it.
    return mMapPane && LCommander::GetTarget() == static_cast<LCommander*>(mMapPane);
}

void Explorer::SelectTextPane() {
    if (FgvWTextView* pane = GetFgvWTextView())
        LCommander::SwitchTarget(pane);
}

void Explorer::SelectMapPane() {
    if (mMapPane)
        LCommander::SwitchTarget(mMapPane);
}

// The keys go round from the map to the text, from the text to the key attributes table and from
// there back to the map. A table that is hidden, or has no cell to select, is passed over.
void Explorer::DoSwitchPanes() {
    FgvWTextView* pane = GetFgvWTextView();
    if (MapIsActive()) {
        SelectTextPane();
        return;
    }
    AttributeListTable* table = GetKeyAttributesTable();
    if (pane && pane->LCommander::IsTarget() && table && table->IsVisible()) {
        table->SelectFirstCell();
        STableCell first;
        // An empty table yields no cell, and the keys then go on to the map.
        if (table->GetFirstSelectedCell(first)) {
            LCommander::SwitchTarget(table);
            return;
        }
    }
    SelectMapPane();
}

void Explorer::CancelEditRequest() {
    if (mMapPane)
        mMapPane->CancelEditRequest();
}

void Explorer::AddMenus() {
    // As the note window's, but the keys stay where they are.
    if (Node* note = MyPlace(); note && !GetSelectedCell())
        DoSelect(note, false);
    HypertextView::AddMenus();
    // The style menu belongs to the text, so it is left out while the map has the keys.
    // ListenToMessage puts it in and takes it out as the keys move between the sides.
    if (CanEdit()) {
        FontMenu::Install();
        if (!MapIsActive())
            StyleMenu::Install();
    }
}

void Explorer::RemoveMenus() { LarchTextSpace::RemoveMenus(); }

// Keys

bool Explorer::HandleKeyPress(const EventRecord& event) { return ProcessKeyPress(event); }

bool Explorer::ProcessKeyPress(const EventRecord& event) {
    StChanges batch(GetHypertext());
    // The low byte of the message is the character and the next one the key code: 0x3120 gives
    // 0x20, the space.
    const auto key = short(event.message & charCodeMask);
    if (MapIsActive()) {
        // On the map, a space moves the keys to the text. It counts as handled, so it isn't also
        // typed there.
        if (key == kSpace) {
            CancelEditRequest();
            SelectTextPane();
            return true;
        }
        // Goes to HypertextView directly, so that a key meant for the map doesn't reach the text's
        // handling.
        return HypertextView::HandleKeyPress(event);
    }
    // The table gets the first chance at a tab. If it declines, the text handles the key like any
    // other.
    if (key == kTabCharCode)
        if (AttributeListTable* table = GetKeyAttributesTable())
            if (table->HandleKeyPress(event))
                return true;
    return TextSpace::HandleKeyPress(event);
}

// The wheel

void Explorer::MouseWheel(int delta) {
    // A delta of 2 scrolls the map by -6 vertically. Pinned scrolling stops at the edges of the
    // image.
    if (MapIsActive())
        mMapPane->ScrollPinnedImageBy(0, -3L * delta, true);
    else
        TextSpace::MouseWheel(delta);
}

void Explorer::MouseWheelShift(int delta) {
    // With shift the wheel moves the map sideways, in steps of 10 and with the sign kept: a delta
    // of 2 gives 20. While the text side has the keys, nothing happens.
    if (MapIsActive())
        mMapPane->ScrollPinnedImageBy(10L * delta, 0, true);
}

void Explorer::MouseWheelHorizontal(int delta) {
    // The text has no sideways scrolling here, so it gets the movement as an ordinary wheel turn
    // with the sign reversed.
    if (MapIsActive())
        mMapPane->ScrollPinnedImageBy(-3L * delta, 0, true);
    else
        TextSpace::MouseWheel(-delta);
}

void Explorer::MouseWheelHorizontalShift(int delta) {
    if (MapIsActive())
        mMapPane->ScrollPinnedImageBy(0, 10L * delta, true);
}

// Notes on the left

void Explorer::Paste() {
    // The second argument is the note to paste after. With nothing selected, the paste goes under
    // the parent the map shows. The root has no father to paste into, so it becomes the parent
    // itself.
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || !CanEdit())
        return;
    Node* selected = GetSelectedCell();
    if (!selected)
        hypertext->DoPaste(GetParentNode(), nullptr);
    else if (selected->IsRoot())
        hypertext->DoPaste(selected, nullptr);
    else
        hypertext->DoPaste(selected->Father(), selected);
}

void Explorer::SelectAll() {
    if (mMapPane && GetHypertext())
        mMapPane->SelectAllBelow(GetParentNode());
}

bool Explorer::CanExpand() const { return mMapPane && mMapPane->CanExpandAny(GetSelectedCells()); }

void Explorer::ExpandNodes(bool expand, bool all) {
    if (mMapPane)
        mMapPane->ExpandEach(GetSelectedCells(), expand, all);
}

// The action's last argument is the brother the note is to follow. Among A, B, C and D, moving C
// earlier puts it after A, and moving B later puts it after C; both give A, C, B, D. Moving B
// earlier passes null, as nothing comes before A. The first note can't go earlier nor the last
// later, and the root, having no father, doesn't move.
void Explorer::MoveSelected(bool earlier) {
    Node* note = GetSelectedCell();
    Node* parent = note ? note->Father() : nullptr;
    if (!parent)
        return;
    if (earlier) {
        Node* elder = note->ElderBrother();
        if (elder)
            PostAction(new NodeMoveAction(note, parent, elder->ElderBrother()));
    } else if (Node* younger = note->Brother()) {
        PostAction(new NodeMoveAction(note, parent, younger));
    }
}

bool Explorer::CanUnhoist() const {
    const Node* parent = GetParentNode();
    return parent && !parent->IsRoot();
}

void Explorer::DoHoist(Node* note) {
    if (!note)
        return;
    // Hoists to the note's father, so the note stays in sight among its brothers. The note is
    // selected after the layout has placed it.
    HypertextView::DoHoist(note->Father());
    if (mMapPane)
        mMapPane->Layout(false);
    note->Select();
}

void Explorer::DoUnhoist() {
    HypertextView::DoUnhoist();
    if (mMapPane)
        mMapPane->Layout(false);
}

// The button follows the parent, so a method that changes the parent calls this afterwards, as
// DoGoTo and GoUpButton do.
void Explorer::EnableUpButton() {
    if (!mUpButton)
        return;
    const Node* parent = GetParentNode();
    if (!parent || parent->IsRoot())
        mUpButton->Disable();
    else
        mUpButton->Enable();
}

// With B inside A and A at the top level, the first press goes from B to A. The next finds the
// root as father. DoGoTo never makes the root current, so only the parent and the layout change,
// and A stays the current note.
void Explorer::GoUpButton() {
    Node* parent = mCurrent ? mCurrent->Father() : nullptr;
    if (!parent)
        return;
    if (!parent->IsRoot()) {
        DoGoTo(parent, 0);
        return;
    }
    HypertextView::SetParent(parent);
    if (mMapPane)
        mMapPane->Layout(false);
    EnableUpButton();
}

Node* Explorer::NodeForToolAction() const {
    if (!MapIsActive())
        return mCurrent;
    Node* selected = GetSelectedCell();
    // A note that is selected but not in view on the map isn't offered to the tool.
    return selected && mMapPane->IsInView(selected) ? selected : nullptr;
}

// Commands

bool Explorer::ObeyCommand(CommandT command, void* param) {
    // The cases below act on whole notes. While the text side has the keys, the same commands
    // belong to the text and are handled by the base class.
    if (!MapIsActive())
        return LarchTextSpace::ObeyCommand(command, param);
    Hypertext* hypertext = GetHypertext();
    Node* note = hypertext ? GetSelectedCell() : nullptr;
    switch (command) {
    case cmd_Duplicate:
        Duplicate();
        return true;
    case cmd_Paste:
        Paste();
        return true;
    case cmd_Copy:
        Copy();
        return true;
    case cmd_Clear:
        if (hypertext)
            hypertext->AttemptToDelete();
        return true;
    case cmd_Cut:
        Cut();
        return true;
    case cmd_SelectAll:
        SelectAll();
        return true;
    case cmd_Bold:
        DoBold();
        return true;
    case cmd_Expand:
        ExpandNodes(true, false);
        return true;
    case cmd_Collapse:
        ExpandNodes(false, false);
        return true;
    case cmd_ExpandAll:
        ExpandNodes(true, true);
        return true;
    case cmd_MoveEarlier:
        MoveSelected(true);
        return true;
    case cmd_MoveLater:
        MoveSelected(false);
        return true;
    case cmd_Explode:
        // Returns true even with no note selected, so the command ends here and isn't offered to
        // another handler.
        if (note)
            GetCommands()->Explode(note);
        return true;
    case cmd_Unhoist:
        PostAction(new UnhoistAction(this));
        return true;
    default:
        // Passes over LarchTextSpace, which serves the commands when the text side has the keys.
        return HypertextView::ObeyCommand(command, param);
    }
}

void Explorer::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                 std::string& name) {
    // Copying the map image is answered below whichever side has the keys; the other commands
    // follow the active side, as in ObeyCommand.
    if (!MapIsActive() && command != cmd_CopyMapImage) {
        LarchTextSpace::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
    usesMark = false;
    const NodeVector selected = GetSelectedCells();
    Node* note = GetSelectedCell();
    const bool editable = CanEdit();
    switch (command) {
    case cmd_Explode:
        enabled = editable && note && note->HasText();
        return;
    case cmd_Cut:
    case cmd_Clear:
        enabled = editable && selected.AllCanBeDeleted();
        return;
    case cmd_Copy:
        enabled = !selected.empty();
        return;
    case cmd_Paste:
        enabled = editable;
        return;
    case cmd_SelectAll:
        enabled = true;
        return;
    case cmd_Duplicate:
        enabled = editable && !selected.empty();
        return;
    case cmd_Bold:
        enabled = !selected.empty();
        // Bold is the one command answered here that carries a mark; usesMark was cleared above
        // for the rest. A mark of 0 removes a check set earlier.
        usesMark = true;
        mark = SelectionIsBold() ? kCheck : 0;
        return;
    case cmd_Expand:
    case cmd_Collapse:
        enabled = CanExpand();
        return;
    case cmd_MoveEarlier:
        // Matches MoveSelected, which does nothing for a first note here or for a last one below.
        enabled = note && note->ElderBrother();
        return;
    case cmd_MoveLater:
        enabled = note && note->Brother();
        return;
    case cmd_Hoist:
    case cmd_Unhoist:
    case cmd_CopyMapImage:
        enabled = false;
        return;
    case cmd_ExpandView: {
        const Node* parent = GetParentNode();
        enabled = parent && !parent->IsRoot();
        return;
    }
    default:
        HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
}

// Messages

void Explorer::ListenToMessage(MessageT message, void* param) {
    switch (message) {
    case CMapPane::kBecameTarget:
        if (CanEdit())
            StyleMenu::Remove();
        return;
    case CMapPane::kStoppedBeingTarget:
        if (CanEdit())
            StyleMenu::Install();
        return;
    case kScaleButtonID:
        if (mMapPane && param) {
            mMapPane->SetScale(*static_cast<const SInt32*>(param), true);
            // The button shows the setting read back from the pane, not the number that was asked
            // for.
            ShowChoice(mScaleButton, mMapPane->GetScaleSetting());
        }
        return;
    case kUpButtonID:
        GoUpButton();
        return;
    case kViewKindID:
        // A message without a value counts as item 1, which ChooseMode treats as the outline.
        ChooseMode(param ? int(*static_cast<const SInt32*>(param)) : 1);
        return;
    case kSplitterID:
        if (param)
            SetPaneSplit(*static_cast<const SInt32*>(param));
        return;
    case MapPane::kTrashMessage:
        if (param)
            if (Hypertext* hypertext = GetHypertext())
                hypertext->AttemptToDelete(static_cast<Node*>(param));
        return;
    case MapPane::kOpenTextMessage:
        // The note's text is already beside the map.
        return;
    default:
        LarchTextSpace::ListenToMessage(message, param);
    }
}

// Links

bool Explorer::TrackingLink(Point where, const LinkRecord& record) {
    // Returns whether a link may end here, and marks the note under the pointer either way. On the
    // map any note but the current one will do. Over the text, the link must come from another
    // note than the current one.
    bool takes = false;
    Node* under = nullptr;
    Rect frame;
    // A copy, because the conversion changes the point in place and the global one is needed again
    // below.
    Point port = where;
    if (mMapPane) {
        mMapPane->CalcPortFrameRect(frame);
        mMapPane->GlobalToPortPoint(port);
    }
    if (mMapPane && PtInRect(port, &frame)) {
        // FocusDraw changes the drawing port; the saver puts the old one back at the end of the
        // block.
        StGrafPortSaver saver;
        mMapPane->FocusDraw();
        // The point goes from global to port to the pane's local coordinates, in which NodeAt
        // finds the note.
        const SPoint local = mMapPane->PortToLocalPoint(mMapPane->GlobalToPortPoint(SPoint(where)));
        under = mMapPane->NodeAt(SLocalPoint(mMapPane, local));
        takes = under && under != mCurrent;
    } else if (FgvWTextView* pane = GetFgvWTextView()) {
        pane->CalcPortFrameRect(frame);
        Point inText = where;
        pane->GlobalToPortPoint(inText);
        if (PtInRect(inText, &frame)) {
            takes = record.SourceNode() != mCurrent;
            under = mCurrent;
        }
    }
    // Called on each path, with null when the pointer is over neither side, so that the note
    // marked last doesn't stay marked.
    SelectWhileTracking(under);
    return takes;
}

void Explorer::TrackLinkTool() {
    Node* note = MapIsActive() ? GetSelectedCell() : nullptr;
    Point from;
    // Locate supplies the point the drag starts from. If it fails, or the map isn't active, the
    // link starts from the text side.
    if (note && mMapPane->Locate(note, from)) {
        LinkRecord record(note, -1, 0, Rect{-1, -1, -1, -1});
        Linkable::Track(from, record);
        return;
    }
    LarchTextSpace::TrackLinkTool();
}

void Explorer::MakeLink(Point where, LinkRecord& record) {
    if (mMapPane) {
        Rect frame;
        mMapPane->CalcPortFrameRect(frame);
        Point port = where;
        mMapPane->GlobalToPortPoint(port);
        // The test uses the converted copy, while the pane is given the global point. A drop
        // outside the map goes to the text side.
        if (PtInRect(port, &frame)) {
            mMapPane->MakeLink(where, record);
            return;
        }
    }
    TextSpace::MakeLink(where, record);
}
