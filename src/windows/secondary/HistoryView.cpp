/*
 * Mirrors a document's History in a NodeList, row n standing for entry n. Set rebuilds all the
 * rows, and runs on opening, on Update and DoRedraw, and when the history sends kChangedMessage.
 * Going back and clearing act on the History and leave the rows alone; the list follows when that
 * message arrives. The selected row is the one link from the list back to an entry, through
 * ChosenHistoryItem.
 */
#include "windows/secondary/HistoryView.h"

#include "document/HypertextDoc.h"
#include "hypertext/History.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/NodeList.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"
#include "windows/secondary/SecondaryWindow.h"

#include <iterator>

HistoryView::HistoryView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, "History", r.bounds, superCommander) {
    mViewKind = kViewKind;
}

HistoryView::~HistoryView() = default;

void HistoryView::RegisterClass() {
    static const bool registered = [] {
        RegisterWindowClass<HistoryView>();
        NodeList::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node*, HypertextDoc* document) {
                               return HistoryViewer(hypertext, static_cast<LCommander*>(document));
                           });
}

HistoryView* HistoryView::HistoryViewer(Hypertext* hypertext, LCommander* commander) {
    auto* view = MakeSecondaryWindow<HistoryView>(kWindowID, commander);
    view->ForHypertext(hypertext);
    if (hypertext) {
        // The test keeps the view from being added to the same history twice.
        if (History* history = hypertext->GetHistory(); history && !history->HasListener(view))
            history->AddListener(view);
        view->SetPreferences(hypertext->GetPreferences());
        view->SetParent(hypertext->Root());
    }
    view->Set();
    view->Show();
    view->Select();
    return view;
}

void HistoryView::FinishCreateSelf() {
    ListenToControl(kBackButton);
    ListenToControl(kClearButton);
    // A missing pane and a pane of another class both end as null here and throw.
    mList = ThrowIfNil_(dynamic_cast<NodeList*>(FindPaneByID(kNodeList)));
    if (!mList->HasListener(this))
        mList->AddListener(this);
    mList->SetViewer(this);
    // The rows follow the order of the history, so notes may be dragged neither in nor out.
    mList->AcceptDrags(false);
    mList->AllowDrags(false);
}

std::string HistoryView::WindowTitle() const { return "History"; }

void HistoryView::Update(const Node*) { Set(); }

void HistoryView::DoRedraw(const Node*) { Set(); }

void HistoryView::Set() {
    Hypertext* hypertext = GetHypertext();
    History* history = hypertext ? hypertext->GetHistory() : nullptr;
    // With no history the rows stay as they were.
    if (!history || !mList)
        return;
    NodeVector notes;
    for (const auto& item : history->GetHistoryList())
        notes.push_back(item->GetNode());
    mList->Set(notes);
    // The empty last row, as high as the others.
    const UInt32 entries = mList->CountRows();
    const UInt16 height = mList->GetRowHeight(1);
    mList->InsertRows(1, entries, nullptr, 0, false);
    if (entries > 0)
        mList->SetRowHeight(height, entries + 1, entries + 1);
    mList->UnselectAllCells(false);
    if (entries > 0)
        SelectItem(entries);
    mList->Refresh();
}

void HistoryView::SelectItem(UInt32 row) {
    if (row == 0)
        return;
    // Row 0 has already returned, so a missing list is an error just when there is a row to
    // select.
    ThrowIfNil_(mList);
    const STableCell cell(row, 1);
    mList->ScrollCellIntoFrame(cell);
    mList->UnselectAllCells(false);
    mList->SelectCell(cell);
}

UInt32 HistoryView::SelectedItem() const {
    STableCell cell;
    return mList && mList->GetFirstSelectedCell(cell) ? cell.row : 0;
}

HistoryItem* HistoryView::ChosenHistoryItem() const {
    Hypertext* hypertext = GetHypertext();
    History* history = hypertext ? hypertext->GetHistory() : nullptr;
    const UInt32 row = SelectedItem();
    // The blank row fails the size test: with three entries it is row 4, and 4 > 3 gives no entry.
    if (!history || row == 0 || row > history->GetHistoryList().size())
        return nullptr;
    // Rows count from 1 and the list from its beginning, so row 3 is two steps on. The history
    // keeps ownership of the item.
    return std::next(history->GetHistoryList().begin(), long(row - 1))->get();
}

Node* HistoryView::RewindToSelected() {
    HistoryItem* item = ChosenHistoryItem();
    if (!item)
        return nullptr;
    // Read before the rewind, because the item belongs to the list that RewindTo is about to
    // change.
    Node* note = item->GetNode();
    // The hypertext and its history need no test here: ChosenHistoryItem answers null without
    // either of them.
    GetHypertext()->GetHistory()->RewindTo(int(SelectedItem()));
    return note;
}

void HistoryView::ListenToMessage(MessageT message, void*) {
    Hypertext* hypertext = GetHypertext();
    History* history = hypertext ? hypertext->GetHistory() : nullptr;
    switch (message) {
    case History::kChangedMessage:
        Set();
        return;
    case kGoBack:
        // An entry may name a note the document no longer has. The history is rewound even then,
        // but no window is opened.
        if (Node* note = RewindToSelected(); note && hypertext && hypertext->HasNode(note))
            OpenTextWindow(hypertext, note);
        return;
    case kBackButton:
        // The button goes back in the history without opening the note, unlike kGoBack.
        RewindToSelected();
        return;
    case kClearButton:
        if (history)
            history->Reset();
        return;
    default:
        return;
    }
}

void HistoryView::MouseWheel(int delta) {
    // The sign is turned round: a delta of 3 scrolls the image by -3.
    if (mList)
        mList->ScrollPinnedImageBy(0, -delta, true);
}

namespace {
// Registers the window, its list and its maker during static initialisation.
[[maybe_unused]] const bool sRegistered = (HistoryView::RegisterClass(), true);
} // namespace
