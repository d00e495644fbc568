#pragma once
// The canvas of the map, outline, chart and treemap windows, as the window's policies reach
// it: its zoom step, its scroll place and the expansion of its containers.

#include "toolbox/framework/LView.h"
#include "toolbox/framework/MacTypes.h"

class DrawingPolicy;
class LayoutPolicy;
class Node;

class MapPane : public LView {
public:
    using LView::LView;

    virtual int GetScaleSetting() const = 0;
    // Sets the zoom step and redraws, animating the change when asked.
    virtual void SetScale(int scale, bool animate) = 0;
    virtual void GetScrollPosition(SPoint32& p) const = 0;
    virtual void ScrollToRememberedPlace() = 0;
    virtual void DontRecordScroll(bool on) = 0;
    virtual void ScrollTo(const Node* note, bool animate) = 0;
    virtual bool IsExpanded(const Node* note) const = 0;
    virtual void ExpandNode(Node* note, bool expand, bool all) = 0;
    // The policies the pane holds now, none before it is given them; hit-testing asks them.
    virtual DrawingPolicy* GetDrawingPolicy() const { return nullptr; }
    virtual LayoutPolicy* GetLayoutPolicy() const { return nullptr; }
    // Pane operations of the command policies; a pane that does not offer one keeps its
    // answer here: no scrolling, no order, nothing selectable, no indentation.
    // Scrolls the image, kept inside its bounds.
    virtual void ScrollPinnedImageBy(long, long, bool) {}
    // The note shown after or before this one in the pane's order; none at either end.
    virtual Node* NodeAfter(const Node*) const { return nullptr; }
    virtual Node* NodeBefore(const Node*) const { return nullptr; }
    virtual bool CanSelect(const Node*) const { return false; }
    // How far one outline level sets a note in, in pixels.
    virtual int Indentation() const { return 0; }
};
