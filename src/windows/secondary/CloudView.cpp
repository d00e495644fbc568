/*
 * Builds the cloud window and keeps its tabs, panels and clouds in step. Create makes the window,
 * gives it its hypertext, preferences and note, and then calls Set, which installs the clouds.
 * Later a tab change arrives in ListenToMessage, which passes it to the panel view, installs the
 * clouds again and refreshes the chosen one. The window owns the stop list, and StopList() returns
 * a copy of it.
 */
#include "windows/secondary/CloudView.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "language/StopListFile.h"
#include "model/Node.h"
#include "platform/Window.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/LTabsControl.h"
#include "windows/secondary/CloudPaneDocument.h"
#include "windows/secondary/CloudPaneNote.h"
#include "windows/secondary/CloudPaneSection.h"
#include "windows/secondary/CloudPaneSet.h"
#include "windows/secondary/SecondaryWindow.h"

namespace {

// The map windows' command that copies the view as an image; a cloud offers none.
constexpr CommandT kCopyAsImage = 1080;

} // namespace

CloudView::CloudView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, r.title, r.bounds, superCommander) {
    mViewKind = kViewKind;
}

// Pairs with the StartRepeating in FinishCreateSelf.
CloudView::~CloudView() { StopRepeating(); }

void CloudView::Register() {
    // The initialiser of a local static runs once, so the calls from Create and from sRegistered
    // register the classes a single time.
    static const bool registered = [] {
        RegisterWindowClass<CloudView>();
        CloudPaneNote::RegisterClass();
        CloudPaneSection::RegisterClass();
        CloudPaneDocument::RegisterClass();
        CloudPaneSet::RegisterClass();
        return true;
    }();
    (void)registered;
}

CloudView* CloudView::Create(Hypertext* hypertext, Node* note, HypertextDoc* document) {
    Register();
    auto* view = MakeSecondaryWindow<CloudView>(kWindowID, document);
    // The hypertext must be in place before Set, which passes GetHypertext() to the stop list and
    // to each cloud.
    view->ForHypertext(hypertext);
    if (hypertext)
        view->SetPreferences(hypertext->GetPreferences());
    view->SetParent(note);
    view->Set();
    if (Window* window = view->GetWindow())
        window->Show();
    else
        view->Show();
    return view;
}

LTabsControl* CloudView::GetTabs() const {
    return dynamic_cast<LTabsControl*>(const_cast<CloudView*>(this)->FindPaneByID(kTabsID));
}

LMultiPanelView* CloudView::GetPanels() const {
    return dynamic_cast<LMultiPanelView*>(const_cast<CloudView*>(this)->FindPaneByID(kPanelsID));
}

// Tab 1 is pane 3220 and tab 3 is pane 3222. The cast gives null for a pane that is not there or
// is no cloud, so callers test the result.
CloudPane* CloudView::GetCloud(int tab) const {
    return dynamic_cast<CloudPane*>(
        const_cast<CloudView*>(this)->FindPaneByID(PaneIDT(kFirstCloud + tab - 1)));
}

CloudPane* CloudView::CurrentCloud() const {
    const LMultiPanelView* panels = GetPanels();
    return panels ? GetCloud(panels->GetCurrentIndex()) : nullptr;
}

void CloudView::FinishCreateSelf() {
    if (Window* window = GetWindow())
        window->AllowForDock();
    LTabsControl* tabs = GetTabs();
    LMultiPanelView* panels = GetPanels();
    // A resource lacking the tabs or the panel view fails here, which lets the lines below use
    // both pointers freely.
    if (tabs == nullptr || panels == nullptr)
        Throw_(err_NilPointer);
    // The test keeps the window from being added twice, which could have one tab change handled
    // twice.
    if (!tabs->HasListener(this))
        tabs->AddListener(this);
    panels->SetSwitchMessage(kSwitchMessage);
    if (!HasListener(panels))
        AddListener(panels);
    // Panels are added only when the resource brought none: view resources 3251, 3252 and 3253, in
    // tab order.
    if (panels->GetPanelCount() == 0)
        for (int i = 0; i < kPanelCount; ++i)
            panels->AddPanel(ResIDT(kFirstPanel + i));
    panels->SwitchToPanel(1);
    StartListening();
    StartRepeating();
}

void CloudView::InitializeStopList() {
    StopListFile::Read(mStopList);
    mStopList.For(GetHypertext());
}

void CloudView::Set() {
    // Listening is off during the installation, so a message sent meanwhile cannot re-enter
    // ListenToMessage, which itself calls Set. It is turned on at the end whatever it was before.
    StopListening();
    // A list that is still empty after being read is read again at the next Set.
    if (mStopList.empty())
        InitializeStopList();
    for (int tab = 1; tab <= kPanelCount; ++tab)
        if (CloudPane* cloud = GetCloud(tab))
            cloud->Install(this, GetHypertext(), this);
    SetWindowTitle();
    StartListening();
}

void CloudView::ShowCurrentCloud() {
    if (CloudPane* cloud = CurrentCloud()) {
        cloud->Show();
        cloud->Refresh();
    }
}

void CloudView::ListenToMessage(MessageT message, void* param) {
    if (message != kSwitchMessage)
        return;
    // The panel view has to switch first: Set then finds a cloud whose panel the switch has just
    // made, and CurrentCloud answers for the new tab, not the old one.
    BroadcastMessage(message, param);
    Set();
    ShowCurrentCloud();
}

void CloudView::SetParent(Node* note) {
    HypertextView::SetParent(note);
    SetWindowTitle();
    // The cloud on show is of the note it was computed for until it computes again.
    ShowCurrentCloud();
}

void CloudView::ShowPanel(int n) {
    LTabsControl* tabs = GetTabs();
    if (tabs == nullptr)
        return;
    // Resource id 3252 becomes tab 2, and a plain 2 stays 2. Numbers outside the tabs are ignored.
    const int tab = n >= kFirstPanel ? n - kFirstPanel + 1 : n;
    if (tab >= 1 && tab <= tabs->CountTabs())
        tabs->SetValue(tab);
}

void CloudView::CopyText() {
    if (CloudPane* cloud = CurrentCloud())
        cloud->CopyText();
}

bool CloudView::ObeyCommand(CommandT command, void* param) {
    switch (command) {
    case cmd_Copy:
        CopyText();
        return true;
    // Taken here with no action, so that HypertextView does not get the command; FindCommandStatus
    // disables it as well.
    case kCopyAsImage:
        return true;
    default:
        return HypertextView::ObeyCommand(command, param);
    }
}

void CloudView::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                  std::string& name) {
    switch (command) {
    case cmd_Copy:
        enabled = true;
        return;
    case kCopyAsImage:
        enabled = false;
        return;
    default:
        HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
}

std::string CloudView::WindowTitle() const {
    const Node* note = GetParentNode();
    return kTitlePrefix + (note ? note->DisplayName() : std::string());
}

// Registers during static initialisation, so resources can name these classes without Create
// having run.
[[maybe_unused]] const bool sRegistered = (CloudView::Register(), true);
