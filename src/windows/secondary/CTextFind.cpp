/*
 * Turns the text of the query rows into a query string, runs it over the document and lists the
 * notes found. Messages from rows and controls, and document changes, lead to DoFind(int), which
 * checks the first row's length, and on to DoFind(), which builds the query, searches and fills
 * the list. mPrevious holds the notes last listed, and a search that gives the same ones leaves
 * the list alone. Choosing listed notes goes the other way, through ListenToMessage to the
 * document's selection.
 */
#include "windows/secondary/CTextFind.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "foundation/Change.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowMakers.h"
#include "language/AgentQuery.h"
#include "map/pane/NodeList.h"
#include "model/Node.h"
#include "platform/SRect.h"
#include "platform/Window.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "views/CommandPolicy.h"
#include "views/QueryPane.h"
#include "views/StDontListen.h"
#include "views/TextCommandPolicy.h"
#include "windows/secondary/TextFind.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace {

// The change flags the window heeds: a new name, and those that may change what is found.
constexpr unsigned long kNameChanged = 0x01;
constexpr unsigned long kRefindFlags =
    Node::kChangeHidden | Node::kChangeText | Node::kChangeDefinitions | Node::kChangeValue;
// The line above the status text lies this far above the window's bottom edge.
constexpr SInt16 kStatusLineInset = 15;

} // namespace

// One string serves the class: whichever window last built a query sets it, and hiding or
// destroying any of them empties it.
std::string CTextFind::sQuery;

CTextFind::CTextFind(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, r.title, r.bounds, superCommander) {
    mViewKind = kViewKind;
}

CTextFind::~CTextFind() { sQuery.clear(); }

void CTextFind::RegisterClass() {
    // The initializer runs on the first call only, so the window and pane classes are registered
    // once; the two makers below are registered again on each call.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<CTextFind>(r, super);
            });
        QueryPane::RegisterClass();
        NodeList::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kApplication, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return Find(hypertext, note, static_cast<LCommander*>(document));
                           });
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return TextFind::Find(hypertext, note,
                                                     static_cast<LCommander*>(document));
                           });
}

// Making the window.

CTextFind* CTextFind::Make(Hypertext* hypertext, Node* note, LCommander* commander) {
    std::unique_ptr<LWindow> window;
    try {
        window = LWindow::CreateWindow(kWindowID, commander);
    } catch (const LException&) {
        Throw_(err_NilPointer);
    }
    // Checked while the unique_ptr still owns the window, so a window of another class is
    // destroyed as the exception leaves.
    auto* find = ThrowIfNil_(dynamic_cast<CTextFind*>(window.get()));
    window.release(); // the framework's from here: closing destroys it
    // The document comes first, then its preferences, because ReadCaseSetting reads them through
    // GetPreferences.
    find->ForHypertext(hypertext);
    if (hypertext)
        find->SetPreferences(hypertext->GetPreferences());
    find->ReadCaseSetting();
    if (SelectionPolicy* selection = hypertext ? hypertext->Selection() : nullptr)
        selection->SetSelection(note, false);
    return find;
}

CTextFind* CTextFind::Find(Hypertext* hypertext, Node* note, LCommander* commander) {
    CTextFind* find = Make(hypertext, note, commander);
    find->SetParent(hypertext ? hypertext->Root() : nullptr);
    if (const Prefs* prefs = find->GetPreferences())
        find->GetWindow()->MoveWindowTo(prefs->mFindWindowX, prefs->mFindWindowY);
    find->Show();
    return find;
}

std::string CTextFind::QueryString() { return sQuery; }

void CTextFind::ReadCaseSetting() {
    const Prefs* prefs = GetPreferences();
    // With no preferences the flag becomes 0, although the member starts at 1.
    mCaseSensitive = prefs && prefs->mFindCaseSensitive ? 1 : 0;
    // Keeps the window from hearing its own check box change, which could otherwise reach the
    // kCaseSensitive case, write the preference back and search again.
    StDontListen quiet(this);
    SetCheckbox(kCaseSensitive, mCaseSensitive != 0);
}

void CTextFind::FinishCreateSelf() {
    mResults = ThrowIfNil_(Get<NodeList>(kResultList));
    mResults->Clear();
    Rect frame;
    mResults->CalcLocalFrameRect(frame);
    mResults->SetColWidth(UInt16(frame.right - frame.left), 1, 1);
    mResults->AddListener(this);
    mResults->SetViewer(this);
    SelectPopupButtonChoice(kCombinator, 1);
    EPane::Enable(kMoreRows, false);
    EPane::Enable(kFewerRows, true);
    for (PaneIDT id : {kCaseSensitive, kBack, kCombinator, kMoreRows, kFewerRows})
        ListenToControl(id);
    mQuery1 = Get<QueryPane>(kFirstQuery);
    mQuery2 = Get<QueryPane>(kSecondQuery);
    for (QueryPane* row : {mQuery1, mQuery2}) {
        if (!row)
            continue;
        row->AddListener(this);
        row->ActivateText();
    }
    // mQueries starts at 2, so this call does real work: it hides the second row, pulls the lower
    // panes up and shortens the window by kRowHeight.
    LessQueries();
    SetWindowPolicy(new PaletteWindow(this));
}

void CTextFind::ForHypertext(Hypertext* hypertext) {
    // The base must hold the new document before the menus are built, since BuildAttributeMenu
    // asks GetHypertext for it.
    HypertextView::ForHypertext(hypertext);
    BuildAttributeMenu();
}

// Showing and hiding.

void CTextFind::Show() {
    HypertextView::Show();
    if (mQuery1)
        mQuery1->ActivateText();
}

void CTextFind::Hide() {
    HypertextView::Hide();
    sQuery.clear();
}

std::string CTextFind::WindowTitle() const { return "Find"; }

void CTextFind::Tell(const std::string& text) { SetUTF8StaticText(kStatus, text); }

std::string CTextFind::StatusText() const { return GetUTF8StaticText(kStatus); }

void CTextFind::DrawSelf() {
    if (FocusDraw()) {
        Rect frame;
        CalcLocalFrameRect(frame);
        const SInt16 v = SInt16(frame.bottom - kStatusLineInset);
        MoveTo(frame.left, v);
        LineTo(frame.right, v);
    }
    HypertextView::DrawSelf();
}

// The rows.

void CTextFind::ShowSecondRow(bool show) {
    // The moves below are relative, so a repeated call for the same state must stop here, or the
    // panes and the window would shift a second time.
    if ((mQueries == 2) == show)
        return;
    mQueries = show ? 2 : 1;
    for (PaneIDT id : {kSecondQuery, kCombinator, kFewerRows})
        ShowPane(id, show);
    EPane::Enable(kMoreRows, !show);
    // What lies below the second row's line moves with the window's bottom edge.
    const SInt16 dv = show ? kRowHeight : SInt16(-kRowHeight);
    // The second row itself stays put, so its top marks the same line for hiding and showing. With
    // the line at 60, a pane at 92 goes to 60 on hiding, still passes the >= test, and returns to
    // 92 on showing. Panes below the row have to start at least kRowHeight under the line, or
    // showing would not find them again.
    const SInt16 line = mQuery2 ? mQuery2->GetFrame().top : SInt16(0);
    for (const auto& pane : GetSubPanes()) {
        const Rect frame = pane->GetFrame();
        const PaneIDT id = pane->GetPaneID();
        if (mQuery2 && frame.top >= line && id != kSecondQuery && id != kCombinator &&
            id != kFewerRows)
            pane->PlaceInSuperFrameAt(frame.left, SInt16(frame.top + dv));
    }
    const Rect bounds = GetGlobalBounds();
    ResizeWindowTo(SInt16(bounds.right - bounds.left), SInt16(bounds.bottom - bounds.top + dv));
}

void CTextFind::MoreQueries() { ShowSecondRow(true); }

void CTextFind::LessQueries() { ShowSecondRow(false); }

void CTextFind::BuildAttributeMenu() {
    for (QueryPane* row : {mQuery1, mQuery2})
        if (row)
            row->BuildAttributeMenu(GetHypertext());
    Refresh();
}

// Searching.

std::string CTextFind::GetQueryString() {
    ThrowIf_(mQuery1 == nullptr);
    // Each row's text gets its own parentheses, so that the combinator joins whole rows. Rows
    // giving a and b make "(a)&(b)" with the first menu item chosen and "(a)|(b)" with a later
    // one.
    std::string query = "(" + mQuery1->Get() + ")";
    // The second row counts only while it is shown, so text left in a hidden row does not affect
    // the search.
    if (mQueries == 2 && mQuery2 && mQuery2->HasQuery(1)) {
        if (const std::string second = mQuery2->Get(); !second.empty())
            query += (GetCurrentMenuItem(kCombinator) > 1 ? "|(" : "&(") + second + ")";
    }
    sQuery = query;
    return query;
}

NodeVector CTextFind::Search(const std::string& query) const {
    NodeVector found;
    try {
        // An exception thrown while the query is set up gives an empty result, which suits text
        // that is still being typed.
        AgentQuery search(GetHypertext(), nullptr, query, mCaseSensitive != 0);
        search.Search(found);
    } catch (const LException&) {
    } catch (const std::exception&) {
    }
    return found;
}

void CTextFind::DoFind() {
    Hypertext* hypertext = GetHypertext();
    StChanges batch(hypertext ? hypertext->Root() : nullptr);
    ThrowIf_(mQuery1 == nullptr);
    // The list, mPrevious and sQuery keep what the last search left; DoFind(int) with a minimum of
    // 1 empties the list as well.
    if (!mQuery1->HasQuery(1)) {
        Tell(std::string());
        return;
    }
    // The rows give their text as UTF-8 already, as the model holds it.
    const std::string query = GetQueryString();
    mCaseSensitive = GetCheckbox(kCaseSensitive) ? 1 : 0;
    NodeVector found = hypertext ? Search(query) : NodeVector();
    // Notes of one name keep the document's order, so the same notes list the same way.
    TextCommandPolicy::NameComparator::Sort(found.GetList());
    // Successive searches often find the same notes while the user types; returning here leaves
    // the list's rows, selection and scroll position alone.
    if (found == mPrevious)
        return;
    // Clear empties mPrevious, so the new result is stored after it.
    Clear();
    mPrevious = found;
    mResults->Set(found);
    mResults->Refresh();
    const int count = found.GetCount();
    Tell(count == 0 ? std::string() : std::to_string(count) + " note" + (count > 1 ? "s" : ""));
}

// Typing passes 3, so two characters clear the list and the third starts the search. A minimum of
// 0 leaves the test for an empty row to DoFind(), which asks for one character itself. The back
// control is switched off after a search and on after a clear.
void CTextFind::DoFind(int minimum) {
    if (mQuery1 && mQuery1->HasQuery(minimum)) {
        DoFind();
        EPane::Enable(kBack, false);
    } else {
        Clear();
        EPane::Enable(kBack, true);
    }
}

void CTextFind::Clear() {
    mPrevious.clear();
    if (mResults) {
        mResults->RemoveAllRows(false);
        mResults->ScrollCellIntoFrame(STableCell(1, 1));
        mResults->Refresh();
    }
    BuildAttributeMenu();
}

void CTextFind::Refind() { DoFind(mResults && mResults->GetCount() == 0 ? kTypingMinimum : 0); }

void CTextFind::Find(const std::string& text) {
    if (mQuery1) {
        // Setting the field could make the row report msg_TextChanged and search under the typing
        // minimum. The window stays deaf until the block ends, and the one search comes after it.
        StDontListen quiet(this);
        mQuery1->SetUTF8EditText(QueryPane::kValueField, text);
    }
    DoFind();
}

void CTextFind::SearchFor(const std::string& text) {
    if (mQuery1) {
        StDontListen quiet(this);
        mQuery1->Set(text);
    }
    DoFind(0);
}

Node* CTextFind::ChosenNode() const { return mResults ? mResults->ChosenNode() : nullptr; }

void CTextFind::UpdateSelection() {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || !mResults)
        return;
    NodeVector chosen;
    mResults->GetSelectedCells(chosen);
    if (SelectionPolicy* selection = hypertext->Selection())
        selection->SetSelection(chosen, false);
    // With nothing chosen, the document's selection has just become empty and the maps are given
    // null.
    hypertext->TryToView(chosen.empty() ? nullptr : chosen[0]);
    Select();
}

void CTextFind::RememberPosition() {
    Hypertext* hypertext = GetHypertext();
    Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr;
    SRect frame;
    if (!prefs || !GetWindow()->GlobalFrameRect(frame))
        return;
    prefs->mFindWindowX = SInt16(frame.Left());
    prefs->mFindWindowY = SInt16(frame.Top());
}

// Messages, keys and idle time.

void CTextFind::ListenToMessage(MessageT message, void* param) {
    // The sender is known by address: param must be the QueryPane pointer itself, as a pointer to
    // one of its bases may have another address and would not match.
    const bool fromRow = param && (param == mQuery1 || param == mQuery2);
    if (fromRow && message == QueryPane::msg_TextChanged) {
        DoFind(kTypingMinimum);
        return;
    }
    if (fromRow && message == QueryPane::msg_Search) {
        DoFind(0);
        return;
    }
    switch (message) {
    case kCombinator:
        DoFind(kTypingMinimum);
        return;
    case kCaseSensitive: {
        mCaseSensitive = GetCheckbox(kCaseSensitive) ? 1 : 0;
        Hypertext* hypertext = GetHypertext();
        if (Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr)
            prefs->mFindCaseSensitive = mCaseSensitive;
        Refind();
        return;
    }
    case kMoreRows:
        MoreQueries();
        return;
    case kFewerRows:
        LessQueries();
        return;
    case kResultOpened:
        if (Node* note = ChosenNode()) {
            Hypertext* hypertext = GetHypertext();
            // Only a document whose view maker is a FablegroveViews opens a text window; for
            // others the message does nothing. The text to find comes from the first row alone.
            auto* views =
                hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr;
            if (HypertextView* text = views ? views->TextSpace(note) : nullptr)
                text->GetCommands()->FindText(mQuery1 ? mQuery1->GetFindString() : std::string(),
                                              mCaseSensitive, true);
        }
        return;
    case kResultsSelected:
        UpdateSelection();
        return;
    default:
        HypertextView::ListenToMessage(message, param);
        return;
    }
}

bool CTextFind::HandleKeyPress(const EventRecord& event) {
    if ((event.message & charCodeMask) != kTabCharCode)
        return HypertextView::HandleKeyPress(event);
    // Tab goes from the first row to the second when that is shown, then to the list's first
    // entry, and from anywhere else back to the first row. A row has the focus when it is the
    // target or the target's direct supercommander.
    LCommander* target = GetTarget();
    auto inRow = [target](QueryPane* row) {
        return row && target && (target == row || target->GetSuperCommander() == row);
    };
    if (inRow(mQuery1)) {
        if (mQueries == 2 && mQuery2)
            mQuery2->ActivateText();
        else if (mResults)
            mResults->SelectFirst();
    } else if (inRow(mQuery2)) {
        if (mResults)
            mResults->SelectFirst();
    } else if (mQuery1) {
        mQuery1->ActivateText();
    }
    return true;
}

void CTextFind::SpendTime(const EventRecord& event) {
    const UInt32 now = toolbox::Clock::Ticks();
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x00000069 is
    // 121 ticks, which is over 120 and saves.
    if (now - mLastSave > kPositionSaveTicks) {
        mLastSave = now;
        RememberPosition();
    }
    // Last: the base may close the window.
    HypertextView::SpendTime(event);
}

// Changes and the list's links.

bool CTextFind::IsUpdateNeeded(const Node* note, unsigned long flags) {
    return !note || (flags & kNameChanged) != 0;
}

bool CTextFind::IsLayoutNeeded(const Node* note, unsigned long flags) {
    return !note || (flags & kRefindFlags) != 0;
}

void CTextFind::Update(const Node*) { Refresh(); }

void CTextFind::DoRedraw(const Node* note) {
    // In force until the method returns, so that changes to the note during the menu build and the
    // search do not start another round.
    StIgnoreChanges ignore(note);
    BuildAttributeMenu();
    // One character is enough here, below the typing minimum, so a list found by a short query
    // stays current; an empty first row clears it.
    DoFind(1);
}

void CTextFind::MakeLink(Point global, LinkRecord& record) {
    if (mResults)
        mResults->MakeLink(global, record);
}

void CTextFind::TrackLinkTool() {
    if (mResults)
        mResults->TrackLinkTool();
}

void CTextFind::MouseWheel(int delta) {
    if (mResults)
        mResults->MouseWheel(-delta);
}

// Runs RegisterClass while the program's static objects are initialized; the comma expression then
// gives the bool its value.
[[maybe_unused]] const bool sRegistered = (CTextFind::RegisterClass(), true);
