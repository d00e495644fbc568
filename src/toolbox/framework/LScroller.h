#pragma once
// A view that holds one scrolling view beside a horizontal and a vertical scroll bar: the
// bars follow the view's image and scroll position, and working a bar scrolls the view,
// pinned to its image.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

class LScrollBar;

class LScroller : public LView, public LListener {
public:
    static constexpr ClassIDT class_ID = FourCC("scrl");
    // The bars' thickness.
    static constexpr SInt16 kBarWidth = 15;
    static constexpr MessageT kHorizontalMessage = FourCC("hscr");
    static constexpr MessageT kVerticalMessage = FourCC("vscr");

    explicit LScroller(PaneIDT paneID, Rect frame);
    ~LScroller() override;

    // Takes the view into the frame less the bars; answers it.
    LView* InstallView(std::unique_ptr<LView> view);
    LView* GetScrollingView() const { return mView; }
    LScrollBar* GetHorizontalBar() const { return mHorizontal; }
    LScrollBar* GetVerticalBar() const { return mVertical; }

    void SubImageChanged(LView* view) override;
    void ListenToMessage(MessageT message, void* param) override;
    void ResizeFrameTo(SInt16 width, SInt16 height) override;

private:
    void PlaceParts();
    void AdjustBars();

    LView* mView = nullptr;            // a subpane
    LScrollBar* mHorizontal = nullptr; // a subpane
    LScrollBar* mVertical = nullptr;   // a subpane
    bool mAdjusting = false;           // the bars are being set from the view
};
