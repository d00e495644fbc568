#pragma once
// A pane that holds and owns other panes.

#include "toolbox/framework/LPane.h"

#include <functional>
#include <memory>
#include <vector>

class LView : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("view");

    explicit LView(PaneIDT paneID = PaneIDT_Unspecified, Rect frame = {});
    ~LView() override;

    LPane* FindPaneByID(PaneIDT id) override;

    // Takes ownership; answers the pane.
    LPane* AddSubPane(std::unique_ptr<LPane> pane);
    // Gives up ownership of a direct subpane to the caller.
    std::unique_ptr<LPane> RemoveSubPane(LPane* pane);
    const std::vector<std::unique_ptr<LPane>>& GetSubPanes() const { return mSubPanes; }

    // Every pane below this view, depth first.
    void ForEachPane(const std::function<void(LPane&)>& visit);

private:
    std::vector<std::unique_ptr<LPane>> mSubPanes;
};
