/*
 * Runs a map window on one note, the view's parent, while a button offers a second one, the
 * candidate. An update passes the selected note to SetButton; pressing the button arrives in
 * ListenToMessage, and the window then goes to the candidate, with DoGoTo making it the parent.
 * Create binds the hypertext before going to a note, because Candidate resolves its reference
 * through that hypertext. The idling started in the constructor drives SpendTime, which repeats
 * the optimisation while the check box is on.
 */
#include "windows/secondary/IrisView.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/CMapPane.h"
#include "map/pane/MapPane.h"
#include "model/Node.h"
#include "platform/UReanimator.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/TreemapCommandPolicy.h"
#include "windows/secondary/IrisViewMapPolicy.h"

#include <memory>

IrisView::IrisView(const toolbox::WindowResource& r, LCommander* superCommander)
    : MapView(r.id, r.title, r.bounds, superCommander) {
    mViewKind = kViewKind;
    GetMapPolicy()->SetTextSize(kTextSize);
    StartIdling();
}

// Pairs with StartIdling in the constructor.
IrisView::~IrisView() { StopIdling(); }

void IrisView::Register() {
    MapView::Register();
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<IrisView>(r, super);
            });
        CMapPane::RegisterClass();
        return true;
    }();
    (void)registered;
    // Runs on every call, while the class registration above is held to once by its static.
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind, &IrisView::Create);
}

IrisView* IrisView::Create(Hypertext* hypertext, Node* note, HypertextDoc* document) {
    LCommander::SetDefaultCommander(document);
    std::unique_ptr<LWindow> window;
    try {
        window = LWindow::CreateWindow(kWindowID, document);
    } catch (const LException&) {
        Throw_(err_NilPointer);
    }
    // Tested while the unique_ptr still owns the window, so a window of another class is destroyed
    // by the throw.
    auto* view = ThrowIfNil_(dynamic_cast<IrisView*>(window.get()));
    window.release(); // the framework's from here: closing destroys it
    UReanimator::LinkListenerToBroadcasters(view, view);
    view->ForHypertext(hypertext);
    if (hypertext)
        view->SetPreferences(hypertext->GetPreferences());
    // Without a note the window opens on the root; without a hypertext as well, it is sent to
    // nullptr.
    view->GoTo(note ? note : hypertext ? hypertext->Root() : nullptr, 0, false);
    if (Window* w = view->GetWindow())
        w->Show();
    return view;
}

MapPolicy* IrisView::CreateMapPolicy() { return new IrisViewMapPolicy(this); }

CommandPolicy* IrisView::CreateCommandPolicy() { return new TreemapCommandPolicy(this); }

std::string IrisView::WindowTitle() const {
    const Node* viewed = GetParentNode();
    return kTitlePrefix + (viewed ? viewed->DisplayName() : std::string());
}

Node* IrisView::Candidate() const {
    return mCandidate.Get(GetHypertext());
}

void IrisView::SetButton(Node* note) {
    // A null note, or the candidate already offered, keeps the caption but still reaches the
    // enabling below, so SetButton(nullptr) just works out the button's state again.
    if (note && note != Candidate()) {
        SetUTF8PaneDescriptor(kLinksButtonID, kButtonPrefix + note->Name());
        mCandidate.Set(note);
    }
    Node* candidate = Candidate();
    EPane::Enable(kLinksButtonID, candidate && candidate != GetParentNode());
}

bool IrisView::IsUpdateNeeded(const Node* note, unsigned long flags) {
    // The selection counts here because Update feeds the button from it.
    return !note || (flags & Node::kChangeSelection) != 0 ||
           HypertextView::IsUpdateNeeded(note, flags);
}

// The map follows the document through its layout refreshes; an update only offers the
// selected note.
void IrisView::Update(const Node*) { SetButton(GetSelectedCell()); }

void IrisView::DoGoTo(Node* note, long) {
    Node* before = GetParentNode();
    SetButton(note);
    SetParent(note);
    // The button no longer offers a note that is now the one viewed.
    SetButton(nullptr);
    MapPane* pane = GetMapPane();
    if (!pane)
        return;
    // A new parent needs a whole new layout; going to the note already viewed only selects it.
    if (GetParentNode() != before)
        pane->Layout(false);
    else
        pane->Select(note, true, false);
}

void IrisView::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kOptimizeMessage:
        Optimize();
        return;
    case kLinksMessage:
        if (Node* candidate = Candidate())
            GoTo(candidate, 0, false);
        return;
    default:
        return;
    }
}

void IrisView::SpendTime(const EventRecord& event) {
    if (GetCheckbox(kOptimizeID))
        Optimize();
    // Last: the base may close the window.
    MapView::SpendTime(event);
}

void IrisView::Optimize() {
    if (MapPane* pane = GetMapPane())
        pane->Optimize(1);
}

// The value is unused: initialising it is what performs the registration.
[[maybe_unused]] const bool sRegistered = (IrisView::Register(), true);
