#include "document/ViewManager.h"

#include "views/HypertextView.h"

#include <algorithm>

HypertextView* ViewManager::GetView(int i) const {
    return i >= 0 && i < GetCount() ? mViews[size_t(i)] : nullptr;
}

bool ViewManager::Has(HypertextView* view) const {
    return std::find(mViews.begin(), mViews.end(), view) != mViews.end();
}

bool ViewManager::Has(Changeable* view) const {
    return std::any_of(mViews.begin(), mViews.end(),
                       [view](HypertextView* v) { return static_cast<Changeable*>(v) == view; });
}

void ViewManager::Add(HypertextView* view) { mViews.push_back(view); }

void ViewManager::Remove(HypertextView* view) { std::erase(mViews, view); }

std::vector<Changeable*> ViewManager::Changeables() const { return {mViews.begin(), mViews.end()}; }

void ViewManager::UpdateAllViews() {
    for (HypertextView* view : std::vector<HypertextView*>(mViews))
        view->Update(nullptr);
}

void ViewManager::UpdateAfterRules() {
    for (HypertextView* view : std::vector<HypertextView*>(mViews))
        view->UpdateAfterRules(nullptr);
}

void ViewManager::RedrawAllViews() {
    for (HypertextView* view : std::vector<HypertextView*>(mViews))
        view->RefreshLayout(nullptr);
}
