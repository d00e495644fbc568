/*
 * Lists the paths formed by the document's link names, shows the notes on the chosen path, and
 * renames a path by renaming its links. Set is the centre: it rebuilds mPathMap from the hypertext
 * and refills the rows from it, and DoGoTo, Update and RenamePath all call it. A selected row
 * leads back to its Path by looking up its text in the map. ListenToMessage turns the panes'
 * messages into these steps, and listening is paused while code refills a list.
 */
#include "windows/secondary/PathView.h"

#include "document/HypertextDoc.h"
#include "document/LinkTypes.h"
#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/NodeList.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/UReanimator.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LTextColumn.h"
#include "windows/secondary/SecondaryWindow.h"

#include <vector>

namespace {

constexpr unsigned long kNameChanged = 0x01;
constexpr unsigned long kLinksChanged = 0x20;
constexpr unsigned long kStructureChanged = 0x40;

} // namespace

PathView::PathView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, "Paths", r.bounds, superCommander) {
    mViewKind = kViewKind;
}

PathView::~PathView() { ErasePathMap(); }

void PathView::RegisterClass() {
    static const bool registered = [] {
        RegisterWindowClass<PathView>();
        NodeList::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreatePathView(hypertext, note,
                                                     static_cast<LCommander*>(document));
                           });
}

PathView* PathView::CreatePathView(Hypertext* hypertext, Node*, LCommander* commander) {
    auto* view = MakeSecondaryWindow<PathView>(kWindowID, commander);
    view->ForHypertext(hypertext);
    UReanimator::LinkListenerToBroadcasters(view, view);
    if (hypertext)
        view->SetPreferences(hypertext->GetPreferences());
    view->ShowRenameButton();
    view->GoTo(hypertext ? hypertext->Root() : nullptr, 0, false);
    view->Show();
    return view;
}

void PathView::FinishCreateSelf() {
    // These three panes are required and a missing one throws; the rename button may be absent, so
    // it is tested before use.
    mPathList = ThrowIfNil_(dynamic_cast<LTextColumn*>(FindPaneByID(kPathList)));
    mRenameField = ThrowIfNil_(dynamic_cast<LEditText*>(FindPaneByID(kRenameField)));
    mNodeList = ThrowIfNil_(dynamic_cast<NodeList*>(FindPaneByID(kNodeList)));
    mRenameButton = FindPaneByID(kRenameButton);
    if (!mPathList->HasListener(this))
        mPathList->AddListener(this);
    if (!mNodeList->HasListener(this))
        mNodeList->AddListener(this);
    mNodeList->SetViewer(this);
    mNodeList->AcceptDrags(false);
    mNodeList->AllowDrags(false);
    ShowRenameButton();
}

void PathView::ShowRenameButton() {
    if (!mRenameButton)
        return;
    if (CanEdit())
        mRenameButton->Show();
    else
        mRenameButton->Hide();
}

std::string PathView::WindowTitle() const { return "Paths"; }

void PathView::DoGoTo(Node*, long) { Set(); }

bool PathView::IsUpdateNeeded(const Node* note, unsigned long flags) {
    // A null note names no single note to test, so it asks for an update; a name change alone
    // matters only when the note is among those now listed.
    if (!note || (flags & (kStructureChanged | kLinksChanged)))
        return true;
    return (flags & kNameChanged) && mNodeList && mNodeList->Has(note);
}

void PathView::Update(const Node* note) {
    Set();
    HypertextView::Update(note);
}

void PathView::ErasePathMap() { mPathMap.Erase(); }

void PathView::Set() {
    // Pointers from SelectedPath belong to this map and must not be used once it is erased.
    ErasePathMap();
    if (Hypertext* hypertext = GetHypertext())
        mPathMap.FromHypertext(hypertext);
    if (!mPathList)
        return;
    // The rows change under the list: its selection is not the user's choice.
    StopListening();
    mPathList->RemoveAllRows(false);
    mPathList->InsertRows(UInt32(mPathMap.size()), 0, nullptr, 0, false);
    UInt32 row = 0;
    // Rows count from 1, so row goes up before use; the map's order gives the order of the rows.
    for (const auto& [name, path] : mPathMap)
        mPathList->SetRowText(++row, path->Name());
    StartListening();
    mPathList->Refresh();
}

Path* PathView::SelectedPath() {
    STableCell cell;
    if (!mPathList || !mPathList->GetFirstSelectedCell(cell))
        return nullptr;
    std::string name = mPathList->GetRowText(cell.row);
    // The nameless path is shown under the untitled label but looked up in the map under an empty
    // name.
    if (name == Path::untitled)
        name.clear();
    const auto found = mPathMap.find(name);
    return found == mPathMap.end() ? nullptr : found->second;
}

void PathView::SelectPath() {
    Path* path = SelectedPath();
    if (!path)
        return;
    if (mRenameField)
        mRenameField->SetUTF8Text(path->ActualName());
    ShowNodesOnPath(path);
}

void PathView::ShowNodesOnPath(Path* path) {
    if (!mNodeList || !path)
        return;
    NodeVector notes;
    path->NodesOnPath(GetHypertext(), notes);
    // Otherwise filling the list could come back as kNodeChosen and select a note nobody clicked.
    StopListening();
    mNodeList->Set(notes);
    StartListening();
    mNodeList->Refresh();
}

void PathView::RenamePath() {
    Path* path = SelectedPath();
    if (!path)
        return;
    ThrowIfNil_(mRenameField);
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || !CanEdit())
        return;
    const std::string text = mRenameField->GetUTF8Text();
    LinkTypes* types = hypertext->GetLinkTypes();
    // The new name is that of the link type answered for the label, and the typed text itself only
    // when there are no types. As in SelectedPath, the untitled label stands for an empty name.
    std::string name = types ? types->GetForLabel(text, true).Name() : text;
    if (name == Path::untitled)
        name.clear();
    // The path is renamed from a list of its links taken first: renaming changes which
    // links the path names.
    std::vector<Link*> renamed;
    // path is not used after this loop; the rename works on the gathered link pointers alone.
    for (Link* link : hypertext->Links()->All())
        if (path->IsNamed(link->Name()))
            renamed.push_back(link);
    {
        // The inner block ends the batch before Set rebuilds the list.
        StChanges batch(static_cast<ChangeHolder*>(hypertext));
        for (Link* link : renamed) {
            // The pointers were gathered before any link changed, so each is checked before it is
            // followed.
            if (!hypertext->Links()->Has(link))
                Throw_(err_AssertFailed);
            Node* dest = link->DestNode();
            // The destination keeps the link that makes its prototype, as the link edit does.
            if (dest && link->IsPrototype())
                dest->SetPrototypeCache(nullptr);
            // IsPrototype is asked again after the rename, since its answer may change with the
            // name: a link that stops being the prototype leaves the cache null, and one that
            // becomes it fills the cache.
            link->SetName(name);
            if (dest && link->IsPrototype())
                dest->SetPrototypeCache(link);
            // Both ends of the link are marked, as the link's name belongs to the links of each.
            if (Node* source = link->SourceNode())
                source->Changed(kLinksChanged);
            if (dest)
                dest->Changed(kLinksChanged);
        }
    }
    // The map still groups the links by their old names, so it is rebuilt along with the rows.
    Set();
}

Node* PathView::ChosenNode() const { return mNodeList ? mNodeList->ChosenNode() : nullptr; }

void PathView::Locate() { OpenTextWindow(GetHypertext(), ChosenNode()); }

void PathView::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kPathChosen:
        SelectPath();
        return;
    case kRename:
        RenamePath();
        return;
    case kNodeChosen:
        if (Node* note = ChosenNode())
            note->Select();
        return;
    case kNodeOpened:
        Locate();
        return;
    default:
        return;
    }
}

namespace {
// The initializer registers the window at program start; the comma drops the void result and
// leaves true.
[[maybe_unused]] const bool sRegistered = (PathView::RegisterClass(), true);
} // namespace
