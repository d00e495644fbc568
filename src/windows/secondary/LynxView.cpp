/*
 * Shows which notes resemble the viewed one and lets the user move on to another. Set starts a
 * LynxThread for the viewed note, SpendTime yields to it while it works, and the thread calls
 * DoSet with its result. At most one thread is held in mThread, which is cleared when the result
 * arrives, when the palette kills the thread or when the thread says it is going. The button works
 * apart from this: selection changes only alter what it offers, and pressing it starts a new
 * ranking.
 */
#include "windows/secondary/LynxView.h"

#include "document/HypertextDoc.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/NodeList.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/PColor.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Clock.h"
#include "windows/secondary/LynxThread.h"

#include <memory>
#include <utility>

namespace {

// The list's frame is drawn in this grey of the grey table.
constexpr int kFrameGray = 8;

} // namespace

LynxView::LynxView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextViewPalette(r.id, r.title, r.bounds, superCommander) {
    mViewKind = kViewKind;
}

LynxView::~LynxView() {
    StopIdling();
    // The thread holds a pointer to this palette, so it must go before the palette does.
    KillThread();
}

void LynxView::Register() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<LynxView>(r, super);
            });
        NodeList::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind, &LynxView::Create);
}

LynxView* LynxView::Create(Hypertext* hypertext, Node* note, HypertextDoc* document) {
    std::unique_ptr<LWindow> window;
    try {
        window = LWindow::CreateWindow(kWindowID, document);
    } catch (const LException&) {
        // A failure to build the window is reported as the same kind of error as a window that is
        // no palette.
        Throw_(err_NilPointer);
    }
    // The cast is checked while the unique_ptr still owns the window, so a window of the wrong
    // class is destroyed when this throws.
    auto* palette = ThrowIfNil_(dynamic_cast<LynxView*>(window.get()));
    window.release(); // the framework's from here: closing destroys it
    palette->ForHypertext(hypertext);
    if (hypertext)
        palette->SetPreferences(hypertext->GetPreferences());
    palette->Show();
    if (note)
        palette->GoTo(note, 0, false);
    else
        palette->DoGoTo(nullptr, 0);
    return palette;
}

void LynxView::FinishCreateSelf() {
    mList = ThrowIfNil_(Get<NodeList>(kListID));
    mList->RemoveAllRows(false);
    Rect frame;
    mList->CalcLocalFrameRect(frame);
    // The single column is made as wide as the list's frame: edges at 10 and 250 give 240.
    mList->SetColWidth(UInt16(frame.right - frame.left), 1, 1);
    mList->AddListener(this);
    mList->SetViewer(this);
    LatentSub(kListID);
    ListenToControl(kButtonID);
}

std::string LynxView::WindowTitle() const {
    const Node* viewed = GetParentNode();
    return kTitlePrefix + (viewed ? viewed->DisplayName() : std::string());
}

// The button.

Node* LynxView::Candidate() const {
    return mCandidate.Get(GetHypertext());
}

void LynxView::SetButton() { SetButton(GetSelectedCell()); }

void LynxView::SetButton(Node* note) {
    // When the viewed note itself is selected the button keeps its earlier offer, since ranking
    // against the same note would bring nothing new.
    if (note && note == GetParentNode())
        return;
    if (!note) {
        EPane::Enable(kButtonID, false);
        return;
    }
    EPane::Enable(kButtonID, true);
    SetUTF8PaneDescriptor(kButtonID, kButtonPrefix + note->Name());
    mCandidate.Set(note);
}

// A selection change counts for whichever note it concerns, a text change only for the viewed one.
// Update then refreshes the button alone; the ranking waits for Set.
bool LynxView::IsUpdateNeeded(const Node* note, unsigned long flags) {
    return !note || (flags & Node::kChangeSelection) != 0 ||
           (note == GetParentNode() && (flags & Node::kChangeText) != 0);
}

void LynxView::Update(const Node*) { SetButton(); }

// The ranking.

void LynxView::Set() {
    Node* viewed = GetParentNode();
    if (!viewed) {
        if (mList)
            mList->Clear();
        return;
    }
    // The earlier thread goes first, so a ranking for a former note can't overwrite the new one.
    KillThread();
    mThread = new LynxThread(this, viewed);
    // Idling once a tick gives SpendTime frequent chances to yield to the thread.
    StartIdling(1.0 / toolbox::Clock::kTicksPerSecond);
    mThread->Resume();
}

void LynxView::DoSet(const NodeVector& notes) {
    SetWindowTitle();
    Hypertext* hypertext = GetHypertext();
    NodeVector shown;
    // Rank order is kept while notes that are gone or hidden drop out, so fewer may be shown than
    // were ranked.
    for (Node* note : notes)
        if (hypertext && hypertext->HasNode(note) && !note->IsHidden())
            shown.push_back(note);
    if (mList) {
        mList->Set(shown);
        mList->Refresh();
    }
    // The thread itself makes this call as its last piece of work. Clearing the pointer stops
    // SpendTime from yielding and makes IsComputing false.
    mThread = nullptr;
}

void LynxView::KillThread() {
    // The pointer is cleared before the call because DeleteThread comes back through ForgetThread,
    // which then finds nothing left to do.
    if (LynxThread* thread = std::exchange(mThread, nullptr))
        thread->DeleteThread();
}

void LynxView::ForgetThread(const LynxThread* thread) {
    // A finished thread may go after a newer one has started; the comparison keeps it from
    // clearing its successor.
    if (mThread == thread)
        mThread = nullptr;
}

void LynxView::SpendTime(const EventRecord& event) {
    if (mThread)
        LThread::Yield();
    HypertextView::SpendTime(event);
}

// The list.

void LynxView::ChangeSelection() {
    Hypertext* hypertext = GetHypertext();
    SelectionPolicy* selection = hypertext ? hypertext->Selection() : nullptr;
    if (!selection || !mList)
        return;
    NodeVector chosen;
    mList->GetSelectedCells(chosen);
    selection->SetSelection(chosen, false);
}

void LynxView::ListenToMessage(MessageT message, void* param) {
    switch (message) {
    case kButtonMessage:
        // The parent is set first because Set reads it. Without a candidate, the ranking runs
        // again for the note already viewed.
        if (Node* candidate = Candidate())
            SetParent(candidate);
        Set();
        return;
    case kOpenMessage:
        if (Node* note = mList ? mList->ChosenNode() : nullptr) {
            Hypertext* hypertext = GetHypertext();
            // Opening works only where the document's view maker provides FablegroveViews;
            // elsewhere the message has no effect.
            if (auto* views =
                    hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr)
                views->TextSpace(note);
        }
        return;
    case kSelectionMessage:
        ChangeSelection();
        return;
    default:
        HypertextView::ListenToMessage(message, param);
        return;
    }
}

void LynxView::MakeLink(Point global, LinkRecord& record) {
    if (mList)
        mList->MakeLink(global, record);
}

void LynxView::TrackLinkTool() {
    if (mList)
        mList->TrackLinkTool();
}

void LynxView::MouseWheel(int delta) {
    if (mList)
        mList->MouseWheel(-delta);
}

void LynxView::DrawSelf() {
    HypertextViewPalette::DrawSelf();
    if (!mList || !FocusDraw())
        return;
    Rect frame;
    mList->CalcPortFrameRect(frame);
    // Growing the rectangle by one pixel on each side puts the line just outside the list's frame,
    // not over its rows.
    InsetRect(&frame, -1, -1);
    const RGBColor gray = PColor::Gray(kFrameGray).GetRGBColor();
    RGBForeColor(&gray);
    FrameRect(&frame);
}

[[maybe_unused]] const bool sRegistered = (LynxView::Register(), true);
