/*
 * Scrolling is checked first on a lone view and then on a view joined to two scroll bars. The link
 * runs both ways: scrolling the view or resizing its image updates the bars, and setting a bar's
 * value scrolls the view through its pinned call, which the counting subclass records. The last
 * test builds the same arrangement from a window resource registered in the shared store.
 */
#include "toolbox/framework/LScroller.h"
#include "toolbox/framework/LScrollBar.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A view that counts the scrolls it is asked for.
struct CountingView : LView {
    // Goes up only through the override below, so a scroll that takes another route, such as
    // ScrollImageTo, leaves it alone.
    int pinned = 0;
    using LView::LView;
    void ScrollPinnedImageBy(long dx, long dy, bool refresh) override {
        ++pinned;
        LView::ScrollPinnedImageBy(dx, dy, refresh);
    }
};

// GetScrollPosition answers through its argument; returning the point lets an expectation read h
// or v directly.
SPoint32 Position(const LView& view) {
    SPoint32 p;
    view.GetScrollPosition(p);
    return p;
}

} // namespace

TEST(LView, PinnedScrollingStaysOnTheImage) {
    LView view(1, Rect{0, 0, 100, 200}); // 200 wide, 100 high
    view.ResizeImageTo(500, 300, false);
    // The cases run in order on one view, each starting where the last ended. The limits are image
    // less frame: 500 - 200 = 300 across and 300 - 100 = 200 down. So 50 - 80 stops at 0, 1000
    // stops at 300, and 300 - 10 gives 290.
    struct Case {
        long dx, dy;
        SInt32 h, v;
    } cases[] = {{50, 20, 50, 20}, {-80, -80, 0, 0}, {1000, 1000, 300, 200}, {-10, 0, 290, 200}};
    for (const Case& c : cases) {
        view.ScrollPinnedImageBy(c.dx, c.dy, false);
        EXPECT_EQ(Position(view).h, c.h) << c.dx;
        EXPECT_EQ(Position(view).v, c.v) << c.dy;
    }
    // Its own coordinates are the image's: the frame shows the scrolled part.
    Rect local;
    view.CalcLocalFrameRect(local);
    EXPECT_EQ(local.left, 290);
    EXPECT_EQ(local.top, 200);
    // Local is port plus scroll position here, as the frame starts at 0: 10 + 290 = 300, and the
    // way back subtracts the same 290.
    Point p{10, 10};
    view.PortToLocalPoint(p);
    EXPECT_EQ(p.h, 300);
    view.LocalToPortPoint(p);
    EXPECT_EQ(p.h, 10);
    // An image smaller than the frame does not scroll.
    view.ResizeImageTo(50, 50, false);
    view.ScrollPinnedImageBy(5, 5, false);
    EXPECT_EQ(Position(view).h, 0);
    EXPECT_EQ(Position(view).v, 0);
}

TEST(LScroller, TheBarsFollowTheViewAndScrollIt) {
    LScroller scroller(1, Rect{0, 0, 215, 315});
    auto* view =
        static_cast<CountingView*>(scroller.InstallView(std::make_unique<CountingView>(2, Rect{})));
    // The view was made with an empty frame, so its size comes from the scroller: 315 - 15 = 300
    // wide and 215 - 15 = 200 high, one bar's width off either way.
    EXPECT_EQ(view->GetFrame().right, 300);
    EXPECT_EQ(view->GetFrame().bottom, 200);
    view->ResizeImageTo(1000, 800, false);
    LScrollBar* across = scroller.GetHorizontalBar();
    LScrollBar* down = scroller.GetVerticalBar();
    // A bar's maximum is the image less the visible part: 1000 - 300 = 700 across, 800 - 200 = 600
    // down.
    EXPECT_EQ(across->GetMaxValue(), 700);
    EXPECT_EQ(down->GetMaxValue(), 600);
    EXPECT_EQ(across->GetPageSize(), 300);
    view->ScrollImageTo(120, 40, false);
    EXPECT_EQ(across->GetValue(), 120);
    EXPECT_EQ(down->GetValue(), 40);
    EXPECT_EQ(view->pinned, 0);
    // The user works a bar: the view scrolls, pinned.
    across->SetValue(500);
    EXPECT_EQ(Position(*view).h, 500);
    EXPECT_EQ(view->pinned, 1);
    down->SetValue(600);
    EXPECT_EQ(Position(*view).v, 600);
    // A smaller image shrinks the bars' range, never below where the view stands.
    view->ResizeImageTo(400, 250, false);
    // The image alone would allow 400 - 300 = 100, but the view still stands at 500, so the
    // maximum stays there.
    EXPECT_EQ(across->GetMaxValue(), 500);
    // A scroll by nothing still pins: it pulls the view from 500 back to 100, and the bar's range
    // and value follow.
    view->ScrollPinnedImageBy(0, 0, false);
    EXPECT_EQ(Position(*view).h, 100);
    EXPECT_EQ(across->GetMaxValue(), 100);
    EXPECT_EQ(across->GetValue(), 100);
}

TEST(LScroller, AWindowResourceScrollsTheFirstViewItHolds) {
    toolbox::WindowResource w;
    w.id = 29001;
    w.bounds = Rect{40, 40, 240, 340};
    toolbox::PaneResource scroller;
    scroller.classID = LScroller::class_ID;
    scroller.paneID = 10;
    scroller.frame = Rect{0, 0, 200, 300};
    toolbox::PaneResource view;
    view.classID = LView::class_ID;
    view.paneID = 11;
    // Copied while view has its class and ID 11, so only the ID needs changing. The order of the
    // children matters: the first one becomes the scrolling view.
    toolbox::PaneResource other = view;
    other.paneID = 12;
    scroller.children = {view, other};
    w.panes = {scroller};
    toolbox::ResourceStore::Get().AddWindow(w);

    const std::unique_ptr<LWindow> window = LWindow::CreateWindow(w.id, nullptr);
    auto* made = dynamic_cast<LScroller*>(window->FindPaneByID(10));
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->GetScrollingView(), nullptr);
    EXPECT_EQ(made->GetScrollingView()->GetPaneID(), 11);
    // The view fills the scroller less its bars; the second view is an ordinary pane.
    const Rect frame = made->GetScrollingView()->GetFrame();
    EXPECT_EQ(frame.right - frame.left, 300 - LScroller::kBarWidth);
    EXPECT_EQ(frame.bottom - frame.top, 200 - LScroller::kBarWidth);
    EXPECT_NE(window->FindPaneByID(12), nullptr);
}
