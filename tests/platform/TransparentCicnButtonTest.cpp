/*
 * Checks that clicks fall through the transparent part of an icon button to the pane behind it.
 * Each test builds a window with two overlapping panes and asks either the framework which pane is
 * at a point, or the button itself whether it is hit. The last test makes the button from a pane
 * resource instead.
 */
#include "platform/TransparentCicnButton.h"
#include "support/RecordingPanes.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LApplication.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using testsupport::RecordingPane;

namespace {

constexpr ResIDT kIcon = 29000;

// A window with a pane, and over it a transparent button whose 32-pixel icon is opaque in
// its top half only (the button's frame at port (20, 20)).
struct World {
    World() {
        toolbox::HeadlessDisplay::Get().FlushEvents(everyEvent);
        std::ifstream in(std::string(QF_FIXTURES) + "/icons/blue.png", std::ios::binary);
        // The icon goes into the store before the button that names it is made.
        toolbox::ResourceStore::Get().AddResource(
            FourCC("cicn"), kIcon, std::string(std::istreambuf_iterator<char>(in), {}));
        behind = static_cast<RecordingPane*>(
            window->AddSubPane(std::make_unique<RecordingPane>(1, Rect{0, 0, 100, 100})));
        button = static_cast<TransparentCicnButton*>(window->AddSubPane(
            std::make_unique<TransparentCicnButton>(2, Rect{20, 20, 52, 52}, 0, kIcon, 0)));
    }

    // Takes horizontal first, while Point is filled vertical first, hence the swap.
    LPane* At(SInt16 h, SInt16 v) { return LApplication::FindPaneAt(*window, Point{v, h}); }

    LApplication app;
    // Declared after the application it is given as superior, so it is destroyed first.
    std::unique_ptr<LWindow> window =
        std::make_unique<LWindow>(128, "Buttons", Rect{100, 100, 300, 300}, &app);
    RecordingPane* behind = nullptr;
    TransparentCicnButton* button = nullptr;
};

TEST(TransparentCicnButton, OnlyTheOpaquePartOfTheIconIsHit) {
    World w;
    ASSERT_NE(w.button->GetNormalIcon(), nullptr);
    EXPECT_EQ(w.At(25, 25), w.button); // opaque
    EXPECT_EQ(w.At(25, 45), w.behind); // transparent: the pane behind has the click
    EXPECT_EQ(w.At(60, 25), w.behind); // outside the frame
    // The frame starts at 20, so the 16 opaque rows are 20 to 35: row 35 is the last that hits and
    // 36 the first that misses. Column 51 is the last inside the frame.
    EXPECT_TRUE(w.button->IsHitBy(51, 35));
    EXPECT_FALSE(w.button->IsHitBy(51, 36));
}

TEST(TransparentCicnButton, AFrameOfAnotherSizeAnswersWhole) {
    World w;
    // At 40 by 40 the frame no longer matches the 32-pixel icon, so a point over a transparent
    // pixel now hits.
    w.button->ResizeFrameTo(40, 40);
    EXPECT_EQ(w.At(25, 45), w.button);
}

TEST(TransparentCicnButton, ADisabledButtonIsNeverHit) {
    World w;
    w.button->Disable();
    EXPECT_FALSE(w.button->IsHitBy(25, 25));
    EXPECT_EQ(w.At(25, 25), w.behind);
}

TEST(TransparentCicnButton, WindowsBuiltFromResourcesMakeIt) {
    World w;
    toolbox::PaneResource r;
    r.classID = TransparentCicnButton::class_ID;
    r.frame = Rect{0, 0, 32, 32};
    r.extra["icon"] = std::to_string(kIcon);
    auto pane = toolbox::PaneRegistry::Get().MakePane(r, nullptr);
    auto* made = dynamic_cast<TransparentCicnButton*>(pane.get());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetNormalIcon(), nullptr);
}

} // namespace
