/*
 * Lookups are run on resource forks built in memory, by type and ID and by type and place. A
 * lookup that fails, whether the resource is absent or the fork is damaged, gives an empty result
 * rather than an error. The damaged forks are made from a good one by cutting it short or
 * overwriting one of its offsets or lengths.
 */
#include "toolbox/sys/ResourceFork.h"
#include "support/ResourceForkBuilder.h"
#include "toolbox/sys/AppleDouble.h"

#include <gtest/gtest.h>

using toolbox::ResourceFork;

TEST(ResourceFork, FindsAResourceByTypeAndID) {
    const std::string fork = testsupport::BuildResourceFork({
        {{FourCC("scpt"), 128}, "compiled"},
        {{FourCC("scpt"), -5}, "other"},
        {{FourCC("Hist"), 0}, ""},
    });
    EXPECT_EQ(ResourceFork::Find(fork, FourCC("scpt"), 128), "compiled");
    EXPECT_EQ(ResourceFork::Find(fork, FourCC("scpt"), -5), "other");
    // A resource without data is found, and its data is the empty string; that differs from the
    // false result for one that is absent.
    EXPECT_EQ(ResourceFork::Find(fork, FourCC("Hist"), 0), "");
    EXPECT_FALSE(ResourceFork::Find(fork, FourCC("scpt"), 129));
    EXPECT_FALSE(ResourceFork::Find(fork, FourCC("TEXT"), 128));
    // A valid fork with no resources at all is searched like another and simply holds no match.
    EXPECT_FALSE(ResourceFork::Find(toolbox::AppleDouble::EmptyResourceMap(), FourCC("scpt"), 128));
}

TEST(ResourceFork, RefusesForksCutShortOrPointingOutside) {
    const std::string fork = testsupport::BuildResourceFork({{{FourCC("scpt"), 128}, "compiled"}});
    // Tries every shorter length from 0 up. Even one missing byte must be refused, since the map's
    // or the data's stated length then no longer fits.
    for (std::size_t cut = 0; cut < fork.size(); ++cut) {
        EXPECT_FALSE(ResourceFork::Find(fork.substr(0, cut), FourCC("scpt"), 128)) << cut;
        EXPECT_FALSE(ResourceFork::FindIndexed(fork.substr(0, cut), FourCC("scpt"), 1)) << cut;
    }

    std::string longData = fork;
    // Offset 16 is the start of the data area, where the first resource's four-byte length stands.
    // In 32 bits, 16 + 4 + 0xFFFFFFF0 wraps round to 4, which would look as if it fitted, so a
    // bounds check must not add that way.
    toolbox::Put32(longData, 16, 0xFFFFFFF0); // the data's length runs past the fork
    EXPECT_FALSE(ResourceFork::Find(longData, FourCC("scpt"), 128));
    EXPECT_FALSE(ResourceFork::FindIndexed(longData, FourCC("scpt"), 1));
    std::string farMap = fork;
    // The header's second long, at offset 4, says where the map begins; this value puts it far
    // beyond the end.
    toolbox::Put32(farMap, 4, 0xFFFFFFFF);
    EXPECT_FALSE(ResourceFork::Find(farMap, FourCC("scpt"), 128));
}

TEST(ResourceFork, FindsAResourceByItsPlaceAmongThoseOfItsType) {
    // ID 130 is given before 129, yet 129 is expected at place 1: places follow the IDs and not
    // the order given here.
    const std::string fork = testsupport::BuildResourceFork({
        {{FourCC("styl"), 130}, "second"},
        {{FourCC("styl"), 129}, "first"},
        {{FourCC("TEXT"), 128}, "text"},
    });
    EXPECT_EQ(ResourceFork::FindIndexed(fork, FourCC("styl"), 1), "first");
    EXPECT_EQ(ResourceFork::FindIndexed(fork, FourCC("styl"), 2), "second");
    EXPECT_EQ(ResourceFork::FindIndexed(fork, FourCC("TEXT"), 1), "text");
    // Places count from 1, so with two resources of the type both 0 and 3 are outside.
    for (std::size_t index : {0, 3})
        EXPECT_FALSE(ResourceFork::FindIndexed(fork, FourCC("styl"), index)) << index;
    EXPECT_FALSE(ResourceFork::FindIndexed(fork, FourCC("scpt"), 1));
    EXPECT_FALSE(
        ResourceFork::FindIndexed(toolbox::AppleDouble::EmptyResourceMap(), FourCC("styl"), 1));
}
