/*
 * Keeps a list pane, the document's selection and the typed text in step with one another. Set
 * gathers the listed notes into a sorted vector and gives it to the pane, so that a row number
 * serves as a position in that vector for SortedAt and MoveSelection, while Find walks the vector
 * itself. A choice made in the list arrives through ListenToMessage and becomes the document's
 * selection; a change in the document arrives through IsUpdateNeeded, which adjusts one row or
 * asks for a refill. The mReentry count keeps these two directions from answering each other.
 */
#include "windows/secondary/LocateView.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/NodeList.h"
#include "model/AttributeValueComparator.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/UReanimator.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "views/CommandPolicy.h"
#include "windows/secondary/SecondaryWindow.h"

#include <algorithm>
#include <memory>

namespace {

// Bits tested in IsUpdateNeeded. A name or structure change refills the list and outweighs a
// selection change: 0x11 refills, while 0x10 alone touches at most one row.
constexpr unsigned long kNameChanged = 0x01;
constexpr unsigned long kSelectionChanged = 0x10;
constexpr unsigned long kStructureChanged = 0x40;

constexpr CommandT cmd_Duplicate = 1048;
constexpr CommandT cmd_Explode = 1077;

// Marks the window's own changes to its list while it lives.
class StReentry {
public:
    // A count rather than a true/false flag lets guards nest: an inner one ending takes it from 2
    // to 1, and the list's reports stay ignored until the outermost ends.
    explicit StReentry(SInt32& flag) : mFlag(flag) { ++mFlag; }
    ~StReentry() { --mFlag; }
    StReentry(const StReentry&) = delete;
    StReentry& operator=(const StReentry&) = delete;

private:
    SInt32& mFlag;
};

} // namespace

LocateView::LocateView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, "Locate", r.bounds, superCommander),
      mSorted(std::make_shared<NodeVector>()) {
    mViewKind = kViewKind;
    // The idle task drives the typeahead.
    StartIdling();
}

LocateView::~LocateView() { StopIdling(); }

void LocateView::RegisterClass() {
    // The static makes the class registrations happen once however often this is called; the
    // window maker below is registered on each call.
    static const bool registered = [] {
        RegisterWindowClass<LocateView>();
        NodeList::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateLocateView(hypertext, note,
                                                       static_cast<LCommander*>(document));
                           });
}

LocateView* LocateView::CreateLocateView(Hypertext* hypertext, Node* note, LCommander* commander) {
    auto* view = MakeSecondaryWindow<LocateView>(kWindowID, commander);
    // The document is bound before the view goes to a note, because DoGoTo fills the list through
    // Set, which does nothing without a document.
    view->ForHypertext(hypertext);
    UReanimator::LinkListenerToBroadcasters(view, view);
    if (hypertext)
        view->SetPreferences(hypertext->GetPreferences());
    // Every note is listed whichever note the window is on.
    view->GoTo(note ? note : (hypertext ? hypertext->Root() : nullptr), 0, false);
    view->Show();
    return view;
}

void LocateView::FinishCreateSelf() {
    // A missing list, or a pane of another class under that ID, stops creation here. The caption
    // may be missing; Tell then shows nothing.
    mList = ThrowIfNil_(dynamic_cast<NodeList*>(FindPaneByID(kNodeList)));
    if (!mList->HasListener(this))
        mList->AddListener(this);
    mList->SetViewer(this);
    mList->KeepSingleSelection(true);
    mCaption = FindPaneByID(kCaption);
}

std::string LocateView::WindowTitle() const { return "Locate"; }

// The list.

void LocateView::Set() {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || !mList)
        return;
    // Refilling and reselecting can make the list report a new selection. The guard lasts to the
    // end of the method, so such reports leave the document's selection alone.
    StReentry reentry(mReentry);
    Node* remembered = GetSelectedCell();
    auto sorted = std::make_shared<NodeVector>();
    for (Node* note : hypertext->GetAllNodes())
        if (IsListed(note))
            sorted->push_back(note);
    // Names that differ only in case compare equal, and the stable sort keeps them in the order
    // GetAllNodes gave, so they don't trade places from one refill to the next.
    std::stable_sort(sorted->GetList().begin(), sorted->GetList().end(),
                     NodeNameComparatorNoCase());
    // The vector is replaced before the pane is filled from it, so rows and vector agree: row n is
    // the element at n - 1.
    mSorted = std::move(sorted);
    ++mFills;
    mList->Set(*mSorted);
    if (remembered)
        mList->Select(remembered);
    mList->Refresh();
}

bool LocateView::IsListed(const Node* note) const {
    Hypertext* hypertext = GetHypertext();
    // Deleted notes the document keeps for undoing are not notes to find.
    return note && hypertext && note != hypertext->Root() && !note->IsAlias() && !note->IsHidden();
}

Node* LocateView::SortedAt(UInt32 row) const {
    Hypertext* hypertext = GetHypertext();
    // Row 0 must be turned away before the subtraction below, which would wrap in unsigned
    // arithmetic. With three notes, rows 1 to 3 give elements 0 to 2, and rows 0 and 4 give none.
    if (row < 1 || row > UInt32(mSorted->size()) || !hypertext)
        return nullptr;
    // A note the document let go of since the list was made is no longer there to take.
    Node* note = mSorted->GetList()[row - 1];
    return hypertext->HasNode(note) ? note : nullptr;
}

Node* LocateView::ChosenNode() const { return mList ? mList->ChosenNode() : nullptr; }

void LocateView::SelectNode(Node* note) {
    if (!note || !mList)
        return;
    // The document's selection changes first, outside the guard; only the matching change to the
    // list is guarded, so its report doesn't select the note a second time.
    note->Select(false);
    StReentry reentry(mReentry);
    mList->Select(note);
}

void LocateView::Find(const std::string& text) {
    Hypertext* hypertext = GetHypertext();
    if (text.empty() || !hypertext)
        return;
    Node* before = nullptr;
    // Relies on the vector's order to stop early. With Ash, Birch and Cedar, "bi" matches Birch;
    // "bz" passes Ash and Birch, stops at Cedar and takes Birch; "aa" stops at Ash with nothing
    // before it and takes Ash.
    for (Node* note : mSorted->GetList()) {
        // The vector can still hold a note the document has dropped since the last fill, so this
        // test must come before its name is read.
        if (!hypertext->HasNode(note))
            continue;
        std::string name = note->Name();
        // Cutting the name to the typed length turns the comparison into a test of its beginning.
        // A shorter name is compared whole.
        if (name.size() > text.size())
            name.resize(text.size());
        // This must be the comparator Set sorts with, or the first name found to be greater would
        // not mark the end of the search.
        const int order = NodeNameComparatorNoCase::Compare(name, text);
        if (order == 0) {
            SelectNode(note);
            return;
        }
        if (order > 0) {
            SelectNode(before ? before : note);
            return;
        }
        before = note;
    }
}

void LocateView::MoveSelection(int count) {
    const int rows = mList ? int(mList->CountRows()) : 0;
    if (rows == 0)
        return;
    STableCell cell;
    // No selection counts as row 0, so a step of 1 goes to row 1, and so does a step of -1 after
    // clamping. In five rows, 10 on from row 2 ends at row 5.
    const int from = mList->GetFirstSelectedCell(cell) ? int(cell.row) : 0;
    const UInt32 row = UInt32(std::clamp(from + count, 1, rows));
    {
        // The block ends the guard once the list has changed. The document's selection is then set
        // directly, and stays as it was if the row's note is gone.
        StReentry reentry(mReentry);
        mList->UnselectAllCells(false);
        mList->SelectCell(STableCell(row, 1));
        mList->ScrollCellIntoFrame(STableCell(row, 1));
    }
    if (Node* note = SortedAt(row))
        note->Select(false);
}

void LocateView::DeleteChosenNode() {
    Node* chosen = ChosenNode();
    if (!CanEdit() || !chosen)
        return;
    // The move comes before the deletion, while the chosen row still has a place to count from. On
    // row 1 it stays put, so above equals chosen and nothing is chosen afterwards.
    MoveSelection(-1);
    Node* above = ChosenNode();
    AttemptToDelete(chosen);
    // The deletion ran since above was read, so the document is asked whether it still holds that
    // note.
    if (above && above != chosen && GetHypertext()->HasNode(above))
        SelectNode(above);
}

void LocateView::HandleBackspace() { DeleteChosenNode(); }

void LocateView::Locate() { OpenTextWindow(GetHypertext(), ChosenNode()); }

// Typing.

void LocateView::Tell(const std::string& text) {
    if (mCaption)
        SetUTF8StaticText(kCaption, text);
}

void LocateView::ShowTypeahead() { Tell(TypeaheadString()); }

void LocateView::DoTypeahead() { Find(TypeaheadString()); }

bool LocateView::HandleKeyPress(const EventRecord& event) {
    // Command-key combinations go straight to the commander and bypass the view's own key
    // handling.
    if (event.modifiers & cmdKey)
        return LCommander::HandleKeyPress(event);
    switch (UInt16(event.message & charCodeMask)) {
    case kReturnCharCode:
    case kEnterCharCode:
        Locate();
        return true;
    case kHomeCharCode:
    case kEndCharCode:
    case kPageUpCharCode:
    case kPageDownCharCode:
    case kUpArrowCharCode:
    case kDownArrowCharCode:
        // The list moves its own selection, and the document then follows it. These keys count as
        // handled even when the list does nothing with them.
        if (mList && mList->HandleKeyPress(event))
            if (Node* note = ChosenNode())
                note->Select(false);
        return true;
    default:
        return HypertextView::HandleKeyPress(event);
    }
}

// Change notification.

void LocateView::DoGoTo(Node*, long) {
    Set();
    SetWindowTitle();
}

// More than a query: a plain selection change is applied to the note's row here and answered with
// false, which spares a refill. A true answer asks for the refill that Update does.
bool LocateView::IsUpdateNeeded(const Node* note, unsigned long flags) {
    if (!note || (flags & (kStructureChanged | kNameChanged)))
        return true;
    if (!(flags & kSelectionChanged))
        return false;
    StReentry reentry(mReentry);
    STableCell cell;
    // A note missing from the list wants it rebuilt only when it belongs there: selecting or
    // leaving the root, an alias or a deleted note changes nothing listed.
    if (!mList || !mList->Find(cell, note))
        return IsListed(note);
    if (note->IsSelected())
        mList->SelectCell(cell);
    else
        mList->UnselectCell(cell);
    return false;
}

void LocateView::Update(const Node* note) {
    Set();
    HypertextView::Update(note);
}

void LocateView::DoRedraw(const Node* note) {
    Set();
    HypertextView::DoRedraw(note);
}

// Messages and commands.

void LocateView::ListenToMessage(MessageT message, void* param) {
    switch (message) {
    case kOpen:
        Locate();
        return;
    case kNodeChosen:
        // A nonzero count means the window itself changed the list, so there is no choice to pass
        // on.
        if (mReentry == 0) {
            // Selecting the note can bring a change notice back to this window, and the guard
            // keeps any list report that follows from starting another round.
            StReentry reentry(mReentry);
            if (Node* note = ChosenNode())
                note->Select(false);
        }
        return;
    case kTrashed:
        if (auto* note = static_cast<Node*>(param))
            AttemptToDelete(note);
        return;
    default:
        HypertextView::ListenToMessage(message, param);
    }
}

Node* LocateView::CommandNote() const { return GetSelectedCell(); }

// Cut and Clear need a note that may be deleted, Copy works in a document that can't be edited,
// and Paste needs no selected note.
void LocateView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                   std::string& name) {
    Node* note = CommandNote();
    const bool editable = GetHypertext() && CanEdit();
    switch (command) {
    case cmd_Cut:
    case cmd_Clear:
        enabled = editable && note && note->CanBeDeleted();
        return;
    case cmd_Copy:
        enabled = note != nullptr;
        return;
    case cmd_Paste:
        enabled = editable;
        return;
    case cmd_Duplicate:
        enabled = editable && note;
        return;
    case cmd_Explode:
        enabled = editable && note && note->HasText();
        return;
    default:
        HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
}

// The commands named here return true even when no note is selected, so they don't pass on to the
// base class.
bool LocateView::ObeyCommand(CommandT command, void* param) {
    Node* note = CommandNote();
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
    case cmd_Duplicate:
        if (note)
            Duplicate(note);
        return true;
    case cmd_Explode:
        if (note && CanEdit())
            GetCommands()->Explode(note);
        return true;
    default:
        return HypertextView::ObeyCommand(command, param);
    }
}

// Links and the wheel.

bool LocateView::TrackingLink(Point global, const LinkRecord& record) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || hypertext->IsFablegrove() || !mList)
        return false;
    // The hit test needs the list's own coordinates, reached in two steps: global to port, then
    // port to local.
    Point local = global;
    mList->GlobalToPortPoint(local);
    mList->PortToLocalPoint(local);
    STableCell cell;
    Node* candidate = mList->GetCellHitBy(local, cell) ? SortedAt(cell.row) : nullptr;
    // Called with null as well, when the pointer is over no listed note.
    SelectWhileTracking(candidate);
    // A note can't be linked to itself. The cast lets the two pointers be compared as the same
    // type.
    if (!candidate || static_cast<const Linked*>(candidate) == record.mSource)
        return false;
    return candidate->CanLink();
}

void LocateView::MakeLink(Point global, LinkRecord& record) {
    if (mList)
        mList->MakeLink(global, record);
}

void LocateView::TrackLinkTool() {
    if (mList)
        mList->TrackLinkTool();
}

void LocateView::MouseWheel(int delta) {
    // The sign is turned round for the list: a delta of 3 scrolls it by -3.
    if (mList)
        mList->ScrollPinnedImageBy(0, -delta, true);
}

namespace {
// Registers the view during static initialisation, so no explicit call is needed.
[[maybe_unused]] const bool sRegistered = (LocateView::RegisterClass(), true);
} // namespace
