// A bevel button's picture: kept by the button, drawn centred in its frame on the port's
// canvas, replaced and dropped by new content.

#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"

#include <gtest/gtest.h>

#include <memory>

using toolbox::RGBA8;

namespace {

const RGBA8 kWhite{255, 255, 255, 255};
const RGBA8 kGreen{0, 255, 0, 255};
const RGBA8 kMagenta{255, 0, 255, 255};

// A picture of the size, its left half the one colour and its right half the other.
CGImage* TwoTone(int width, int height, RGBA8 left, RGBA8 right) {
    auto pixels = std::make_unique<toolbox::Canvas>(width, height);
    pixels->BeginDirect();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels->Row(y)[x] = toolbox::Canvas::Pack(x < width / 2 ? left : right);
    pixels->EndDirect();
    return new CGImage(std::move(pixels));
}

ControlButtonContentInfo Picture(CGImage* image) {
    ControlButtonContentInfo info;
    info.contentType = kControlContentCGImageRef;
    info.imageRef = image;
    return info;
}

// A window holding a 40 by 40 bevel button at (20, 10) in the port.
struct BevelWindow : ::testing::Test {
    LWindow window{1, "w", Rect{40, 40, 140, 140}, nullptr};
    LBevelButton* button = static_cast<LBevelButton*>(window.AddSubPane(
        std::make_unique<LBevelButton>(5, Rect{10, 20, 50, 60}, 'bevb', 0, "badge")));

    BevelWindow() { window.Show(); }
    RGBA8 At(int x, int y) { return window.GetMacPort()->GetCanvas()->PixelAt(x, y); }
    void Redraw() {
        window.InvalPortRect(Rect{0, 0, 100, 100});
        window.UpdatePort();
    }
};

TEST_F(BevelWindow, DrawsItsPictureCentredInItsFrameOnly) {
    CGImage* image = TwoTone(20, 10, kGreen, kMagenta);
    button->SetContentInfo(Picture(image));
    // The button keeps the picture when the caller lets it go.
    CGImageRelease(image);
    ASSERT_NE(button->GetPicture(), nullptr);
    EXPECT_EQ(button->GetContentInfo().contentType, kControlContentCGImageRef);
    Redraw();
    // Centred: x 30..49, y 25..34 in the port.
    EXPECT_EQ(At(30, 25), kGreen);
    EXPECT_EQ(At(39, 34), kGreen);
    EXPECT_EQ(At(40, 25), kMagenta);
    EXPECT_EQ(At(49, 34), kMagenta);
    for (auto [x, y] : {std::pair{29, 30}, {50, 30}, {35, 24}, {35, 35}})
        EXPECT_EQ(At(x, y), kWhite) << x << "," << y;

    // A picture larger than the frame is clipped to it.
    CGImage* wide = TwoTone(100, 100, kMagenta, kGreen);
    button->SetContentInfo(Picture(wide));
    CGImageRelease(wide);
    Redraw();
    EXPECT_EQ(At(20, 10), kMagenta);
    EXPECT_EQ(At(59, 49), kGreen);
    for (auto [x, y] : {std::pair{19, 30}, {60, 30}, {40, 9}, {40, 50}})
        EXPECT_EQ(At(x, y), kWhite) << x << "," << y;
}

TEST_F(BevelWindow, DisabledPictureIsFadedAndTextContentDrawsNothing) {
    CGImage* image = TwoTone(40, 40, kGreen, kGreen);
    button->SetContentInfo(Picture(image));
    CGImageRelease(image);
    button->Disable();
    Redraw();
    const RGBA8 faded = At(40, 30);
    EXPECT_GT(faded.r, 100);
    EXPECT_EQ(faded.g, 255);

    // Back to a title: the picture is dropped and nothing is drawn.
    button->SetContentInfo(ControlButtonContentInfo{});
    EXPECT_EQ(button->GetPicture(), nullptr);
    Redraw();
    EXPECT_EQ(At(40, 30), kWhite);
    // A picture pointer given with other content is not taken.
    CGImage* stray = TwoTone(4, 4, kGreen, kGreen);
    ControlButtonContentInfo icon;
    icon.contentType = kControlContentIconSuiteRes;
    icon.imageRef = stray;
    button->SetContentInfo(icon);
    EXPECT_EQ(button->GetPicture(), nullptr);
    CGImageRelease(stray);
}

TEST_F(BevelWindow, SettingTheSamePictureAgainKeepsIt) {
    CGImage* image = TwoTone(10, 10, kGreen, kGreen);
    button->SetContentInfo(Picture(image));
    CGImageRelease(image); // the button's reference is the only one left
    button->SetContentInfo(button->GetContentInfo());
    ASSERT_NE(button->GetPicture(), nullptr);
    Redraw();
    EXPECT_EQ(At(40, 30), kGreen);
}

} // namespace
