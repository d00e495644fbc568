/*
 * Adapts a document view to a floating palette and gives derived palettes the steps of their
 * making: registering, building the window, joining tabs to panels and showing. Activation goes
 * straight to LWindow and typed keys are lent to the front window, while commands still take the
 * ordinary HypertextView route. DoGoTo and DoRedraw both come down to Update for the whole
 * document, so Update is where a derived palette refreshes itself.
 */
#include "windows/secondary/HypertextViewPalette.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/LTabsControl.h"
#include "toolbox/framework/ResourceStore.h"

HypertextViewPalette::HypertextViewPalette(ResIDT windowID, const std::string& title,
                                           Rect globalBounds, LCommander* superCommander)
    : HypertextView(windowID, title, globalBounds, superCommander) {
    SetWindowPolicy(new PaletteWindow(this));
}

HypertextViewPalette::~HypertextViewPalette() = default;

LWindow* HypertextViewPalette::MakeWindow(ResIDT windowID, LCommander* commander) {
    try {
        // The caller takes over the raw pointer and has to delete it if it turns out to be of the
        // wrong class, as MakeFromResource does.
        return LWindow::CreateWindow(windowID, commander).release();
    } catch (const LException&) {
        Throw_(err_NilPointer);
    }
}

void HypertextViewPalette::RegisterMaker(int viewKind,
                                         HypertextView* (*create)(Hypertext*, LCommander*)) {
    WindowMakers::Register(WindowMakers::Set::kApplication, viewKind,
                           [create](Hypertext* hypertext, Node*, HypertextDoc* document) {
                               return create(hypertext, static_cast<LCommander*>(document));
                           });
}

void HypertextViewPalette::ShowMade(HypertextView* palette) {
    if (Window* window = palette->GetWindow())
        window->Show();
    else
        palette->Show();
}

void HypertextViewPalette::JoinTabsToPanels(LTabsControl* tabs, LMultiPanelView* area,
                                            LBroadcaster& panels, MessageT switchMessage) {
    if (Window* window = GetWindow())
        window->AllowForDock();
    // Checked before any listener is added, so a missing pane leaves no half-made connection.
    if (tabs == nullptr || area == nullptr)
        Throw_(err_NilPointer);
    if (!tabs->HasListener(this))
        tabs->AddListener(this);
    // Set before the area starts to listen, so it knows its message from the first broadcast it
    // hears.
    area->SetSwitchMessage(switchMessage);
    if (!panels.HasListener(area))
        panels.AddListener(area);
}

void HypertextViewPalette::EnableTabsWhere(
    LTabsControl& tabs, const LMultiPanelView& area,
    const std::function<bool(int, const toolbox::WindowResource&)>& accepts) {
    for (SInt32 tab = 1; tab <= tabs.CountTabs(); ++tab) {
        // A tab's number is also its panel's index: tab 3 is judged by the resource of panel 3.
        const toolbox::WindowResource* layout =
            toolbox::ResourceStore::Get().FindWindow(area.GetPanelResID(UInt16(tab)));
        // The null test comes first, so the function is never called without a layout to refer to.
        tabs.EnableTab(tab, layout != nullptr && accepts(int(tab), *layout));
    }
}

// A palette leaves the document's active view, its menus, the toolbar and the idle task to
// the document window the user works in.
void HypertextViewPalette::ActivateSelf() { LWindow::ActivateSelf(); }

void HypertextViewPalette::DeactivateSelf() { LWindow::DeactivateSelf(); }

bool HypertextViewPalette::ObeyCommand(CommandT command, void* param) {
    return HypertextView::ObeyCommand(command, param);
}

void HypertextViewPalette::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                             UInt16& mark, std::string& name) {
    HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
}

bool HypertextViewPalette::HandleKeyPress(const EventRecord& event) {
    LWindow* front = LWindow::FetchTopRegular();
    // With no other regular window to type into, the key goes up the chain of commanders from the
    // palette.
    if (!front || front == this)
        return LCommander::HandleKeyPress(event);
    // The target is shared by all windows, so it is lent out: the front window's target is put
    // back, gets the key, and the palette then takes its own again. Without the last step the
    // focus would stay in the front window.
    front->RestoreTarget();
    if (LCommander* target = GetTarget())
        target->HandleKeyPress(event);
    RestoreTarget();
    // The answer is false whatever the target made of the key.
    return false;
}

void HypertextViewPalette::SetModified(bool) {}

void HypertextViewPalette::DoGoTo(Node*, long) {
    Hypertext* hypertext = GetHypertext();
    // Without a hypertext the parent is cleared, so the palette keeps no note of a document it has
    // lost.
    SetParent(hypertext ? hypertext->Root() : nullptr);
    Update(nullptr);
}

bool HypertextViewPalette::IsInView(const Node*) const { return true; }

// One note's redraw becomes a refresh of everything, through DoGoTo and then Update. An Update
// override must therefore not call DoRedraw, or the two would call each other without end.
void HypertextViewPalette::DoRedraw(const Node*) { DoGoTo(nullptr, 0); }
