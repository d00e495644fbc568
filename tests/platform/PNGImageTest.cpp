/*
 * Installs fixture pictures into a fake application and a fake home folder, then checks how an
 * image finds its file, decodes it, draws it and shrinks it to a thumbnail. The file's presence
 * and its decoding are separate matters here: a file can be there and still give no image. Drawing
 * is judged by reading single pixels back from a test context. Images obtained from the create
 * calls are released by the tests.
 */
#include "platform/PNGImage.h"
#include "platform/SRect.h"
#include "support/TempFolder.h"
#include "support/TestContext.h"
#include "support/TestPort.h"
#include "toolbox/gfx/CGContext.h"

#include <gtest/gtest.h>

#include <filesystem>

using testsupport::ReadFile;
using testsupport::WriteFile;
using toolbox::RGBA8;
namespace fs = std::filesystem;

namespace {

const RGBA8 kRed{255, 0, 0, 255};
const RGBA8 kBlue{0, 0, 255, 255};

// The application laid out with its resources, and a 100 by 50 picture: the left half red
// above and blue below, the right half transparent.
class PNGImages : public ::testing::Test {
protected:
    void Install(const std::string& fixture, const std::string& as) {
        WriteFile(as, ReadFile(std::string(QF_FIXTURES) + "/" + fixture));
    }
    std::string Resource(const std::string& name) const {
        return mApp.Bundle() + "/Resources/" + name;
    }

    testsupport::StFakeApplication mApp;
    // A reference into mApp, so mApp must stay declared above it: members are initialised in the
    // order of their declaration.
    const testsupport::StFakeHome& mHome = mApp.Home();
};

} // namespace

TEST_F(PNGImages, DrawsNothingUntilTheFileIsThereThenDrawsItUpright) {
    PNGImage image("quarters.png");
    EXPECT_FALSE(image.IsValid());
    TestContext t;
    // Both draws below must leave the context's saved states balanced, the one that finds no file
    // as well as the one that paints.
    const int depth = t.cg()->SaveDepth();
    image.Draw(&t.dc, SRect(10, 10, 50, 30));
    EXPECT_EQ(t.cg()->SaveDepth(), depth);
    EXPECT_EQ(t.At(20, 15), TestPort::kWhite);

    Install("quarters.png", Resource("quarters.png"));
    EXPECT_TRUE(image.IsValid());
    image.Draw(&t.dc, SRect(10, 10, 50, 30)); // scaled to 40 by 20
    // The 100 by 50 picture shrinks by 0.4, so this point is about (5, 5) in the picture, and (28,
    // 28) is about (45, 45), in the lower half.
    EXPECT_EQ(t.At(12, 12), kRed);
    EXPECT_EQ(t.At(28, 28), kBlue);
    EXPECT_EQ(t.At(40, 20), TestPort::kWhite); // the transparent half
    EXPECT_EQ(t.At(12, 31), TestPort::kWhite);
    EXPECT_EQ(t.cg()->SaveDepth(), depth);
}

TEST_F(PNGImages, ReadsTheFileOnce) {
    Install("quarters.png", Resource("quarters.png"));
    PNGImage image("quarters.png");
    CGImage* first = image.CreateImage();
    ASSERT_NE(first, nullptr);
    // With the file gone, the second call can succeed only from what the first one kept.
    fs::remove(Resource("quarters.png"));
    CGImage* second = image.CreateImage();
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->Width(), 100);
    // Both calls gave the same pointer, yet each handed over a reference of its own, so there are
    // two releases.
    CGImageRelease(first);
    CGImageRelease(second);
    EXPECT_EQ(PNGImage("missing.png").CreateImage(), nullptr);

    WriteFile(Resource("broken.png"), "\x89PNG\r\n\x1a\n not really");
    PNGImage broken("broken.png");
    // Being valid means that the file is there. The bad contents show up only when an image is
    // asked for.
    EXPECT_TRUE(broken.IsValid());
    EXPECT_EQ(broken.CreateImage(), nullptr);
    EXPECT_EQ(broken.CreateThumbnail(), nullptr);
}

TEST_F(PNGImages, SqueezesTheWholePictureIntoAThumbnail) {
    Install("quarters.png", Resource("quarters.png"));
    PNGImage image("quarters.png");
    CGImage* thumbnail = image.CreateThumbnail();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->Width(), 16);
    EXPECT_EQ(thumbnail->Height(), 16);
    const toolbox::Canvas& pixels = thumbnail->Pixels();
    EXPECT_EQ(pixels.PixelAt(2, 2), kRed);
    // Width shrinks by 0.16 and height by 0.32, so the proportions are not kept: row 13 comes from
    // about row 42 of the picture, in the blue half.
    EXPECT_EQ(pixels.PixelAt(5, 13), kBlue);
    EXPECT_EQ(pixels.PixelAt(12, 4).a, 0); // a cleared ground where the picture is clear
    CGImageRelease(thumbnail);

    // Sixteen bits a channel do not fit the thumbnail's rows.
    Install("deep.png", Resource("deep.png"));
    PNGImage deep("deep.png");
    CGImage* whole = deep.CreateImage();
    ASSERT_NE(whole, nullptr);
    // The full image decodes, so the null below comes from making the thumbnail and not from
    // reading the file.
    CGImageRelease(whole);
    EXPECT_EQ(deep.CreateThumbnail(), nullptr);
}

TEST_F(PNGImages, FindsBadgesInTheUsersFolderFirst) {
    Install("quarters.png", Resource("badges/flag.png"));
    PNGBadge badge("flag");
    EXPECT_EQ(badge.GetFile().UnixPath(), Resource("badges/flag.png"));
    const std::string user = mHome.Home() + "/.local/share/Wisp/badges";
    fs::create_directories(user);
    Install("deep.png", user + "/flag.png");
    // The same badge object now gives another path, so the search is made again when asked and is
    // not fixed at construction.
    EXPECT_EQ(badge.GetFile().UnixPath(), user + "/flag.png");
    CGImage* image = badge.CreateImage();
    ASSERT_NE(image, nullptr);
    // A width of 2 tells the user's picture from the application's, which is 100 wide.
    EXPECT_EQ(image->Width(), 2);
    CGImageRelease(image);
}
