#pragma once
// What a pane inside a map window asks of the window that holds it: to show, hide and place
// the panes that show a note's text.

class LPane;
class SRect;

class MapHolder {
public:
    virtual void HideText() = 0;
    virtual void ShowText() = 0;
    // Places the text panes in the rectangle (the holder's port coordinates).
    virtual void AdjustPanePositions(const SRect& area) = 0;
    virtual LPane* GetSidebar() const { return nullptr; }
    virtual int SidebarWidth() const { return 0; }

protected:
    ~MapHolder() = default;
};
