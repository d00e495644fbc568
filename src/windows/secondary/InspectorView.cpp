/*
 * Runs the inspector palette: it joins the tabs to the panel slots, hands the document to the
 * panels made so far and keeps them up to date. A tab change is broadcast through mPanels, which
 * shows the slot, and then Set installs every existing panel and renews the title. Document
 * changes take a slower path: Update sets mStale, and LayoutIfNeeded, called from SpendTime among
 * others, does the rebuild. Arrow keys, the wheel and typeahead are turned into messages on the
 * same broadcaster.
 */
#include "windows/secondary/InspectorView.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowMakers.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/Window.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/StDontListen.h"
#include "windows/secondary/InspectorBadgePanel.h"
#include "windows/secondary/InspectorBorderPanel.h"
#include "windows/secondary/InspectorFillPanel.h"
#include "windows/secondary/InspectorShadowPanel.h"
#include "windows/secondary/InspectorViewPanel.h"

#include <memory>

namespace {

constexpr char kUpArrow = 0x1E;
constexpr char kDownArrow = 0x1F;

// Every inspector panel inside the pane, in pane order.
void CollectPanels(LPane* pane, std::vector<InspectorViewPanel*>& panels) {
    // The search stops at a panel, so one nested inside another would not be listed. Other views
    // are searched to their full depth.
    if (auto* panel = dynamic_cast<InspectorViewPanel*>(pane)) {
        panels.push_back(panel);
        return;
    }
    if (auto* view = dynamic_cast<LView*>(pane))
        for (const auto& sub : view->GetSubPanes())
            CollectPanels(sub.get(), panels);
}

} // namespace

InspectorView::InspectorView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextViewPalette(r.id, r.title, r.bounds, superCommander) {
    mViewKind = kViewKind;
}

// Ends the repeated SpendTime calls begun in FinishCreateSelf.
InspectorView::~InspectorView() { StopRepeating(); }

void InspectorView::Register() {
    RegisterPalette<InspectorView>(kViewKind);
    InspectorFillPanel::RegisterClass();
    InspectorBorderPanel::RegisterClass();
    InspectorShadowPanel::RegisterClass();
    InspectorBadgePanel::RegisterClass();
}

InspectorView* InspectorView::Create(Hypertext* hypertext, LCommander* super) {
    auto* view = MakeFromResource<InspectorView>(kWindowID, super);
    if (hypertext)
        view->ForHypertext(hypertext);
    view->Set();
    ShowMade(view);
    return view;
}

LTabsControl* InspectorView::GetTabs() const { return Get<LTabsControl>(kTabs); }

LMultiPanelView* InspectorView::GetPanelArea() const { return Get<LMultiPanelView>(kPanelArea); }

// Slots are numbered from 1. A slot whose tab has not been shown yet has no view and is passed
// over, so callers must expect the list to grow as tabs are visited.
std::vector<InspectorViewPanel*> InspectorView::Panels() const {
    std::vector<InspectorViewPanel*> panels;
    const LMultiPanelView* area = GetPanelArea();
    for (UInt16 slot = 1; area && slot <= area->GetPanelCount(); ++slot)
        if (LView* made = area->FindPanel(slot))
            CollectPanels(made, panels);
    return panels;
}

InspectorViewPanel* InspectorView::FindPanel(PaneIDT id) const {
    for (InspectorViewPanel* panel : Panels())
        if (panel->GetPaneID() == id)
            return panel;
    return nullptr;
}

void InspectorView::FinishCreateSelf() {
    JoinTabsToPanels(GetTabs(), GetPanelArea(), mPanels, msg_SwitchPanel);
    LMultiPanelView* area = GetPanelArea();
    // Slots are added only to an area that has none, which avoids doubling them. They take
    // resources 650 to 654 in tab order.
    if (area->GetPanelCount() == 0)
        for (int slot = 0; slot < kPanelCount; ++slot)
            area->AddPanel(ResIDT(kFirstPanel + slot));
    EnableTabs();
    // Comes after the slots exist, and makes the first slot's panels.
    area->SwitchToPanel(1);
    StartListening();
    StartRepeating();
}

void InspectorView::EnableTabs() {
    EnableTabsWhere(*GetTabs(), *GetPanelArea(), [](int, const toolbox::WindowResource& layout) {
        return layout.classID == LView::class_ID;
    });
}

void InspectorView::Set() {
    // Cleared before the rebuild, so a change reported while the panels are being filled marks the
    // palette stale again instead of being lost.
    mStale = false;
    StDontListen quiet(this);
    // Installing a panel again is harmless to its listening, because Install adds it to the
    // broadcaster once. That lets each rebuild go through the same loop as the first fill.
    for (InspectorViewPanel* panel : Panels())
        panel->Install(&mPanels, GetHypertext());
    SetWindowTitle();
}

void InspectorView::ListenToMessage(MessageT message, void* param) {
    if (message != msg_SwitchPanel)
        return;
    // The broadcast must come before Set: it makes the panels of a slot shown for the first time,
    // and Set can install only panels that exist.
    mPanels.BroadcastMessage(msg_SwitchPanel, param);
    Set();
    Refresh();
}

bool InspectorView::HandleKeyPress(const EventRecord& event) {
    const char key = char(event.message & charCodeMask);
    if (key == kUpArrow || key == kDownArrow) {
        mPanels.BroadcastMessage(key == kUpArrow ? InspectorViewPanel::msg_PreviousRow
                                                 : InspectorViewPanel::msg_NextRow,
                                 nullptr);
        // Reported as not handled even though the panels have been told.
        return false;
    }
    return HypertextViewPalette::HandleKeyPress(event);
}

void InspectorView::DoTypeahead() {
    mPanels.BroadcastMessage(InspectorViewPanel::msg_Typeahead, nullptr);
}

void InspectorView::MouseWheel(int delta) {
    // A positive delta means the next row; zero or a negative one means the previous row.
    mPanels.BroadcastMessage(delta > 0 ? InspectorViewPanel::msg_NextRow
                                       : InspectorViewPanel::msg_PreviousRow,
                             nullptr);
}

bool InspectorView::IsLayoutNeeded(const Node*, unsigned long) { return false; }

// Which note changed does not matter, since the whole selection is read again. Ten changes within
// one event set the flag ten times but lead to one rebuild.
void InspectorView::Update(const Node*) {
    if (GetHypertext() == nullptr)
        return;
    mStale = true;
    Refresh();
}

void InspectorView::LayoutIfNeeded() {
    if (mStale && GetHypertext() != nullptr)
        Set();
}

void InspectorView::SpendTime(const EventRecord& event) {
    // Done before the base call, since nothing of this object may be touched once the window has
    // closed.
    LayoutIfNeeded();
    // Last: the base may close the window.
    HypertextViewPalette::SpendTime(event);
}

void InspectorView::ShowPanel(int n) {
    if (LTabsControl* tabs = GetTabs())
        tabs->SetValue(n >= kFirstPanel ? n - (kFirstPanel - 1) : n);
}

void InspectorView::ListenTo(long paneID) {
    if (auto* control = dynamic_cast<LBroadcaster*>(FindPaneByID(PaneIDT(paneID))))
        if (!control->HasListener(this))
            control->AddListener(this);
}

// One selected note gives "Root : Note" and three give "Root : 3 selected notes". Without a
// document the name is empty and the count is 0.
std::string InspectorView::WindowTitle() const {
    const Hypertext* hypertext = GetHypertext();
    const Node* root = hypertext ? hypertext->Root() : nullptr;
    const SelectionPolicy* selection = hypertext ? hypertext->Selection() : nullptr;
    const NodeVector selected = selection ? selection->GetSelectedCells() : NodeVector();
    std::string title = (root ? root->Name() : std::string()) + " : ";
    if (selected.size() == 1 && selected[0])
        return title + selected[0]->DisplayName();
    return title + std::to_string(selected.size()) + " selected notes";
}
