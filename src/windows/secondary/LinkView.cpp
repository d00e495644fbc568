/*
 * Lists the links that leave one note and turns edits of the selected one into actions posted to
 * the document. DoGoTo sets the note and calls BuildList, which refills the rows; a selection
 * message from the list then comes back through ListenToMessage and fills the fields. The Change
 * button or the Return key reads those fields into a LinkEditAction, and later redraws and updates
 * lead to BuildList again. FinishCreateSelf has to find the panes first, since the other methods
 * use the list and the button without testing them.
 */
#include "windows/secondary/LinkView.h"

#include "actions/DeleteLinkAction.h"
#include "actions/LinkEditAction.h"
#include "document/HypertextDoc.h"
#include "document/StInscribeAllViews.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "platform/Browser.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/LinkViewCommandPolicy.h"
#include "views/StDontListen.h"
#include "windows/secondary/LinkList.h"

#include <memory>

namespace {

// The editing area keeps this much of its height when it gives its room to the list.
constexpr SInt16 kKeptHeight = 32;

// Goes down through the children because the list may sit inside another pane. Make runs it on its
// own copy of the resource, so the stored description keeps its classes for the next window.
void ReclassPanes(std::vector<toolbox::PaneResource>& panes, ClassIDT from, ClassIDT to) {
    for (toolbox::PaneResource& pane : panes) {
        if (pane.classID == from)
            pane.classID = to;
        ReclassPanes(pane.children, from, to);
    }
}

} // namespace

LinkView::LinkView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, "Links", r.bounds, superCommander) {
    mViewKind = kViewKind;
}

LinkView::~LinkView() { mLinks.clear(); }

void LinkView::RegisterClass() {
    // The static runs the two class registrations once, however often this is called; the window
    // maker below is registered on every call.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<LinkView>(r, super);
            });
        LinkList::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateLinkView(hypertext, note,
                                                     static_cast<LCommander*>(document));
                           });
}

// Making the window.

LinkView* LinkView::Make(Hypertext* hypertext, Node* note, LCommander* commander,
                         ClassIDT windowClass, ClassIDT listClass) {
    if (!note || note->IsRoot() || (hypertext && note == hypertext->Root()))
        return nullptr;
    const toolbox::WindowResource* stored =
        toolbox::ResourceStore::Get().FindWindow(LinkViewWindow);
    ThrowIfNil_(stored);
    toolbox::WindowResource resource = *stored;
    ReclassPanes(resource.panes, LinkList::class_ID, listClass);
    resource.classID = windowClass;
    std::unique_ptr<LWindow> window;
    // Whatever framework exception stops the creation, the caller sees the single error
    // err_NilPointer.
    try {
        window = LWindow::CreateWindow(resource, commander);
    } catch (const LException&) {
        Throw_(err_NilPointer);
    }
    // The cast is tested while the unique_ptr still owns the window, so a window of another class
    // is destroyed when this throws. Only after that is ownership released.
    auto* view = ThrowIfNil_(dynamic_cast<LinkView*>(window.get()));
    window.release(); // the framework's from here: closing destroys it
    // The document is bound first, because the steps below depend on it: AdjustToReader asks
    // CanEdit, and GoTo builds the list from the note's links. The window is shown last, already
    // filled.
    view->ForHypertext(hypertext);
    view->AdjustToReader();
    view->ListenToControl(kChangeID);
    view->SetPreferences(note->GetPreferences());
    view->GoTo(note, 0, false);
    view->Show();
    return view;
}

LinkView* LinkView::CreateLinkView(Hypertext* hypertext, Node* note, LCommander* commander) {
    return Make(hypertext, note, commander, class_ID, LinkList::class_ID);
}

void LinkView::FinishCreateSelf() {
    mList = ThrowIfNil_(Get<LinkList>(kListID));
    mType = ThrowIfNil_(Get<LEditText>(pathPaneID));
    mChange = ThrowIfNil_(Get<LControl>(kChangeID));
    mGuard = Get<LEditText>(kGuardID);
    Rect frame;
    mList->CalcLocalFrameRect(frame);
    mList->SetColWidth(UInt16(frame.right - frame.left), 1, 1);
    mList->SetViewer(this);
    AdjustToReader();
    mList->AddListener(this);
}

CommandPolicy* LinkView::CreateCommandPolicy() { return new LinkViewCommandPolicy(this); }

void LinkView::AdjustToReader() {
    if (CanEdit())
        return;
    LPane* editing = ThrowIfNil_(GetPane(kEditingAreaID));
    // This is called both from FinishCreateSelf and from Make, so the flag is needed: without it a
    // second call would make the list taller again.
    if (mReaderLayout)
        return;
    mReaderLayout = true;
    editing->Hide();
    const Rect area = editing->GetFrame();
    // An editing area 120 high gives 120 - 32 = 88, so a list area 200 high becomes 288. An area
    // of 32 or less has nothing to give and is just hidden.
    const SInt16 grow = SInt16(area.bottom - area.top - kKeptHeight);
    LPane* list = GetPane(kListAreaID);
    if (!list || grow <= 0)
        return;
    const Rect frame = list->GetFrame();
    list->ResizeFrameTo(SInt16(frame.right - frame.left), SInt16(frame.bottom - frame.top + grow));
    // The list inside the area grows with it.
    if (mList && mList != list && mList->GetSuperView() == list) {
        const Rect inner = mList->GetFrame();
        mList->ResizeFrameTo(SInt16(inner.right - inner.left),
                             SInt16(inner.bottom - inner.top + grow));
    }
}

// Texts that the fields cannot show.

void LinkView::FillField(PaneIDT id, const std::string& utf8) {
    SetUTF8EditText(id, utf8);
    // The field is read back after it is set, since it may hold something other than what was put
    // in. If "é" came back as "?", the pair is "?" and "é": FieldText returns "é" while the field
    // still shows "?", and "?x" once the user has typed an x.
    mFilled[id] = Filled{GetUTF8EditText(id), utf8};
}

std::string LinkView::FieldText(PaneIDT id) const {
    const std::string now = GetUTF8EditText(id);
    const auto filled = mFilled.find(id);
    return filled != mFilled.end() && filled->second.shown == now ? filled->second.text : now;
}

// The list.

void LinkView::BuildList() {
    Hypertext* hypertext = GetHypertext();
    const StInscribeAllViews inscribe(hypertext ? hypertext->GetDocument() : nullptr);
    // Taken before the rows are removed. Afterwards the pointer is only compared with the note's
    // links and never followed, so it does no harm if that link is gone.
    const Link* remembered = mList->SelectedLink();
    mLinks.clear();
    Node* note = GetParentNode();
    mList->Refresh();
    UInt32 reselect = 0;
    if (note) {
        mLinks = note->OutboundLinks();
        // Keeps the view from hearing the list while its rows are replaced. It ends with this
        // block, so the view listens again by the time the selection is restored below.
        const StDontListen quiet(this);
        mList->RemoveAllRows(false);
        UInt32 row = 0;
        for (const Link* link : mLinks) {
            // Hidden links stay in mLinks but get no row, so rows are counted apart from the
            // links: with A, a hidden B and C, the remembered C is found at row 2.
            if (link->IsHidden())
                continue;
            mList->AppendLink(link);
            ++row;
            if (link == remembered)
                reselect = row;
        }
    }
    // The fields are emptied and the button disabled before the row is selected again. A selection
    // message then runs UpdateEditFields, which fills and enables them; in the other order its
    // work would be wiped out.
    FillField(pathPaneID, std::string());
    if (mGuard)
        FillField(kGuardID, std::string());
    mChange->Disable();
    if (reselect != 0)
        mList->SelectCell(STableCell(reselect, 1));
    if (!CanEdit())
        mChange->Hide();
}

void LinkView::UpdateEditFields() {
    const Link* link = mList->SelectedLink();
    // With no selection the fields and the button stay as they are; clearing them is left to
    // BuildList.
    if (!link)
        return;
    ThrowIfNil_(mType);
    if (mGuard)
        FillField(kGuardID, link->Guard());
    FillField(pathPaneID, link->Name());
    mChange->Enable();
}

void LinkView::ChangeSelectedLink() {
    Link* link = mList->SelectedLink();
    if (!link)
        return;
    ThrowIfNil_(mType);
    // Read through FieldText, not from the control, so that a text the field could not show
    // reaches the action unchanged unless the user edited it.
    const std::string type = FieldText(pathPaneID);
    const std::string guard = mGuard ? FieldText(kGuardID) : std::string();
    PostAction(new LinkEditAction(link, type.c_str(), guard.c_str(), LinkStyle(0)));
}

void LinkView::DeleteSelectedLink() {
    if (Link* link = mList->SelectedLink())
        PostAction(new DeleteLinkAction(link));
}

void LinkView::ShowDestination() {
    const Link* link = mList->SelectedLink();
    if (!link)
        return;
    Hypertext* hypertext = GetHypertext();
    // A web link is finished here, whether or not it also has a destination note. Any other link
    // opens only if the document's view maker is a FablegroveViews and the link has a destination.
    if (link->IsWebLink()) {
        // A file named by a document from elsewhere opens only once its user trusts it.
        Browser::Launch(link->URL(),
                        [hypertext] { return !hypertext || hypertext->MayRunCommands(); });
        return;
    }
    auto* views = hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr;
    if (views && link->DestNode())
        views->TextSpace(link->DestNode());
}

// Commands, messages and keys.

bool LinkView::ObeyCommand(CommandT command, void* param) {
    // The command counts as handled even when the document may not be edited or no link is
    // selected, so it never goes on to HypertextView.
    if (command == cmd_Clear) {
        if (CanEdit())
            DeleteSelectedLink();
        return true;
    }
    return HypertextView::ObeyCommand(command, param);
}

void LinkView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                 std::string& name) {
    if (command == cmd_Clear) {
        enabled = CanEdit() && mList->SelectedLink() != nullptr;
        return;
    }
    HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void LinkView::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kDoubleClickMessage:
        ShowDestination();
        return;
    case kSelectionMessage:
        UpdateEditFields();
        return;
    case kChangeID:
        if (CanEdit())
            ChangeSelectedLink();
        return;
    default:
        return; // every other message is ignored
    }
}

bool LinkView::HandleKeyPress(const EventRecord& event) {
    // Only a movement key that the list takes ends here. Delete and Return do their work and then,
    // like every other key, still go on to HypertextView.
    switch (UInt16(event.message & charCodeMask)) {
    case kHomeCharCode:
    case kEndCharCode:
    case kPageUpCharCode:
    case kPageDownCharCode:
    case kUpArrowCharCode:
    case kDownArrowCharCode:
        if (mList->HandleKeyPress(event))
            return true;
        break;
    case kBackspaceCharCode:
    case kDeleteCharCode:
        if (CanEdit())
            DeleteSelectedLink();
        break;
    case kReturnCharCode:
        if (CanEdit())
            ChangeSelectedLink();
        break;
    default:
        break;
    }
    return HypertextView::HandleKeyPress(event);
}

// Going to a note, and changes.

void LinkView::DoGoTo(Node* note, long) {
    Hypertext* hypertext = GetHypertext();
    // A missing or root note leaves the window on the note it already shows. Otherwise the parent
    // is set first, because both the title and BuildList read it.
    if (!note || note->IsRoot() || (hypertext && note == hypertext->Root()))
        return;
    SetParent(note);
    SetWindowTitle();
    BuildList();
}

std::string LinkView::WindowTitle() const {
    const Node* note = GetParentNode();
    return "Links: " + (note ? note->DisplayName() : std::string());
}

bool LinkView::IsInView(const Node* note) const {
    if (!note || note == GetParentNode())
        return true;
    Hypertext* hypertext = GetHypertext();
    LinkManager* links = hypertext ? hypertext->Links() : nullptr;
    // mLinks dates from the last BuildList and may name links deleted since. Has is therefore
    // asked before a link is followed; without a document that test is skipped, and with a
    // document but no link manager no link matches.
    for (const Link* link : mLinks)
        if ((!hypertext || (links && links->Has(link))) &&
            (link->SourceNode() == note || link->DestNode() == note))
            return true;
    return false;
}

bool LinkView::IsLayoutNeeded(const Node* note, unsigned long flags) {
    return !note || (flags & Node::kChangeHidden) != 0 || (flags & Node::kChangeLinks) != 0;
}

bool LinkView::IsUpdateNeeded(const Node* note, unsigned long flags) {
    // A links change counts for any note, because IsInView knows only the links of the last build
    // and would miss a new one. A change of hidden state counts only for a note in view, while
    // IsLayoutNeeded accepts it for any note.
    return !note || (flags & Node::kChangeLinks) != 0 ||
           (IsInView(note) && (flags & Node::kChangeHidden) != 0);
}

void LinkView::DoRedraw(const Node* note) {
    if (!note || note == GetParentNode())
        SetWindowTitle();
    BuildList();
}

void LinkView::Update(const Node* note) {
    BuildList();
    // The title holds only the parent note's name, so a change to another note rebuilds the rows
    // and leaves the title alone.
    if (!note || note == GetParentNode())
        SetWindowTitle();
}

// Registers the classes and the maker during static initialisation; the comma expression then
// yields true to initialise the constant.
[[maybe_unused]] const bool sLinkViewRegistered = (LinkView::RegisterClass(), true);
