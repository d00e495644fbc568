/*
 * Feeds icon containers, some from fixture files and some built byte by byte, through the two
 * stages of reading an icon family. Reading checks only how the container is laid out and splits
 * it into elements; converting to a suite decodes the pictures and offers them by side length. Bad
 * lengths therefore fail at the first stage as malformed, while pictures that cannot be decoded
 * fail at the second as no image. The small builders below write whatever length they are told,
 * which is how the tests make containers that lie.
 */
#include "toolbox/gfx/IconFamily.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using toolbox::IconFamily;
using toolbox::IconSuite;

namespace {

std::string Fixture(const std::string& name) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // which the reader then refuses.
    std::ifstream in(std::string(QF_FIXTURES) + "/icons/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

OSErr Read(const std::string& bytes, IconFamily& family) {
    return IconFamily::ReadFileBytes(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     bytes.size(), family);
}

// The length is given by the caller and not measured, and is written high byte first. A true
// length counts the 8 bytes of type and length too: a payload of 12 bytes needs 20.
std::string Element(const std::string& type, const std::string& payload, size_t length) {
    std::string e = type;
    for (int shift = 24; shift >= 0; shift -= 8)
        e += char((length >> shift) & 0xFF);
    return e + payload;
}

// The total counts the container's own 8 header bytes, so one element with a payload of n bytes
// needs n + 16.
std::string Family(const std::string& body, size_t total) { return Element("icns", body, total); }

TEST(IconFamily, DecodesPNGAndRunLengthElementsWithTheirMask) {
    IconFamily family;
    ASSERT_EQ(Read(Fixture("family.icns"), family), noErr);
    ASSERT_EQ(family.Elements().size(), 3u);
    std::unique_ptr<IconSuite> suite;
    ASSERT_EQ(family.ToSuite(suite), noErr);
    EXPECT_EQ(suite->Sides(), (std::vector<int>{16, 32}));

    const toolbox::Canvas& small = suite->Best(16)->Pixels();
    EXPECT_EQ(small.PixelAt(2, 2), (toolbox::RGBA8{255, 0, 0, 255}));
    EXPECT_EQ(small.PixelAt(12, 2).a, 0); // masked out
    // No side is 20, so the next larger one, 32, is chosen over the closer 16.
    const toolbox::Canvas& large = suite->Best(20)->Pixels();
    EXPECT_EQ(large.PixelAt(5, 5), (toolbox::RGBA8{0, 0, 255, 255}));
    EXPECT_EQ(large.PixelAt(5, 25).a, 0);
    EXPECT_EQ(suite->Best(500), suite->Best(32)); // the largest when none is large enough
}

TEST(IconFamily, DecodesJPEG2000FilesAndCodestreamsWithTheirAlpha) {
    IconFamily family;
    ASSERT_EQ(Read(Fixture("jpeg2000.icns"), family), noErr);
    std::unique_ptr<IconSuite> suite;
    ASSERT_EQ(family.ToSuite(suite), noErr);
    EXPECT_EQ(suite->Sides(), (std::vector<int>{32, 64}));
    // The JP2 file: opaque green on the left, transparent on the right.
    const toolbox::Canvas& file = suite->Best(32)->Pixels();
    EXPECT_EQ(file.PixelAt(4, 20), (toolbox::RGBA8{0, 255, 0, 255}));
    EXPECT_EQ(file.PixelAt(27, 20).a, 0);
    // The bare codestream, without alpha: opaque throughout.
    const toolbox::Canvas& codestream = suite->Best(64)->Pixels();
    EXPECT_EQ(codestream.PixelAt(60, 60), (toolbox::RGBA8{255, 0, 255, 255}));
}

TEST(IconFamily, JPEG2000ThatIsCutShortDecodesToNothing) {
    IconFamily whole;
    ASSERT_EQ(Read(Fixture("jpeg2000.icns"), whole), noErr);
    for (const auto& element : whole.Elements()) {
        for (std::size_t keep : {std::size_t(12), std::size_t(40), element.data.size() / 2}) {
            // Both lengths below are made to fit the shortened payload, so reading succeeds and
            // the damage shows only when the picture is decoded. Keeping 12 bytes gives an element
            // of 20 in a container of 28.
            const std::string payload(element.data.begin(), element.data.begin() + keep);
            IconFamily family;
            ASSERT_EQ(Read(Family(Element("ic11", payload, keep + 8), keep + 16), family), noErr);
            std::unique_ptr<IconSuite> suite;
            EXPECT_EQ(family.ToSuite(suite), toolbox::kIconFamilyNoImage) << keep;
        }
    }
}

// A bare PNG is accepted without any container around it.
TEST(IconFamily, APNGFileIsAFamilyOfOne) {
    IconFamily family;
    ASSERT_EQ(Read(Fixture("blue.png"), family), noErr);
    std::unique_ptr<IconSuite> suite;
    ASSERT_EQ(family.ToSuite(suite), noErr);
    EXPECT_EQ(suite->Sides(), (std::vector<int>{32}));
}

TEST(IconFamily, ReadingRefusesContainersWhoseLengthsRunOut) {
    const std::string png = Fixture("blue.png");
    // Each case breaks one rule of the layout. In the stray tail the total is true, 8 + 8 + the
    // PNG + 2, but two bytes are too few for another element header. The last case is a sound
    // empty container whose first four letters are wrong.
    const std::string cases[] = {
        "",
        "icns",
        Fixture("truncated.icns"),
        Family("", 4),                                     // total shorter than its header
        Family(Element("is32", "", 0), 16),                // an element shorter than its header
        Family(Element("is32", "", 4000), 16),             // an element beyond the container
        Family(Element("icp5", png, png.size() + 8), 200), // a total beyond the bytes
        Family(Element("icp5", png, png.size() + 8) + "xy", png.size() + 18), // a stray tail
        "xcns" + Family("", 8).substr(4),
    };
    for (const std::string& bytes : cases) {
        IconFamily family;
        EXPECT_EQ(Read(bytes, family), toolbox::kIconFamilyMalformed) << bytes.size();
        // Nothing read before the fault may remain, as in the stray tail case, where a whole
        // element comes first.
        EXPECT_TRUE(family.Elements().empty());
    }
}

TEST(IconFamily, ConversionFailsWhenNothingDecodes) {
    for (const char* name : {"jpeg2000-only.icns", "zero-length.icns"}) {
        IconFamily family;
        ASSERT_EQ(Read(Fixture(name), family), noErr) << name;
        std::unique_ptr<IconSuite> suite;
        EXPECT_EQ(family.ToSuite(suite), toolbox::kIconFamilyNoImage) << name;
        EXPECT_EQ(suite, nullptr);
    }
}

TEST(IconFamily, RunLengthDataThatOverrunsItsPlaneIsLeftOut) {
    // A repeat of 130 bytes, again and again, runs past the 256 bytes of a 16-pixel plane.
    std::string runs;
    // The first run ends at 130 and the second would end at 260, already 4 bytes past the plane.
    for (int i = 0; i < 3; ++i)
        runs += std::string("\xFF\x01", 2);
    IconFamily family;
    // The lengths are true, 14 for the element and 22 for the whole, so the overrun is met only in
    // decoding.
    ASSERT_EQ(Read(Family(Element("is32", runs, runs.size() + 8), runs.size() + 16), family),
              noErr);
    std::unique_ptr<IconSuite> suite;
    EXPECT_EQ(family.ToSuite(suite), toolbox::kIconFamilyNoImage);
}

} // namespace
