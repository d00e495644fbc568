// A window resized as the user drags its corner: the panes that reach its right or bottom edge
// keep reaching it, the others keep their frames, and views pass the change on inside.

#include "toolbox/framework/LView.h"
#include "toolbox/framework/LWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

Rect Frame(const LPane* pane) { return pane->GetFrame(); }

TEST(LViewFollowSize, PanesAtTheEdgesFollowAWindowsNewSizeAndTheOthersStay) {
    LWindow window(128, "Window", Rect{100, 100, 400, 500}, nullptr); // 400 wide, 300 high
    // A strip across the top, a fixed button, and a half that fills the rest with a list in it.
    LPane* strip = window.AddSubPane(std::make_unique<LPane>(1, Rect{0, 0, 30, 400}));
    LPane* button = window.AddSubPane(std::make_unique<LPane>(2, Rect{40, 10, 60, 90}));
    auto* half =
        static_cast<LView*>(window.AddSubPane(std::make_unique<LView>(3, Rect{30, 100, 300, 400})));
    LPane* list = half->AddSubPane(std::make_unique<LPane>(4, Rect{10, 10, 270, 300}));
    LPane* caption = half->AddSubPane(std::make_unique<LPane>(5, Rect{0, 0, 10, 120}));

    window.DoSetBounds(Rect{100, 100, 460, 620}); // 120 wider, 60 higher
    const struct {
        const char* what;
        const LPane* pane;
        Rect frame; // top, left, bottom, right
    } cases[] = {
        {"the strip widens", strip, {0, 0, 30, 520}},
        {"the button stays", button, {40, 10, 60, 90}},
        {"the half fills the rest", half, {30, 100, 360, 520}},
        {"the list in it follows it", list, {10, 10, 330, 420}},
        {"the caption in it stays", caption, {0, 0, 10, 120}},
    };
    for (const auto& c : cases) {
        const Rect f = Frame(c.pane);
        EXPECT_EQ(f.top, c.frame.top) << c.what;
        EXPECT_EQ(f.left, c.frame.left) << c.what;
        EXPECT_EQ(f.bottom, c.frame.bottom) << c.what;
        EXPECT_EQ(f.right, c.frame.right) << c.what;
    }
}

} // namespace
