/*
 * Turns a window's commands into moves, link jumps, outline edits and undoable actions. The
 * document, selection and panes are looked up through the view when a command runs, and a missing
 * one usually makes the command do nothing. Most moves end in GoTo; GoInside instead changes the
 * window's parent note and records it in the history that Backup pops. The Follow functions hand a
 * chosen link to DoFollowLink, or take a wiki word to a note of that name or a new one. Indenting
 * or unindenting a list filters it, plays a slide, then moves the notes one at a time.
 */
#include "views/CommandPolicy.h"

#include "actions/BundleLockAction.h"
#include "actions/MakeNoteAction.h"
#include "actions/NodeSpec.h"
#include "app/Prefs.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/MapPane.h"
#include "model/Link.h"
#include "model/LinkBrowser.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/Browser.h"
#include "platform/Window.h"
#include "text/Exploder.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/SlideEnactment.h"
#include "views/TextPolicy.h"

#include <algorithm>

namespace {

// The overlap of a page of a map pane.
constexpr int kMapOverlap = 32;

// Null for no document and for a view maker of another kind, so callers test the result.
FablegroveViews* ViewsOf(const Hypertext* hypertext) {
    return hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr;
}

void SortByOutlineOrder(NodeVector& notes) {
    std::stable_sort(notes.GetList().begin(), notes.GetList().end(), CommandPolicy::ByOutlineOrder);
}

} // namespace

void CommandPolicy::ToggleLock(const NodeVector& notes) {
    if (notes.empty())
        return;
    PostAction(new BundleLockAction(notes, !notes.at(0)->IsLocked()));
}

void CommandPolicy::OpenTextSpaces(const NodeVector& notes) {
    FablegroveViews* views = ViewsOf(GetHypertext());
    if (!views)
        return;
    for (Node* note : notes)
        if (note)
            views->TextSpace(note->Original());
}

void CommandPolicy::Backup() {
    Hypertext* hypertext = GetHypertext();
    History* history = hypertext ? hypertext->GetHistory() : nullptr;
    if (!history)
        return;
    // With one entry left the history stays, answering the note read now.
    Node* note = nullptr;
    // If Pop leaves the note null, GoTo does nothing.
    history->Pop(note);
    GoTo(note, 0);
}

bool CommandPolicy::Navigate() { return FollowPlainLink(std::string()); }

bool CommandPolicy::CanNavigate() const {
    Hypertext* hypertext = GetHypertext();
    // The same choice Navigate makes first, with an empty name, but without following the link.
    return hypertext && hypertext->ChoosePlainLink(MyPlace(), std::string()) != nullptr;
}

void CommandPolicy::Explode(Node* note) {
    if (!note || note->IsRoot() || !mView->CanEdit())
        return;
    if (std::unique_ptr<Exploder> exploder = Exploder::For(mView))
        exploder->DoExplode(note);
    note->Select();
}

void CommandPolicy::OpenView() const {
    Node* note = GetSelectedCell();
    if (FablegroveViews* views = ViewsOf(GetHypertext()); views && note)
        views->TextSpace(note);
}

bool CommandPolicy::FollowTextLink(long offset) {
    Hypertext* hypertext = GetHypertext();
    return hypertext && DoFollowLink(hypertext->ChooseTextLink(MyPlace(), offset, true));
}

bool CommandPolicy::FollowPlainLink(const std::string& name) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return false;
    // A link of the note wins over the wiki word. A wiki word then goes to an existing note if it
    // can, and only when that fails does the note sheet come up.
    if (const Link* link = hypertext->ChoosePlainLink(MyPlace(), name))
        return DoFollowLink(link);
    if (!hypertext->IsWikiWord(name))
        return false;
    return FollowWikiLink(name) || MakeWikiNote(name);
}

bool CommandPolicy::FollowGraphicsLink(const Link* link) { return DoFollowLink(link); }

bool CommandPolicy::FollowDefaultLink() {
    Hypertext* hypertext = GetHypertext();
    return hypertext && DoFollowLink(hypertext->ChooseDefaultLink(MyPlace()));
}

bool CommandPolicy::DoFollowLink(const Link* link) {
    if (!link)
        return false;
    Hypertext* hypertext = GetHypertext();
    // Launch receives the permission test as a function. The answer is true whether or not the
    // page opens, so callers treat the link as dealt with.
    if (link->IsWebLink()) {
        // A file named by a document from elsewhere opens only once its user trusts it.
        Browser::Launch(link->URL(),
                        [hypertext] { return !hypertext || hypertext->MayRunCommands(); });
        return true;
    }
    // The destination may be a keyword note that stands for another, so it is resolved before the
    // move; when nothing results, the link counts as not followed.
    Node* note = hypertext ? hypertext->InterpretSpecialKeywords(link->DestNode()) : nullptr;
    if (!note)
        return false;
    GoTo(note, link->GetDestStart());
    return true;
}

void CommandPolicy::IndentSelectedSpace() {
    Hypertext* hypertext = GetHypertext();
    if (SelectionPolicy* selection = hypertext ? hypertext->Selection() : nullptr)
        Indent(selection->GetSelectedCells());
}

void CommandPolicy::Indent(Node* note) {
    if (!note)
        return;
    // With siblings A, B, C where B can take no children, C passes over B and goes into A.
    Node* target = note->ElderBrother();
    while (target && !target->CanReceiveChildren())
        target = target->ElderBrother();
    if (!target)
        return;
    note->MoveTo(target, target->YoungestSon(), false, false, NodeVector());
    // A collapsed target would hide the moved note, so the map pane opens it before the note is
    // selected.
    if (mView->GetMapPolicy()->IsExpanded(target))
        return;
    if (MapPane* pane = GetMapPane())
        pane->ExpandNode(target, true, false);
    note->Select();
}

void CommandPolicy::Indent(const NodeVector& notes) {
    MapPane* pane = GetMapPane();
    if (!pane)
        return;
    NodeVector movable;
    for (Node* note : notes)
        if (note && CanIndent(note))
            movable.push_back(note);
    if (movable.empty() || !movable.SameParent())
        return;
    // Order matters: with siblings A, B, C and the last two chosen, B goes into A first, then C
    // finds A as its elder and lands after B. The other way round, C could go into B and be
    // carried along, one level too deep.
    SortByOutlineOrder(movable);
    // The slide plays only once the notes have passed the checks, and before the moves change the
    // outline.
    SlideEnactment(mView, movable, pane->Indentation()).Run();
    for (Node* note : movable)
        Indent(note);
    mView->RefreshLayout(nullptr);
}

void CommandPolicy::UnIndentSelectedSpace() {
    Hypertext* hypertext = GetHypertext();
    if (SelectionPolicy* selection = hypertext ? hypertext->Selection() : nullptr)
        UnIndent(selection->GetSelectedCells());
}

void CommandPolicy::UnIndent(const NodeVector& notes) {
    MapPane* pane = GetMapPane();
    if (!pane)
        return;
    NodeVector movable;
    // A note whose father is the root is at top level already and is left out.
    for (Node* note : notes)
        if (note && !note->IsRoot() && note->Father() && !note->Father()->IsRoot())
            movable.push_back(note);
    // The slide plays before the notes are checked: mixed parents slide and stay.
    SlideEnactment(mView, movable, -pane->Indentation()).Run();
    if (movable.empty() || !movable.SameParent())
        return;
    // Each note lands right after the old parent P, so moving b and then a gives P, a, b.
    SortByOutlineOrder(movable);
    // Last first, so that after the old parent the notes keep their order.
    for (int i = movable.size() - 1; i >= 0; --i)
        UnIndent(movable[i]);
}

void CommandPolicy::UnIndent(Node* note) {
    if (!note || note->IsRoot())
        return;
    Node* parent = note->Father();
    if (!parent || parent->IsRoot())
        return;
    note->MoveTo(parent->Father(), parent, false, false, NodeVector());
}

void CommandPolicy::SetFont(long font) {
    TextDisplay* display = GetTextDisplay();
    if (!display || !mView->CanEdit())
        return;
    // Only the font field is filled in; kSetFont names it as the one to apply.
    TextStyle style;
    style.tsFont = SInt16(font);
    display->SetStyle(TextDisplay::kSetFont, style);
}

bool CommandPolicy::BrowseLinks() {
    Node* note = MyPlace();
    if (!note)
        return false;
    LinkBrowser browser(mView);
    const Link* link = browser.Pick(note);
    if (!link)
        return false;
    GoTo(link->DestNode(), 0);
    return true;
}

void CommandPolicy::Rename(Node* note, bool allowSeparators) {
    if (!note)
        return;
    // The root test and the rename both use the original, so renaming an alias renames the note it
    // stands for.
    Node* original = note->Original();
    if (!mView->CanEdit() || original->IsRoot())
        return;
    original->Rename(allowSeparators);
    mView->Renamed(original);
}

void CommandPolicy::GoInside(Node* note) {
    // Going inside the note already shown is refused too, which keeps it from being remembered
    // again in the history.
    if (!note || note == GetParentNode() || !CanGoInside(note))
        return;
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return;
    if (SelectionPolicy* selection = hypertext->Selection())
        selection->SetSelection(nullptr, false);
    // The animation comes before SetParent, while the window still has the old parent.
    if (Enacting())
        EnactGoInside(note);
    mView->SetParent(note);
    hypertext->AddView(mView);
    // Recorded so that Backup can find its way through the notes gone inside.
    if (History* history = hypertext->GetHistory())
        history->Remember(note);
    mView->Select();
}

bool CommandPolicy::CanGoInside(const Node* note) const { return mView->CanGoInside(note); }

void CommandPolicy::GoLeft() {
    if (Node* note = GetSelectedCell())
        GoTo(note->ElderBrother(), 0);
}

void CommandPolicy::GoRight() {
    if (Node* note = GetSelectedCell())
        GoTo(note->Brother(), 0);
}

void CommandPolicy::GoUp() {
    Node* note = GetSelectedCell();
    if (!note)
        note = GetParentNode();
    // The root has no parent to go to.
    if (note && !note->IsRoot())
        GoTo(note->Father(), 0);
}

void CommandPolicy::GoDown() {
    if (Node* note = GetSelectedCell())
        GoInside(note);
}

void CommandPolicy::GoNext() {
    if (Node* note = GetSelectedCell())
        GoTo(note->Next(), 0);
}

void CommandPolicy::GoPrevious() {
    if (Node* note = GetSelectedCell())
        GoTo(note->Previous(), 0);
}

const Prefs* CommandPolicy::GetPreferences() const { return mView->GetPreferences(); }

Hypertext* CommandPolicy::GetHypertext() const { return mView->GetHypertext(); }

Node* CommandPolicy::MyPlace() const { return mView->MyPlace(); }

MapPane* CommandPolicy::GetMapPane() const { return mView->GetMapPane(); }

TextDisplay* CommandPolicy::GetTextDisplay() const {
    LPane* pane = mView->GetTextPane();
    // The note text pane shows itself through the display it owns.
    if (auto* text = dynamic_cast<FgvWTextView*>(pane))
        return text->AsTextDisplay();
    return dynamic_cast<TextDisplay*>(pane);
}

Node* CommandPolicy::GetSelectedCell() const {
    Hypertext* hypertext = GetHypertext();
    SelectionPolicy* selection = hypertext ? hypertext->Selection() : nullptr;
    return selection ? selection->GetSelectedCell() : nullptr;
}

TextSpan CommandPolicy::GetTextSelection() const {
    TextPolicy* policy = mView->GetTextPolicy();
    return policy ? policy->GetTextSelection() : TextSpan();
}

bool CommandPolicy::IsInView(const Node* note) const { return mView->IsInView(note); }

Node* CommandPolicy::GetParentNode() const { return mView->GetParentNode(); }

// Taking null lets the move commands pass on a missing sibling, parent or next note without a test
// of their own.
void CommandPolicy::GoTo(Node* note, long offset) {
    if (note)
        mView->GoTo(note, offset, false);
}

bool CommandPolicy::Enacting() const {
    const Prefs* prefs = GetPreferences();
    return prefs && prefs->mMapEnacted != 0;
}

bool CommandPolicy::FollowWikiLink(const std::string& name) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return false;
    Node* note = hypertext->InterpretSpecialKeywords(hypertext->FindNodeNamed(name));
    if (!note)
        return false;
    GoTo(note, 0);
    return true;
}

bool CommandPolicy::MakeWikiNote(const std::string& name) {
    Hypertext* hypertext = GetHypertext();
    Node* parent = GetParentNode();
    if (!hypertext || !parent)
        return false;
    NodeSpec sheet(parent);
    sheet.SetName(name);
    if (!sheet.Ask(hypertext))
        return false;
    // Read before the action is posted: afterwards the new note is found as this one's next
    // sibling, or as the first child when there was none. That relies on the action being carried
    // out within PostAction.
    Node* youngest = parent->YoungestSon();
    double x = 0;
    double y = 0;
    // The action gets the youngest note's position, or 0, 0 when the parent has no children.
    if (youngest)
        youngest->GetPosition(x, y);
    PostAction(new MakeNoteAction(sheet, parent, youngest, x, y));
    Node* made = youngest ? youngest->Brother() : parent->Son();
    if (made && made != parent)
        GoTo(made, 0);
    // Accepting the sheet counts as having followed the word.
    return true;
}

// Takes over the action in either case: the window gets it, or without a window it is deleted and
// never carried out. Callers must not use the pointer afterwards.
void CommandPolicy::PostAction(LAction* action) {
    if (Window* window = mView->GetWindow())
        window->PostAction(action);
    else
        delete action;
}

// The same search as Indent makes for one note, so the list form can drop notes that would not
// move.
bool CommandPolicy::CanIndent(const Node* note) {
    if (!note)
        return false;
    for (const Node* elder = note->ElderBrother(); elder; elder = elder->ElderBrother())
        if (elder->CanReceiveChildren())
            return true;
    return false;
}

bool CommandPolicy::ByOutlineOrder(const Node* a, const Node* b) {
    return a->GetOutlineOrder() < b->GetOutlineOrder();
}

void CommandPolicy::PageMap(bool down) {
    MapPane* pane = GetMapPane();
    if (!pane)
        return;
    const Rect frame = pane->GetFrame();
    // A frame 432 pixels high moves by 400, leaving 32 of the old page in view.
    const long page = long(frame.bottom - frame.top) - kMapOverlap;
    pane->ScrollPinnedImageBy(0, down ? page : -page, true);
}

void CommandPolicy::GoNextShown() {
    MapPane* pane = GetMapPane();
    Node* note = GetSelectedCell();
    if (pane && note)
        GoTo(pane->NodeAfter(note), 0);
}

void CommandPolicy::GoPreviousShown() {
    MapPane* pane = GetMapPane();
    Node* note = GetSelectedCell();
    if (!pane || !note)
        return;
    Node* before = pane->NodeBefore(note);
    // Unlike the next note, the previous one is gone to only when it is in view; otherwise the
    // selection stays.
    if (before && IsInView(before))
        GoTo(before, 0);
}

void CommandPolicy::GoToFirstChild() {
    Node* note = GetSelectedCell();
    if (!note || !note->Son())
        return;
    MapPolicy* policy = mView->GetMapPolicy();
    // A collapsed note hides its children, so it is expanded before the move.
    if (policy && !policy->IsExpanded(note))
        policy->ExpandNode(note, true);
    GoTo(note->Son(), 0);
}
