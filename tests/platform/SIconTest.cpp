/*
 * Reads icon files from the fixtures and checks which image is chosen, where it lands and how the
 * transforms change it. An icon passes two stages, reading the file and converting it to an image:
 * Exists answers for the first and Get for the second. Draw names no destination and paints on the
 * current port, so a TestPort is made before it and its pixels are read afterwards.
 */
#include "platform/SIcon.h"
#include "platform/SMenu.h"
#include "platform/SRect.h"
#include "support/TestPort.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/IconFamily.h"
#include "toolbox/sys/Files.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SFile Fixture(const std::string& name) {
    return SFile(FSSpec{std::string(QF_FIXTURES) + "/icons", name});
}

TEST(SIcon, AMissingFileIsNotLoadedAndDrawsNothing) {
    SIcon icon(Fixture("no-such.icns"));
    EXPECT_FALSE(icon.Exists());
    EXPECT_EQ(icon.Get(), nullptr);
    TestPort port;
    icon.Draw(SRect(0, 0, 32, 32), SIcon::kTransformNone);
    EXPECT_EQ(port.At(5, 5), TestPort::kWhite);
}

TEST(SIcon, FailuresFollowReadingAndConversion) {
    struct Case {
        const char* name;
        // Tells the two stages apart. The truncated file already fails on reading, while the other
        // two are read but yield no image. All three set an error, return null from Get and leave
        // the port white when drawn.
        bool loaded;
    } cases[] = {
        {"truncated.icns", false}, {"jpeg2000-only.icns", true}, {"zero-length.icns", true}};
    for (const Case& c : cases) {
        SIcon icon(Fixture(c.name));
        EXPECT_EQ(icon.Exists(), c.loaded) << c.name;
        EXPECT_NE(icon.Error(), noErr) << c.name;
        EXPECT_EQ(icon.Get(), nullptr) << c.name;
        TestPort port;
        icon.Draw(SRect(0, 0, 32, 32), SIcon::kTransformNone);
        EXPECT_EQ(port.At(5, 5), TestPort::kWhite) << c.name;
    }
}

TEST(SIcon, DrawsAtTheTopLeftOfALargerRectangle) {
    SIcon icon(Fixture("family.icns"));
    ASSERT_TRUE(icon.Exists());
    ASSERT_NE(icon.Get(), nullptr);
    TestPort port(100, 100);
    // 32 wide and 60 high: the 32-pixel image in the top 32 pixels, nothing below.
    icon.Draw(SRect(10, 20, 42, 80), SIcon::kTransformNone);
    // The image starts at (10, 20), so this is its pixel (5, 5). The next two points are its rows
    // 25 and 40, the second one past the image's 32 rows.
    EXPECT_EQ(port.At(15, 25), (toolbox::RGBA8{0, 0, 255, 255}));
    EXPECT_EQ(port.At(15, 45), TestPort::kWhite); // the icon's transparent half
    EXPECT_EQ(port.At(15, 60), TestPort::kWhite);
    EXPECT_EQ(port.At(5, 25), TestPort::kWhite);

    // 16 a side chooses the run-length image, red on its masked left half.
    TestPort small(40, 40);
    // The port made last is the current one, so this lands on the small port. The size follows the
    // shorter side, 16, and not the height of 30.
    icon.Draw(SRect(0, 0, 16, 30), SIcon::kTransformNone);
    EXPECT_EQ(small.At(3, 3), (toolbox::RGBA8{255, 0, 0, 255}));
    EXPECT_EQ(small.At(12, 3), TestPort::kWhite);
}

TEST(SIcon, DrawsJPEG2000ImagesWithTheirPixels) {
    SIcon icon(Fixture("jpeg2000.icns"));
    ASSERT_TRUE(icon.Exists());
    ASSERT_NE(icon.Get(), nullptr);
    TestPort port(100, 100);
    icon.Draw(SRect(0, 0, 32, 32), SIcon::kTransformNone);
    EXPECT_EQ(port.At(4, 20), (toolbox::RGBA8{0, 255, 0, 255}));
    // With the image at the origin, port and icon coordinates agree, so column 27 is within the
    // right, clear part.
    EXPECT_EQ(port.At(27, 20), TestPort::kWhite); // the transparent half
}

TEST(SIcon, SelectedDarkensAndDisabledHalvesTheIcon) {
    SIcon icon(Fixture("blue.png"));
    ASSERT_TRUE(icon.Exists());
    const SRect r(0, 0, 32, 32);
    TestPort selected;
    icon.Draw(r, SIcon::kTransformSelected);
    const toolbox::RGBA8 s = selected.At(5, 5);
    EXPECT_EQ(s.r, 0);
    // Selecting halves the colour: blue goes from 255 to about 128 and red stays 0. The tolerance
    // of 2 allows for rounding.
    EXPECT_NEAR(s.b, 128, 2);
    EXPECT_EQ(selected.At(5, 25), TestPort::kWhite); // darkening keeps to the icon's shape

    TestPort disabled;
    icon.Draw(r, SIcon::kTransformDisabled);
    const toolbox::RGBA8 d = disabled.At(5, 5);
    // Red is half of the icon's 0 plus half of the white's 255, about 128. Blue is 255 in both, so
    // it does not change.
    EXPECT_NEAR(d.r, 128, 2); // blue over white at half opacity
    EXPECT_EQ(d.b, 255);
}

} // namespace

namespace {

TEST(SIcon, AMenuItemKeepsTheIconsSixteenPixelImage) {
    SIcon icon(Fixture("family.icns"));
    LMenu menu(0, "Shapes");
    menu.AppendUTF8Command("Oval", 1);
    menu.AppendUTF8Command("Box", 2);
    std::unique_ptr<SMenu> m = SMenu::Create(&menu);
    m->SetIcon(1, &icon);
    ASSERT_NE(menu.GetItem(1)->icon, nullptr);
    // The family also holds a 32-pixel image, so a width of 16 shows that the size was chosen for
    // the menu.
    EXPECT_EQ(menu.GetItem(1)->icon->Width(), 16);
    EXPECT_EQ(menu.GetItem(2)->icon, nullptr);
    SIcon missing(Fixture("no-such.icns"));
    m->SetIcon(1, &missing); // an icon that did not load takes the image away
    EXPECT_EQ(menu.GetItem(1)->icon, nullptr);
}

} // namespace
