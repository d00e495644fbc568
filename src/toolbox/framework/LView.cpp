#include "toolbox/framework/LView.h"

LView::LView(PaneIDT paneID, Rect frame) : LPane(paneID, frame) {}

LView::~LView() {
    // Panes may look at their view while they die, so they go first, last made first.
    while (!mSubPanes.empty())
        mSubPanes.pop_back();
}

LPane* LView::FindPaneByID(PaneIDT id) {
    if (id == GetPaneID())
        return this;
    for (auto& pane : mSubPanes)
        if (LPane* found = pane->FindPaneByID(id))
            return found;
    return nullptr;
}

LPane* LView::AddSubPane(std::unique_ptr<LPane> pane) {
    LPane* p = pane.get();
    if (p == nullptr)
        return nullptr;
    p->SetSuperView(this);
    mSubPanes.push_back(std::move(pane));
    return p;
}

std::unique_ptr<LPane> LView::RemoveSubPane(LPane* pane) {
    for (auto it = mSubPanes.begin(); it != mSubPanes.end(); ++it) {
        if (it->get() == pane) {
            std::unique_ptr<LPane> owned = std::move(*it);
            mSubPanes.erase(it);
            owned->SetSuperView(nullptr);
            return owned;
        }
    }
    return nullptr;
}

void LView::ForEachPane(const std::function<void(LPane&)>& visit) {
    for (auto& pane : mSubPanes) {
        visit(*pane);
        if (auto* view = dynamic_cast<LView*>(pane.get()))
            view->ForEachPane(visit);
    }
}
