/*
 * Keeps the window items of the menu in step with winlist, and answers and carries out the menu's
 * commands. A window's position in winlist gives its command number, so Add, Remove and Clear
 * change the list and the menu together, and GetWindowFor and GetCommandFor convert by plain
 * arithmetic. FindCommandStatus sets how an item looks and ObeyCommand acts on it. The list holds
 * bare pointers that are never deleted here, so a window must stay alive for as long as it is
 * listed.
 */
#include "platform/WindowMenu.h"

#include "document/HypertextDoc.h"
#include "foundation/PString.h"
#include "platform/SMenu.h"
#include "platform/Window.h"
#include "toolbox/framework/LWindow.h"
#include "views/HypertextView.h"
#include "views/Toolbar.h"

#include <algorithm>

std::unique_ptr<SMenu> WindowMenu::menu;
int WindowMenu::first_window_item = 0;
std::vector<Window*> WindowMenu::winlist;

namespace {

constexpr UInt16 kCheckMark = 18;

long Position(Window* w) {
    const auto found = std::find(WindowMenu::winlist.begin(), WindowMenu::winlist.end(), w);
    return found == WindowMenu::winlist.end() ? -1 : long(found - WindowMenu::winlist.begin());
}

std::string Title(Window* w) { return w->AsLWindow() ? w->AsLWindow()->GetUTF8Descriptor() : ""; }

} // namespace

void WindowMenu::Initialize() {
    if (menu)
        return;
    menu = SMenu::FromMenuBar(kMenuID);
    // Counted once, before Add has put any window items in; a later count would include them.
    // While no menu is found, each call tries again.
    if (menu)
        first_window_item = menu->GetCount();
}

bool WindowMenu::CanShow(Window* w) const { return w && w->CanAppearInWindowMenu(); }

bool WindowMenu::Has(Window* w) const { return Position(w) >= 0; }

void WindowMenu::Add(Window* w) {
    Initialize();
    if (!menu || !CanShow(w) || Has(w))
        return;
    winlist.push_back(w);
    const int n = int(winlist.size());
    // The window is already in the list, so n starts at 1: the first gets command 2000, the third
    // 2002.
    menu->InsertUTF(Title(w), cmd_FirstWindow - 1 + n, n + first_window_item + 1);
}

void WindowMenu::Remove(Window* w) {
    Initialize();
    const long i = Position(w);
    if (!menu || i < 0)
        return;
    const long count = long(winlist.size());
    winlist.erase(winlist.begin() + i);
    // Uses the count from before the erase, so the items of the removed window and all those after
    // it go. With A, B and C listed, removing B takes out 2001 and 2002, and the loop below puts C
    // back as 2001.
    for (long k = i; k < count; ++k)
        menu->RemoveCommand(cmd_FirstWindow + k);
    // The windows after it again, so that each command stays 2000 + its position.
    for (long k = i; k < long(winlist.size()); ++k) {
        const std::string title =
            PString::WithoutSpecialMenuCharacters(Title(winlist[std::size_t(k)]));
        menu->InsertUTF(title, cmd_FirstWindow + k, menu->GetCount());
    }
}

void WindowMenu::Update(Window* w) {
    if (!Has(w))
        return;
    Remove(w);
    // Add tests the window again, so one that may no longer appear in the menu drops out of the
    // list here.
    Add(w);
}

void WindowMenu::Clear() {
    Initialize();
    if (!menu)
        return;
    const int first = menu->FindCommand(cmd_FirstWindow);
    if (first == 0)
        return;
    for (std::size_t k = 0; k < winlist.size(); ++k)
        menu->Remove(first);
    winlist.clear();
}

void WindowMenu::Rebuild(const std::vector<Window*>& windows) {
    Clear();
    // Goes backwards, so the last window given gets command 2000.
    for (auto w = windows.rbegin(); w != windows.rend(); ++w)
        Add(*w);
}

int WindowMenu::GetCount() const { return int(winlist.size()); }

int WindowMenu::CountWindowsFor(HypertextDoc* doc) {
    int count = 0;
    for (Window* w : winlist) {
        HypertextView* view = w->AsHypertextView();
        // Windows that are not document windows are left out even when doc is null.
        if (view && (!doc || doc->HasView(view)))
            ++count;
    }
    return count;
}

SMenu* WindowMenu::GetMenu() const { return menu.get(); }
std::vector<Window*> WindowMenu::GetWindowList() const { return winlist; }

long WindowMenu::GetCommandFor(Window* w) const {
    const long i = Position(w);
    return i < 0 ? 0 : cmd_FirstWindow + i;
}

Window* WindowMenu::GetWindowFor(long command) const {
    // The upper bound moves with the list: with three windows, 2002 is the last command that finds
    // one.
    if (command < cmd_FirstWindow || command >= cmd_FirstWindow + GetCount())
        return nullptr;
    return winlist[std::size_t(command - cmd_FirstWindow)];
}

bool WindowMenu::IsWindowMenuCommand(long command) const {
    switch (command) {
    case cmd_SendBehind:
    case cmd_BringAllToFront:
    case cmd_Minimize:
    case cmd_PassedOn:
        return true;
    default:
        return command >= cmd_FirstWindow && command < cmd_FirstWindow + GetCount();
    }
}

void WindowMenu::SendBehind() {
    if (LWindow* top = LWindow::FetchTopRegular())
        top->SendBehindAll();
}

bool WindowMenu::CanSendBehind() const {
    int documents = 0;
    for (LWindow* w : LWindow::GetWindowList())
        if (w->IsVisible() && dynamic_cast<HypertextView*>(w))
            ++documents;
    // Sending a window behind needs another visible document window to come forward.
    return documents >= 2;
}

void WindowMenu::Minimize() { Minimize(LWindow::FetchTopRegular(), true); }

void WindowMenu::Minimize(LWindow* window, bool collapse) {
    if (window && window->IsCollapsable())
        window->Collapse(collapse);
}

bool WindowMenu::CanMinimize() const {
    const LWindow* top = LWindow::FetchTopRegular();
    return top && top->IsCollapsable();
}

void WindowMenu::ToggleToolbar() const {
    if (Toolbar::ToolbarIsVisible())
        Toolbar::Hide();
    else
        Toolbar::Show();
}

bool WindowMenu::ToolbarIsVisible() const { return Toolbar::ToolbarIsVisible(); }

void WindowMenu::BringAllToFront() {
    // Fetched before the loop, because selecting the listed windows changes which one is in front.
    // The loop ends with the first in the list, and the saved window is then selected over it.
    LWindow* front = LWindow::FetchTopRegular();
    for (auto w = winlist.rbegin(); w != winlist.rend(); ++w)
        (*w)->Select();
    if (front)
        front->Select();
}

// Fills in only what applies to the command. The name is set just for the toolbar item, and for a
// command not known here all the outputs keep the caller's values.
void WindowMenu::FindCommandStatus(long command, bool& enabled, bool& showsCheck, UInt16& checkChar,
                                   std::string& name) {
    switch (command) {
    case cmd_SendBehind:
        showsCheck = false;
        enabled = CanSendBehind();
        return;
    case cmd_ToggleToolbar:
        enabled = true;
        showsCheck = true;
        if (ToolbarIsVisible()) {
            checkChar = kCheckMark;
            name = "Hide Toolbar";
        } else {
            checkChar = 0;
            name = "Show Toolbar";
        }
        return;
    case cmd_BringAllToFront:
        showsCheck = false;
        enabled = !winlist.empty();
        return;
    case cmd_Minimize:
        showsCheck = false;
        enabled = CanMinimize();
        return;
    default:
        if (!IsWindowMenuCommand(command))
            return;
        enabled = true;
        showsCheck = true;
        const Window* w = GetWindowFor(command);
        // cmd_PassedOn also gets here; it belongs to no window, so it is enabled without a check
        // mark.
        checkChar = w && IsCurrent(*w) ? kCheckMark : 0;
        return;
    }
}

bool WindowMenu::IsCurrent(const Window& w) const {
    // The active window, when the menu lists it: a window put in front of it without taking
    // the keys (a tip) is not the one the user works in.
    const LWindow* active = LWindow::GetActiveWindow();
    const bool listed = active != nullptr && std::any_of(winlist.begin(), winlist.end(), [&](Window* x) {
        return x->AsLWindow() == active;
    });
    // If the active window is not listed, such as a dialog, the check falls to the top regular
    // window. If it is listed, it alone is checked, even with another window in front.
    return listed ? w.AsLWindow() == active : w.IsTopWindow();
}

bool WindowMenu::ObeyCommand(long command, void*) {
    switch (command) {
    case cmd_SendBehind:
        SendBehind();
        return true;
    case cmd_ToggleToolbar:
        ToggleToolbar();
        return true;
    case cmd_BringAllToFront:
        BringAllToFront();
        return true;
    case cmd_Minimize:
        Minimize();
        return true;
    default:
        // cmd_PassedOn finds no window and answers false, which leaves it for another handler.
        if (Window* w = GetWindowFor(command)) {
            // A collapsed window is expanded before it is selected.
            Minimize(w->AsLWindow(), false);
            w->Select();
            return true;
        }
        return false;
    }
}
