#pragma once
// A splitter between two panes of a window: dragging it moves a vertical dividing line
// between 100 and 400 pixels, and the line's place becomes the control's value, broadcast to
// the window that lays its panes out by it.

#include "toolbox/framework/LControl.h"

class LWindow;

class PaneSizer : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("Psiz");
    static constexpr SInt32 kMinimum = 100;
    static constexpr SInt32 kMaximum = 400;
    static constexpr SInt32 kInitial = 200;

    PaneSizer(PaneIDT paneID, Rect frame, MessageT valueMessage);
    // Lets windows built from resources hold pane sizers.
    static void RegisterClass();

    SInt32 GetValue() const override { return LControl::GetValue(); }
    void DrawSelf() override;
    void HotSpotResult(SInt16) override;
    // Follows the mouse with the line while the button is down; false outside a window.
    bool TrackHotSpot(SInt16 hotSpot, Point where, SInt16 modifiers) override;
    // A vertical line at x from the top to the bottom of the rectangle, in the current pen.
    virtual void DrawLine(int x, const Rect& r);
    // The first window among the views that enclose the control; null when there is none.
    virtual LWindow* GetEnclosingWindow() const;
};
