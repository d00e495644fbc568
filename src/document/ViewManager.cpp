/*
 * Broadcasts go through ForEach, which walks a copy of mViews, while lookups search the list
 * itself in order, so position decides which match wins. Add makes this manager a listener of the
 * view; the view's kWindowDying message then comes back through ListenToMessage to Remove, which
 * ends both the listing and the listening. Add and Remove change the Window menu along with the
 * list.
 */
#include "document/ViewManager.h"

#include "platform/Window.h"
#include "platform/WindowMenu.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LWindow.h"
#include "views/HypertextView.h"

#include <algorithm>

namespace {

constexpr int kTextKind = 5;
// Stored window records only: a note text window.
constexpr int kStoredTextKind = 218;

} // namespace

template <typename F> void ViewManager::ForEach(F&& tell) {
    // The copy keeps the loop valid when a callback adds or removes entries of mViews; a view
    // added meanwhile is not told in this pass.
    for (HypertextView* view : std::vector<HypertextView*>(mViews)) {
        ThrowIf_(view == nullptr);
        tell(view);
    }
}

void ViewManager::UpdateAllViews() {
    ForEach([](HypertextView* v) { v->Update(nullptr); });
}

void ViewManager::UpdateAfterRules() {
    ForEach([](HypertextView* v) { v->UpdateAfterRules(nullptr); });
}

void ViewManager::RedrawAllViews() {
    ForEach([](HypertextView* v) { v->RefreshLayout(nullptr); });
}

void ViewManager::InscribeAllViews() {
    HypertextView* active = ActiveView();
    ForEach([active](HypertextView* v) {
        if (v == active)
            return;
        v->ValidateMe();
        v->Inscribe();
    });
    // The active view was looked up before the others wrote, and may have left the list since. Has
    // only compares pointers, so it can be asked about a view that is gone.
    if (active && Has(active)) {
        active->ValidateMe();
        active->Inscribe();
    }
}

void ViewManager::Validate() {
    ForEach([](HypertextView* v) { v->ValidateMe(); });
}

void ViewManager::UpdateNow() {
    ForEach([](HypertextView* v) {
        if (Window* w = v->GetWindow()) {
            w->UpdatePort();
            w->FlushPortBuffer();
        }
    });
}

void ViewManager::UpdateAfterInscribe(const Prefs* prefs) {
    ForEach([prefs](HypertextView* v) { v->SetPreferences(prefs); });
}

void ViewManager::CloseViews(HypertextDoc* doc) {
    // Closing a view takes it off the list.
    ForEach([doc](HypertextView* v) {
        v->ValidateMe();
        if (!v->IsIn(doc))
            return;
        // Hiding and the menu removal come before DoClose, because the view and its window may not
        // outlast that call.
        if (Window* w = v->GetWindow()) {
            w->Hide();
            WindowMenu().Remove(w);
        }
        v->DoClose();
    });
}

void ViewManager::SetModified(bool modified) {
    ForEach([modified](HypertextView* v) { v->SetModified(modified); });
}

void ViewManager::DoDeferredLayouts() {
    ForEach([](HypertextView* v) { v->LayoutIfNeeded(); });
}

HypertextView* ViewManager::GetView(int i) const {
    return i >= 0 && i < GetCount() ? mViews[size_t(i)] : nullptr;
}

bool ViewManager::IsViewFor(HypertextView* view, int kind, const Node* note) const {
    if (!view || (note && view->Viewing() != note))
        return false;
    const int type = view->GetType();
    // The match works one way: kind 218 finds a view of type 5, but kind 5 does not find a view of
    // type 218.
    return type == kind || (kind == kStoredTextKind && type == kTextKind);
}

HypertextView* ViewManager::Find(int kind, const Node* note) const {
    HypertextView* last = nullptr;
    for (HypertextView* view : mViews) {
        if (!IsViewFor(view, kind, note))
            continue;
        const Window* w = view->GetWindow();
        // A view without a window counts as not selected and is returned at once. If two views
        // match and the first is selected, the second is returned; if the selected one is the only
        // match, it comes back after the loop.
        if (!w || !w->IsSelected())
            return view;
        last = view;
    }
    return last;
}

HypertextView* ViewManager::Find(LWindow* window) const {
    if (!window)
        return nullptr;
    for (HypertextView* view : mViews) {
        const Window* w = view->GetWindow();
        if (w && w->AsLWindow() == window)
            return view;
    }
    return nullptr;
}

bool ViewManager::Has(HypertextView* view) const {
    return std::find(mViews.begin(), mViews.end(), view) != mViews.end();
}

bool ViewManager::Has(Changeable* view) const {
    // Each view is converted to its Changeable base before comparing, since the base part may lie
    // at another address than the view itself.
    return std::any_of(mViews.begin(), mViews.end(),
                       [view](HypertextView* v) { return static_cast<Changeable*>(v) == view; });
}

void ViewManager::Add(HypertextView* view) {
    ThrowIf_(view == nullptr);
    // Duplicates are not refused: a view added twice is listed twice, and Remove erases both
    // entries.
    mViews.push_back(view);
    view->AddListener(this);
    if (Window* w = view->GetWindow())
        WindowMenu().Add(w);
}

void ViewManager::ListenToMessage(MessageT message, void* param) {
    // The cast from void* adjusts nothing, so the sender has to pass a HypertextView pointer, not
    // a pointer to one of its bases.
    if (message == HypertextView::kWindowDying && param != nullptr)
        Remove(static_cast<HypertextView*>(param));
}

void ViewManager::Update(HypertextView* view) {
    if (Window* w = view ? view->GetWindow() : nullptr)
        WindowMenu().Update(w);
}

void ViewManager::Remove(HypertextView* view) {
    // The leaving view is still listed here and is checked with the rest; a throw leaves the list
    // and the menu as they were.
    Validate();
    std::erase(mViews, view);
    if (view)
        view->RemoveListener(this);
    if (Window* w = view ? view->GetWindow() : nullptr)
        WindowMenu().Remove(w);
}

void ViewManager::MoveToFront(HypertextView* view) {
    const auto found = std::find(mViews.begin(), mViews.end(), view);
    if (found == mViews.end() || found == mViews.begin())
        return;
    // This swaps and does not shift the views between: moving C to the front of A, B, C gives C,
    // B, A.
    std::iter_swap(mViews.begin(), found);
    Update(view);
}

void ViewManager::SelectNextView() {
    LWindow* front = LWindow::FetchTopRegular();
    if (front && !front->IsOnDuty())
        front->Activate();
}

int ViewManager::CountDocumentWindows(HypertextDoc* doc) const {
    const WindowMenu menu;
    return int(std::count_if(mViews.begin(), mViews.end(), [doc, &menu](HypertextView* v) {
        return v->IsIn(doc) && menu.CanShow(v->GetWindow());
    }));
}

bool ViewManager::IsLastWindow(HypertextDoc* doc, HypertextView* view) const {
    WindowMenu menu;
    Window* w = view ? view->GetWindow() : nullptr;
    // A count of 0 passes the first test too; Has then requires that the view's own window be in
    // the menu.
    return menu.CountWindowsFor(doc) < 2 && w && menu.Has(w);
}

HypertextView* ViewManager::ActiveView() const {
    for (HypertextView* view : mViews) {
        const Window* w = view->GetWindow();
        if (w && w->IsOnDuty())
            return view;
    }
    return nullptr;
}

// The vector is built anew on each call, so later additions and removals do not show in it.
std::vector<Changeable*> ViewManager::Changeables() const { return {mViews.begin(), mViews.end()}; }
