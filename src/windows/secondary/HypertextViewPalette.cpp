#include "windows/secondary/HypertextViewPalette.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"

HypertextViewPalette::HypertextViewPalette(ResIDT windowID, const std::string& title,
                                           Rect globalBounds, LCommander* superCommander)
    : HypertextView(windowID, title, globalBounds, superCommander) {
    SetWindowPolicy(new PaletteWindow(this));
}

HypertextViewPalette::~HypertextViewPalette() = default;

LWindow* HypertextViewPalette::MakeWindow(ResIDT windowID, LCommander* commander) {
    try {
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
    if (!front || front == this)
        return LCommander::HandleKeyPress(event);
    front->RestoreTarget();
    if (LCommander* target = GetTarget())
        target->HandleKeyPress(event);
    RestoreTarget();
    return false;
}

void HypertextViewPalette::SetModified(bool) {}

void HypertextViewPalette::DoGoTo(Node*, long) {
    Hypertext* hypertext = GetHypertext();
    SetParent(hypertext ? hypertext->Root() : nullptr);
    Update(nullptr);
}

bool HypertextViewPalette::IsInView(const Node*) const { return true; }

void HypertextViewPalette::DoRedraw(const Node*) { DoGoTo(nullptr, 0); }
