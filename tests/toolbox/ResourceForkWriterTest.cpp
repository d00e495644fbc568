/*
 * Replace takes a whole fork and gives back a new one in which a single resource is set, or no
 * result if the fork cannot be read. What it writes is checked by reading it back with
 * ResourceFork, and once by walking the raw map, because names and attributes do not show in
 * Find's answer. The raw walk follows the classic layout: header, map, type list, reference list
 * and name list.
 */
#include "toolbox/sys/ResourceForkWriter.h"
#include "support/ResourceForkBuilder.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/BigEndian.h"
#include "toolbox/sys/ResourceFork.h"

#include <gtest/gtest.h>

using toolbox::ResourceFork;
using toolbox::ResourceForkWriter;

TEST(ResourceForkWriter, AddsAndReplacesWhileKeepingTheOtherResources) {
    const std::string fork = testsupport::BuildResourceFork({
        {{FourCC("scpt"), 128}, "compiled"},
        {{FourCC("Hist"), 0}, "old"},
        {{FourCC("TEXT"), -3}, std::string("a\0b", 3)},
    });
    const auto replaced = ResourceForkWriter::Replace(fork, FourCC("Hist"), 0, "new history");
    ASSERT_TRUE(replaced);
    EXPECT_EQ(ResourceFork::Find(*replaced, FourCC("Hist"), 0), "new history");
    EXPECT_EQ(ResourceFork::Find(*replaced, FourCC("scpt"), 128), "compiled");
    EXPECT_EQ(ResourceFork::Find(*replaced, FourCC("TEXT"), -3), std::string("a\0b", 3));

    // The type is already there but the ID is not, so this adds a second resource beside 128
    // instead of replacing it.
    const auto added = ResourceForkWriter::Replace(*replaced, FourCC("scpt"), 129, "second");
    ASSERT_TRUE(added);
    EXPECT_EQ(ResourceFork::Find(*added, FourCC("scpt"), 128), "compiled");
    EXPECT_EQ(ResourceFork::Find(*added, FourCC("scpt"), 129), "second");
    EXPECT_EQ(ResourceFork::Find(*added, FourCC("Hist"), 0), "new history");
}

TEST(ResourceForkWriter, StartsFromAnEmptyOrResourcelessFork) {
    // A file with no fork at all gives an empty string, and one whose resources are gone gives a
    // bare map; both are good starting points.
    for (const std::string& start : {std::string(), toolbox::AppleDouble::EmptyResourceMap()}) {
        const auto fork =
            ResourceForkWriter::Replace(start, FourCC("Hist"), 0, std::string(1, '\0'));
        ASSERT_TRUE(fork);
        EXPECT_EQ(ResourceFork::Find(*fork, FourCC("Hist"), 0), std::string(1, '\0'));
    }
}

TEST(ResourceForkWriter, KeepsResourceNamesAndAttributes) {
    std::string fork = testsupport::BuildResourceFork({{{FourCC("STR "), 5}, "text"}});
    // Give the one resource a name and an attribute byte.
    const std::size_t map = toolbox::Get32(fork, 4);
    const std::size_t typeList = map + toolbox::Get16(fork, map + 24);
    // The type list opens with a two-byte count, then has eight bytes for a type: code 4, count 2,
    // reference offset 2. So the first type's reference offset is at 2 + 6, and it counts from the
    // type list.
    const std::size_t ref = typeList + toolbox::Get16(fork, typeList + 2 + 6);
    // In a reference the ID takes bytes 0 and 1, the name's offset 2 and 3, and the attributes
    // byte 4. Offset 0 means the first name in the name list.
    toolbox::Put16(fork, ref + 2, 0);
    fork[ref + 4] = char(0x20);
    // A name is a length byte and its characters, 1 + 4 = 5 bytes. It goes at the fork's end,
    // where the still empty name list lies.
    fork += std::string("\x04name", 5);
    // The map's length, at offset 12 in the header, must grow by the same 5 bytes, or the name
    // would lie outside the map.
    toolbox::Put32(fork, 12, toolbox::Get32(fork, 12) + 5);

    const auto written = ResourceForkWriter::Replace(fork, FourCC("Hist"), 0, "h");
    ASSERT_TRUE(written);
    const std::string& out = *written;
    const std::size_t outMap = toolbox::Get32(out, 4);
    const std::size_t outTypes = outMap + toolbox::Get16(out, outMap + 24);
    const std::size_t names = outMap + toolbox::Get16(out, outMap + 26);
    // Without this flag the test would pass even if the type were missing from the new fork, as
    // the loop would then check nothing.
    bool seen = false;
    // The stored count is one less than the number of types, hence the <=.
    for (std::size_t t = 0; t <= toolbox::Get16(out, outTypes); ++t) {
        const std::size_t entry = outTypes + 2 + 8 * t;
        if (toolbox::Get32(out, entry) != FourCC("STR "))
            continue;
        const std::size_t r = outTypes + toolbox::Get16(out, entry + 6);
        EXPECT_EQ(UInt8(out[r + 4]), 0x20);
        // The reference holds an offset into the name list, and the byte found there is the name's
        // length, so the text begins one further on.
        const std::size_t n = names + toolbox::Get16(out, r + 2);
        EXPECT_EQ(out.substr(n + 1, UInt8(out[n])), "name");
        seen = true;
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(ResourceFork::Find(out, FourCC("STR "), 5), "text");
}

TEST(ResourceForkWriter, RefusesADamagedFork) {
    const std::string fork = testsupport::BuildResourceFork({{{FourCC("scpt"), 128}, "compiled"}});
    // Starts at 1 because a cut to nothing leaves an empty fork, which Replace accepts as a fresh
    // start.
    for (std::size_t cut = 1; cut < fork.size(); ++cut)
        EXPECT_FALSE(ResourceForkWriter::Replace(fork.substr(0, cut), FourCC("Hist"), 0, "x"))
            << cut;
}
