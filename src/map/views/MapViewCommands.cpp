// The map window's commands and their menu states, and the editing operations behind them:
// selecting all, moving a note among its siblings, expanding, making notes in place, links
// dragged from the link tool and the font panel.

#include "map/views/MapView.h"

#include "actions/BundleAttributeAction.h"
#include "actions/NodeCreateAction.h"
#include "actions/NodeMoveAction.h"
#include "document/BorderMenu.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/BadgeMenu.h"
#include "map/pane/MapPane.h"
#include "model/LinkRecord.h"
#include "model/MapInterior.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/Clipboard.h"
#include "platform/SMenu.h"
#include "platform/SPoint.h"
#include "platform/SPortPoint.h"
#include "text/FontPanelData.h"
#include "text/FontWindow.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/CommandPolicy.h"
#include "views/Linkable.h"
#include "views/MapPolicy.h"
#include "views/NoteCommands.h"
#include "windows/secondary/FillMenu.h"

#include <cmath>

namespace {

using namespace NoteCommands;

constexpr OSType kTextFlavor = FourCC("TEXT");

// Claims the mark whether or not it is on, so an item that is off reports a mark of 0 and shows
// none.
void Tick(bool on, bool& usesMark, UInt16& mark) {
    usesMark = true;
    mark = on ? kCheck : 0;
}

} // namespace

// Commands are tried in a fixed order: the font window, then synthetic commands, which carry a
// menu and an item number, then the plain ones in the switch. A command named here returns true
// even when there was nothing to act on, such as Explode with no selected note, so it is not
// offered further along.
bool MapView::ObeyCommand(CommandT command, void* param) {
    if (FontWindow::ObeyCommand(command, param))
        return true;
    Hypertext* hypertext = GetHypertext();
    ResIDT menu = 0;
    SInt16 item = 0;
    // Without a document a synthetic command is not taken apart here. It falls through to the
    // switch, whose default hands it to HypertextView.
    if (hypertext && IsSyntheticCommand(command, menu, item)) {
        if (BadgeMenu::IsBadgeMenu(menu)) {
            BadgeMenu* badges = BadgeMenu::GetBadgeMenu();
            // The menu must be given its notes first, because Do takes the item number alone.
            badges->For(GetSelectedCells());
            badges->Do(item);
            return true;
        }
        if (BorderMenu::IsBorderMenuID(menu)) {
            // An empty selection posts no action, so nothing is added for the user to undo, but
            // the command still counts as obeyed.
            const NodeVector selected = GetSelectedCells();
            if (!selected.empty())
                PostAction(
                    new BundleBorderColorAction(selected, BorderMenu::ChosenColorName(item)));
            return true;
        }
        if (FillMenu::IsFillMenu(menu)) {
            FillMenu(FillMenu::GetFillMenu(), GetSelectedCells()).Do(item);
            return true;
        }
        return HypertextView::ObeyCommand(command, param);
    }
    Node* note = hypertext ? GetSelectedCell() : nullptr;
    switch (command) {
    case cmd_Cut:
        Cut();
        return true;
    case cmd_Copy:
        Copy();
        return true;
    case cmd_Paste:
        Paste();
        return true;
    case cmd_Clear:
        AttemptToDelete();
        return true;
    case cmd_SelectAll:
        SelectAll();
        return true;
    case cmd_Bold:
        DoBold();
        return true;
    case cmd_Duplicate:
        Duplicate();
        return true;
    case cmd_Explode:
        if (note)
            GetCommands()->Explode(note);
        return true;
    case cmd_CopyMapImage:
        CopyMapImage();
        return true;
    case cmd_MoveEarlier:
    case cmd_MoveLater:
    case cmd_MoveFirst:
    case cmd_MoveLast:
        MoveSelectedNote(command);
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
    case cmd_EditTitle:
        if (mPane)
            mPane->EditInPlace();
        return true;
    case cmd_Strike:
        DoStrike();
        return true;
    default:
        return HypertextView::ObeyCommand(command, param);
    }
}

// Follows the order of ObeyCommand, so that a command's menu state comes from the same place that
// will carry it out.
void MapView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                std::string& name) {
    usesMark = false;
    if (FontWindow::FindCommandStatus(command, enabled, usesMark, mark, name))
        return;
    Hypertext* hypertext = GetHypertext();
    SelectionPolicy* selection = hypertext ? Selection() : nullptr;
    Node* note = selection ? selection->GetSelectedCell() : nullptr;
    const bool selected = selection && selection->SelectionCount() > 0;
    ResIDT menu = 0;
    SInt16 item = 0;
    if (IsSyntheticCommand(command, menu, item)) {
        if (hypertext && BadgeMenu::IsBadgeMenu(menu)) {
            enabled = note || selected;
            return;
        }
        if (hypertext && FillMenu::IsFillMenu(menu)) {
            enabled = note || selected;
            return;
        }
        if (hypertext && BorderMenu::IsBorderMenuID(menu)) {
            enabled = note || selected;
            // An item is ticked only when the selection yields a color and it is the one this item
            // stands for. With nothing selected the string is empty and no item is ticked.
            const std::string shared =
                selected ? selection->GetSelectedCells().ColorOf("BorderColor") : std::string();
            Tick(!shared.empty() && shared == BorderMenu::ChosenColorName(item), usesMark, mark);
            return;
        }
        HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
    // Below this point the document is there, so the selection has been fetched and the cases use
    // it unchecked. The selected note may still be null.
    if (!hypertext) {
        HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
    const bool editable = CanEdit();
    // Kept as a lambda so that the selected notes are gone through only for Cut and Clear, not for
    // each command whose state is asked.
    const auto deletable = [&] {
        return editable && selection->GetSelectedCells().AllCanBeDeleted();
    };
    switch (command) {
    case cmd_Cut:
    case cmd_Clear:
        enabled = deletable();
        return;
    case cmd_Copy:
        enabled = selected;
        return;
    case cmd_Paste: {
        // The clipboard must hold either the document's own flavor or plain text. The test after
        // it can only take the permission away: with text on the clipboard and a selected note
        // that refuses drops, Paste is off. With no note selected, only the right to edit counts.
        Clipboard clipboard;
        enabled = clipboard.HasFlavor(hypertext->ScrapFlavor()) || clipboard.HasFlavor(kTextFlavor);
        if ((note && !note->AcceptsDrop(nullptr)) || !editable)
            enabled = false;
        return;
    }
    case cmd_SelectAll:
    case cmd_BorderItem:
    case cmd_BadgeItem:
    case cmd_FillItem:
        enabled = true;
        return;
    case cmd_Bold:
        enabled = selected;
        Tick(SelectionIsBold(), usesMark, mark);
        return;
    case cmd_Duplicate:
        enabled = editable && selected;
        return;
    case cmd_Explode:
        enabled = editable && note && note->HasText();
        return;
    case cmd_CopyMapImage:
        enabled = false;
        return;
    case cmd_MoveEarlier:
    case cmd_MoveLater:
    case cmd_MoveFirst:
    case cmd_MoveLast:
        enabled = CanMoveSelectedNote(command);
        return;
    case cmd_Expand:
    case cmd_Collapse:
    case cmd_ExpandAll:
        enabled = CanExpand();
        return;
    case cmd_ExpandView: {
        // There is a wider view to go to only while the viewed note has something above it, so the
        // root is ruled out.
        const Node* viewed = GetParentNode();
        enabled = viewed && !viewed->IsRoot();
        return;
    }
    case cmd_Hoist:
        if (note)
            enabled = CanHoist(note);
        return;
    case cmd_Unhoist:
        enabled = CanUnhoist();
        return;
    case cmd_EditTitle:
        // Offered only while no name is being edited, so that editing cannot be started a second
        // time over itself.
        if (note && InPlaceEditing(note) && mPane && !mPane->EditingName())
            enabled = true;
        return;
    case cmd_Strike:
        enabled = selected;
        Tick(SelectionIsStrike(), usesMark, mark);
        return;
    default:
        HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
}

void MapView::AddMenus() {
    HypertextView::AddMenus();
    // Each menu is taken out before it is put in, so calling this while the menus are already up
    // does not leave two of them. UpdateMenus comes last, when all are in place.
    BadgeMenu::Remove();
    BadgeMenu::Install();
    BorderMenu::Remove();
    BorderMenu::Install();
    FillMenu::Remove();
    FillMenu::Install();
    UpdateMenus();
}

// Selecting and expanding.

void MapView::SelectAll() {
    if (mPane && GetHypertext())
        mPane->SelectAllBelow(GetParentNode());
}

bool MapView::CanExpand() const { return mPane && mPane->CanExpandAny(GetSelectedCells()); }

// The flags reach the pane unchanged: ObeyCommand passes true and false for Expand, false and
// false for Collapse, and true and true for ExpandAll.
void MapView::ExpandNodes(bool expand, bool all) {
    if (mPane)
        mPane->ExpandEach(GetSelectedCells(), expand, all);
}

// Moving a note among its siblings.

bool MapView::CanMoveSelectedNote(CommandT command) const {
    // A note needs a father to have siblings at all, and one on the side it is to move toward. Of
    // A, B, C with C selected, Earlier and First are possible, Later and Last are not.
    const Node* note = GetHypertext() ? GetSelectedCell() : nullptr;
    if (!note || !note->Father())
        return false;
    if (command == cmd_MoveEarlier || command == cmd_MoveFirst)
        return note->ElderBrother() != nullptr;
    return note->Brother() != nullptr;
}

// Works out `after`, the sibling the note is to follow, where null means the first place. Of A, B,
// C, D with C selected, Earlier gives A and so A, C, B, D; Later and Last both give D; First gives
// null.
void MapView::MoveSelectedNote(CommandT command) {
    // More than a repeat of the menu state: CanMoveSelectedNote guarantees the father and the
    // neighbor that are used unchecked below.
    if (!CanEdit() || !CanMoveSelectedNote(command))
        return;
    Node* note = GetSelectedCell();
    Node* parent = note->Father();
    Node* after = nullptr;
    if (!note->IsAdornment()) {
        switch (command) {
        case cmd_MoveEarlier:
            // The elder brother is known to exist, but his own elder brother may be null. That is
            // the right answer when the note is second, as it then becomes first.
            after = note->ElderBrother()->ElderBrother();
            break;
        case cmd_MoveLater:
            after = note->Brother();
            break;
        case cmd_MoveFirst:
            after = nullptr;
            break;
        default:
            after = parent->YoungestSon();
            break;
        }
    } else {
        // Adornments move among the adornments, over the other notes.
        Node* mark = nullptr;
        // Here `mark` is the adornment to pass. Say the siblings are P, n, Q, with P and Q
        // adornments and Q selected: Earlier finds P as the mark, and Q is to follow P's elder
        // brother, here null, so Q goes ahead of P.
        switch (command) {
        case cmd_MoveEarlier:
            mark = PreviousAdornment(note->ElderBrother());
            after = mark ? mark->ElderBrother() : nullptr;
            break;
        case cmd_MoveLater:
            // Going down, the note lands directly behind the adornment it passes, so `mark` and
            // `after` are the same note.
            mark = after = NextAdornment(note->Brother());
            break;
        case cmd_MoveFirst:
            mark = NextAdornment(parent->Son());
            after = mark ? mark->ElderBrother() : nullptr;
            break;
        default:
            mark = after = PreviousAdornment(parent->YoungestSon());
            break;
        }
        // No adornment on the way, or the note is already where it would go.
        if (!mark || mark == note || after == note)
            return;
    }
    // The parent is the note's present father, so the move changes only its place among its
    // siblings.
    PostAction(new NodeMoveAction(note, parent, after));
}

// Notes made in place.

void MapView::EditNewNote(bool givePrototype) {
    // Takes the selected note to be the new one, so callers must see that it is selected by now.
    // CreateChildFor selects it itself; the callers that post a NodeCreateAction count on the
    // selection being made by then.
    Node* made = GetSelectedCell();
    if (!made || !mPane)
        return;
    mPane->ScrollTo(made, true);
    if (givePrototype)
        if (auto* larch = dynamic_cast<Larch*>(GetHypertext()))
            made->SetPrototype(larch->GetDefaultPrototype(), true);
    // Scrolling and the prototype come first because either can change where the title lies or how
    // large it is. The name's editor is opened on the rectangle brought up to date here.
    mPane->UpdateTitleRect(made);
    mPane->EditName(made, 0, "Name");
}

void MapView::CreateNode(Node* container, double x, double y) {
    if (!CanEdit() || !container || !container->AcceptsDrop(nullptr))
        return;
    // Asks HypertextView's rule by name, not the view's own override as CreateSiblingFor and
    // CreateChildFor do. Past this test that rule is known to hold, which is why EditNewNote is
    // told not to give a prototype.
    if (!HypertextView::InPlaceEditing(container)) {
        HypertextView::CreateNode(container, x, y);
        return;
    }
    PostAction(new NodeCreateAction(std::string(), container, x, y, this));
    EditNewNote(false);
}

void MapView::CreateSiblingFor(Node* note) { CreateSiblingFor(note, std::string()); }

void MapView::CreateSiblingFor(Node* note, const std::string& name) {
    // The new note goes under the father, so it is the father that must accept it. A null note, or
    // one without a father, ends here.
    Node* parent = note ? note->Father() : nullptr;
    if (!CanEdit() || !parent || !parent->AcceptsDrop(nullptr))
        return;
    if (!InPlaceEditing(parent)) {
        HypertextView::CreateSiblingFor(note, name);
        return;
    }
    PostAction(new NodeCreateAction(name, parent, note, this));
    // A window that edits in place by a rule of its own gives the note the default prototype.
    EditNewNote(!HypertextView::InPlaceEditing(parent));
}

void MapView::CreateChildFor(Node* note) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || !note || !CanEdit() || !note->AcceptsDrop(nullptr))
        return;
    // Remembered before anything is made: the new note is placed after it, and a result equal to
    // it is taken below to mean that no note was made.
    Node* last = note->YoungestSon();
    if (!InPlaceEditing(note)) {
        HypertextView::CreateChildFor(note);
        return;
    }
    double x = 0, y = 0;
    note->CalculateMapPosition(note, last, nullptr, x, y);
    Node* made = nullptr;
    {
        // Made directly, not as an action.
        StChanges batch(hypertext);
        made = hypertext->MakeNode(std::string(), note, last, x, y);
        // The place was asked of the container: the new note's own size decides its room.
        if (made && made != last)
            MapInterior(note).Settle(made);
    }
    // Opened before the new child is selected and scrolled to, so that it is not hidden inside a
    // closed container.
    GetMapPolicy()->ExpandNode(note, true);
    if (!made || made == last)
        return;
    // No action was posted to do the selecting, and EditNewNote works on the selected note.
    made->Select();
    EditNewNote(!HypertextView::InPlaceEditing(note));
}

// Links.

Node* MapView::NodeForToolAction() const {
    // A note can be selected without being shown in this window; the link tool works only from one
    // that is.
    Node* note = GetHypertext() ? GetSelectedCell() : nullptr;
    return note && IsInView(note) ? note : nullptr;
}

void MapView::TrackLinkTool() {
    Node* note = NodeForToolAction();
    if (!note || !mPane)
        return;
    long start = -1, length = 0;
    AnchorForToolAction(start, length);
    Point from;
    if (!mPane->Locate(note, from))
        return;
    // The record names the source note, which TrackingLink compares with the note under the
    // pointer.
    LinkRecord record(note, start, length, Rect{-1, -1, -1, -1});
    Linkable::Track(from, record);
}

// Answers whether the note under the pointer can take the link. The source itself, a note that
// cannot link and empty space all give false.
bool MapView::TrackingLink(Point global, const LinkRecord& record) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || hypertext->IsFablegrove() || !mPane)
        return false;
    Node* note = nullptr;
    {
        // FocusDraw changes the current drawing port, so the port is saved here and put back when
        // the block ends, before the selection changes.
        StGrafPortSaver saver;
        mPane->FocusDraw();
        const SPoint local = mPane->PortToLocalPoint(mPane->GlobalToPortPoint(SPoint(global)));
        note = mPane->NodeAt(SLocalPoint(mPane, local));
    }
    // Called even when the link would be refused, and with null over empty space, so the highlight
    // can follow the pointer.
    SelectWhileTracking(note);
    return note && note != record.SourceNode() && note->CanLink();
}

void MapView::MakeLink(Point global, LinkRecord& record) {
    if (!mPane)
        return;
    Rect frame;
    mPane->CalcPortFrameRect(frame);
    // A copy, because this form of GlobalToPortPoint converts in place and the pane's MakeLink
    // still needs the global point.
    Point port = global;
    mPane->GlobalToPortPoint(port);
    if (PtInRect(port, &frame))
        mPane->MakeLink(global, record);
}

// The font panel.

int MapView::FontSizeFactor(int size, int textSize) {
    // The size as a percentage of the map's text size, rounded to the nearest whole: 18 over 12
    // gives 150, 10 over 12 gives 83. A text size of 0 would divide by zero, so it gives 100.
    if (textSize == 0)
        return 100;
    return int(std::lround(size * 100.0 / textSize));
}

void MapView::FontPanelSelection(const FontPanelData& data) {
    if (!GetHypertext())
        return;
    const NodeVector selected = GetSelectedCells();
    if (selected.empty())
        return;
    // Notes are given a size relative to the map's text size, not the point size chosen in the
    // panel.
    const int factor = FontSizeFactor(data.size, GetMapPolicy()->GetTextSize());
    const std::string font = data.FontName();
    {
        StChanges batch(GetHypertext());
        for (Node* n : selected) {
            if (!n)
                continue;
            n->Set("NameFont", font);
            if (mPane)
                mPane->FontSizeFactor(n, factor);
            // Tests the bold bit alone: bold with italic, 1 + 2, sets it true, and italic by
            // itself sets it false. A panel style without bold thus takes bold away from notes
            // that had it.
            n->SetBoolean("NameBold", (data.style & bold) != 0);
        }
    }
    Refresh();
}
