/*
 * Drives a tabbed palette whose panels show the attributes of one document. Tabs and panels are
 * joined through mPanels, over which the window also broadcasts row steps, typeahead and panel
 * switches, so it need not know which panel answers. Set installs the current document in the
 * panels it can find, and runs again after a panel switch or an update. Pane classes must be
 * registered before the layout is read, which the static at the end sees to at load time.
 */
#include "windows/secondary/AttributeView.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "model/Node.h"
#include "platform/Window.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "windows/secondary/AttributeList.h"
#include "windows/secondary/AttributeViewPanel.h"
#include "windows/secondary/CAttributeList.h"
#include "windows/secondary/ColorSwatchPane.h"
#include "windows/secondary/LinkPanel.h"
#include "windows/secondary/MacroPanel.h"
#include "windows/secondary/StampPanel.h"
#include "windows/secondary/SystemAttributePane.h"
#include "windows/secondary/SystemColorPanel.h"
#include "windows/secondary/UserAttributePane.h"

#include <memory>

namespace {

// Character codes the arrow keys deliver in a key event.
constexpr char kUpArrow = 30;
constexpr char kDownArrow = 31;

// Whether the layout of the view resource holds a pane of that id whose class can be made.
bool Holds(const std::vector<toolbox::PaneResource>& panes, PaneIDT id) {
    // Searches depth first, so a pane nested inside another counts too. A matching pane whose
    // class is not registered does not end the search.
    for (const toolbox::PaneResource& pane : panes)
        if ((pane.paneID == id && toolbox::PaneRegistry::Get().HasPaneClass(pane.classID)) ||
            Holds(pane.children, id))
            return true;
    return false;
}

} // namespace

AttributeView::AttributeView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextViewPalette(r.id, r.title, r.bounds, superCommander) {
    mViewKind = kViewKind;
}

// Ends the repeating that FinishCreateSelf started, so that no idle call reaches a destroyed
// window.
AttributeView::~AttributeView() { StopRepeating(); }

void AttributeView::Register() {
    RegisterPalette<AttributeView>(kViewKind);
    // A function's static is initialised once, so the pane classes are registered a single time
    // however often Register is called.
    static const bool registered = [] {
        CAttributeList::RegisterClass();
        AttributeList::RegisterClass();
        UserAttributePane::RegisterClass();
        SystemAttributePane::RegisterClass();
        SystemColorPanel::RegisterClass();
        ColorSwatchPane::RegisterClass();
        LinkPanel::RegisterClass();
        MacroPanel::Register();
        StampPanel::RegisterClass();
        return true;
    }();
    (void)registered;
}

AttributeView* AttributeView::Create(Hypertext* hypertext, LCommander* super) {
    auto* view = MakeFromResource<AttributeView>(kWindowID, super);
    // The document is attached before Set, because Set passes GetHypertext on to the panels.
    if (hypertext)
        view->ForHypertext(hypertext);
    view->Set();
    ShowMade(view);
    return view;
}

LTabsControl* AttributeView::GetTabs() const {
    // The const_cast is there because FindPaneByID is not const. The result is null when the pane
    // is absent or of another class.
    return dynamic_cast<LTabsControl*>(const_cast<AttributeView*>(this)->FindPaneByID(kTabs));
}

LMultiPanelView* AttributeView::GetPanelArea() const {
    return dynamic_cast<LMultiPanelView*>(
        const_cast<AttributeView*>(this)->FindPaneByID(kPanelArea));
}

AttributeViewPanel* AttributeView::FindPanel(PaneIDT id) const {
    return dynamic_cast<AttributeViewPanel*>(const_cast<AttributeView*>(this)->FindPaneByID(id));
}

void AttributeView::FinishCreateSelf() {
    // The tabs are joined to the panels before panel 1 is chosen. Both panes must be in the
    // layout, since they are used below without a null check.
    JoinTabsToPanels(GetTabs(), GetPanelArea(), mPanels, msg_SwitchPanel);
    EnableTabs();
    GetPanelArea()->SwitchToPanel(1);
    StartRepeating();
}

void AttributeView::EnableTabs() {
    EnableTabsWhere(*GetTabs(), *GetPanelArea(),
                    [](int tab, const toolbox::WindowResource& layout) {
                        // Tabs count from 1 and panel IDs from kFirstPanel, so tab 3 is enabled
                        // when its layout holds pane kFirstPanel + 2.
                        return Holds(layout.panes, PaneIDT(kFirstPanel + tab - 1));
                    });
}

void AttributeView::TryToInstall(AttributeViewPanel* panel) {
    // FindPanel gives null for a panel that is not in the window at present, and such a panel is
    // skipped.
    if (panel != nullptr)
        panel->Install(&mPanels, GetHypertext());
}

void AttributeView::Set() {
    // Goes through the whole range of panel IDs at every call, so a panel's Install must bear
    // being repeated.
    for (int i = 0; i < kPanelCount; ++i)
        TryToInstall(FindPanel(PaneIDT(kFirstPanel + i)));
    SetWindowTitle();
}

void AttributeView::ListenToMessage(MessageT message, void* param) {
    if (message == msg_SwitchPanel) {
        // The broadcast goes out before Set, so that Set looks for panels after the listeners have
        // dealt with the switch and gives the new one its document.
        mPanels.BroadcastMessage(msg_SwitchPanel, param);
        Set();
        return;
    }
    HypertextViewPalette::ListenToMessage(message, param);
}

bool AttributeView::HandleKeyPress(const EventRecord& event) {
    const char key = char(event.message & charCodeMask);
    if (key == kUpArrow || key == kDownArrow) {
        // Arrow keys are used up here even if no panel acts on them.
        mPanels.BroadcastMessage(key == kUpArrow ? AttributeViewPanel::msg_PreviousRow
                                                 : AttributeViewPanel::msg_NextRow,
                                 nullptr);
        return true;
    }
    // The cast makes codes above 127 count as characters: 0x8E is 142 unsigned but negative as a
    // signed char. Space, control codes and keys Typeahead declines go to the base class.
    if (static_cast<unsigned char>(key) > ' ' && Typeahead(event))
        return true;
    return HypertextViewPalette::HandleKeyPress(event);
}

void AttributeView::DoTypeahead() {
    mPanels.BroadcastMessage(AttributeViewPanel::msg_Typeahead, nullptr);
}

void AttributeView::MouseWheel(int delta) {
    mPanels.BroadcastMessage(
        delta > 0 ? AttributeViewPanel::msg_NextRow : AttributeViewPanel::msg_PreviousRow, nullptr);
}

bool AttributeView::IsUpdateNeeded(const Node* note, unsigned long flags) {
    // A null note always calls for an update; otherwise either of the two flags is enough.
    return note == nullptr || (flags & (Node::kChangeDefinitions | Node::kChangeValue)) != 0;
}

bool AttributeView::IsLayoutNeeded(const Node*, unsigned long) { return false; }

void AttributeView::Update(const Node* note) {
    // Without a document the panels are left as they are, but the base class still gets the
    // update.
    if (GetHypertext() != nullptr)
        Set();
    HypertextViewPalette::Update(note);
}

void AttributeView::ShowPanel(int n) {
    LTabsControl* tabs = GetTabs();
    if (tabs == nullptr)
        return;
    // Accepts a tab number or a panel's pane ID: 3 and kFirstPanel + 2 both choose tab 3. Values
    // below kFirstPanel are taken as tab numbers.
    tabs->SetValue(n < kFirstPanel ? n : n - kFirstPanel + 1);
}

void AttributeView::ListenTo(long paneID) {
    if (auto* control = dynamic_cast<LBroadcaster*>(FindPaneByID(PaneIDT(paneID))))
        if (!control->HasListener(this))
            control->AddListener(this);
}

std::string AttributeView::WindowTitle() const {
    const Hypertext* hypertext = GetHypertext();
    const Node* root = hypertext ? hypertext->Root() : nullptr;
    // With no document or no root the title is just the suffix.
    return (root ? root->Name() : std::string()) + " : Attributes";
}

namespace {
// The initialiser exists for its side effect: it registers the window's kind and its pane classes
// during static initialisation.
[[maybe_unused]] const bool sRegistered = (AttributeView::Register(), true);
} // namespace
