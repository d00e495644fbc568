/*
 * Checks version numbers of three parts: read from text, compared, written out, and unpacked from
 * 'vers' resources. A resource version can be compared directly with a plain one, and only the
 * three numbers count. Damaged input leads to zeros or empty text instead of an error.
 */
#include "foundation/Version.h"

#include "toolbox/framework/BuildResources.h"
#include "toolbox/framework/ResourceStore.h"

#include "BuildVersion.h"

#include <gtest/gtest.h>

#include <sstream>

// A part is read as far as its digits go, after leading spaces, and is 0 without any; a fourth
// part is ignored. 300 becomes 300 - 256 = 44.
TEST(Version, ParsesItsTextForm) {
    struct Case {
        std::string text;
        int major, minor, fix;
    } cases[] = {
        {"2.4.0", 2, 4, 0}, {"2.4", 2, 4, 0},       {"3", 3, 0, 0}, {"1.2.3.4", 1, 2, 3},
        {"1.x.3", 1, 0, 3}, {" 5. 07.9b", 5, 7, 9}, {"", 0, 0, 0},  {"a.b.c", 0, 0, 0},
        {"1..2", 1, 2, 0},  {"300.1.1", 44, 1, 1}, // each part cut to 8 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Version v(c.text);
        EXPECT_EQ(v.Major(), c.major);
        EXPECT_EQ(v.Minor(), c.minor);
        EXPECT_EQ(v.Fix(), c.fix);
    }
}

// As text "2.10.0" would come before "2.9.5", since "1" sorts below "9".
TEST(Version, OrdersByNumbers) {
    const Version a("2.10.0"), b("2.9.5");
    EXPECT_GT(a.compare(b), 0);
    EXPECT_TRUE(a > b);
    EXPECT_TRUE(a >= b);
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(b <= a);
    EXPECT_TRUE(a != b);
    EXPECT_FALSE(a == b);
    EXPECT_EQ(b.compare(a), -1);
    EXPECT_TRUE(Version(2, 4, 0) == Version("2.4"));
    EXPECT_TRUE(Version(0, 0, 0) == Version());
    EXPECT_TRUE(Version(1, 0, 200) > Version(0, 255, 255));
}

// The parts are signed and wider than a byte: -1 sorts below 0, where a byte would make it 255.
// Parts from the count on are not looked at, so a count of 0 makes any two equal.
TEST(Version, ComparesPartsBeyondWhatItHoldsAndOnlyAsManyAsAsked) {
    const struct {
        long mine[3];
        long theirs[3];
        int count;
        int order;
    } cases[] = {
        {{3, 0, 0}, {2, 99, 99}, 3, 1},   {{2, 9, 0}, {2, 10, 0}, 3, -1},
        {{2, 4, 1}, {2, 4, 1}, 3, 0},     {{2, 4, 0}, {2, 4, 7}, 3, -1},
        {{2, 4, 0}, {2, 4, 7}, 2, 0},     {{1, 0, 0}, {9, 9, 9}, 0, 0},
        {{300, 0, 0}, {299, 0, 0}, 3, 1}, {{0, -1, 0}, {0, 0, 0}, 3, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Version::CompareParts(c.mine, c.theirs, c.count), c.order)
            << c.mine[0] << "." << c.mine[1] << "." << c.mine[2] << " over " << c.count;
        // Swapping the sides must turn the sign exactly, so the answers are -1, 0 and 1.
        EXPECT_EQ(Version::CompareParts(c.theirs, c.mine, c.count), -c.order);
    }
}

TEST(Version, WritesThreeNumbers) {
    // Leading zeros do not make a part octal: "010" is 10, not 8.
    std::ostringstream out;
    out << Version("02.010.3") << ' ' << Version();
    EXPECT_EQ(out.str(), "2.10.3 0.0.0");
}

TEST(VersionResource, ReadsTheApplicationsVersion) {
    const VersionResource version(1);
    EXPECT_EQ(version.Major(), QF_VERSION_MAJOR);
    EXPECT_EQ(version.Minor(), QF_VERSION_MINOR);
    EXPECT_EQ(version.Fix(), QF_VERSION_PATCH);
    EXPECT_EQ(version.Stage(), toolbox::kFinalStage);
    EXPECT_STREQ(version.ShortVersion().c_str(), QF_VERSION_STRING);
    EXPECT_TRUE(version.AsVersion() == Version(QF_VERSION_STRING));
    EXPECT_TRUE(version.AsVersion() >= Version(2, 4, 0));
}

// Minor and fix share one byte, a half each: 0x23 is minor 2 and fix 3.
TEST(VersionResource, UnpacksMinorAndFix) {
    auto& store = toolbox::ResourceStore::Get();
    store.AddResource(FourCC("vers"), 128,
                      toolbox::MakeVersionResource(3, 2, 3, toolbox::kBetaStage, 7, 0x0102,
                                                   "3.2.3b7", "3.2.3 beta 7"));
    const VersionResource version(128);
    EXPECT_EQ(version.Minor(), 2);
    EXPECT_EQ(version.Fix(), 3);
    EXPECT_EQ(version.NonRelease(), 7);
    EXPECT_EQ(version.Region(), 0x0102);
    EXPECT_STREQ(version.LongVersion().c_str(), "3.2.3 beta 7");
    // Stage and region take no part in comparing.
    EXPECT_TRUE(version == Version(3, 2, 3));

    // Short data is read as far as it goes.
    store.AddResource(FourCC("vers"), 129,
                      std::string("\x04\x23\x80\x00\x00\x00\x09"
                                  "ab",
                                  9));
    // The nine bytes end inside the short text, whose length byte says 9 though only "ab" follows.
    // It keeps those two characters, and the long text, with no bytes left, is empty.
    const VersionResource cut(129);
    EXPECT_EQ(cut.Major(), 4);
    EXPECT_STREQ(cut.ShortVersion().c_str(), "ab");
    EXPECT_TRUE(cut.LongVersion().empty());

    // An id without a resource reads as 0.0.0 with empty texts.
    const VersionResource missing(4000);
    EXPECT_TRUE(missing == Version());
    EXPECT_TRUE(missing.ShortVersion().empty());
}
