#pragma once
// What the text sidebar asks of the window it sits in: to refill the attribute browser, the
// window's note text pane, and to take the sidebar's background colour as its own.

class FgvWTextView;
class PColor;

class SidebarHolder {
public:
    virtual ~SidebarHolder() = default;
    virtual void UpdateAttributeList() = 0;
    virtual FgvWTextView* GetFgvWTextView() const = 0;
    virtual void SetBackground(const PColor& color) = 0;
};
