/*
 * Looks resources up in fork images held in memory, first whole ones, then images cut short or
 * patched. A missing resource and a damaged fork give the same answer, nullopt.
 */
#include "toolbox/sys/ResourceFork.h"
#include "support/ResourceForkBytes.h"
#include "toolbox/sys/AppleDouble.h"

#include <gtest/gtest.h>

using toolbox::ResourceFork;

TEST(ResourceFork, FindsAResourceByTypeAndId) {
    const ResourceFork fork(testsupport::ResourceForkBytes(FourCC("pref"), 0, "ToolbarX 12\n"));
    EXPECT_EQ(fork.Get(FourCC("pref"), 0), "ToolbarX 12\n");
    EXPECT_EQ(fork.Get(FourCC("pref"), 1), std::nullopt);
    EXPECT_EQ(fork.Get(FourCC("Hist"), 0), std::nullopt);
    EXPECT_EQ(ResourceFork(toolbox::AppleDouble::EmptyResourceMap()).Get(FourCC("pref"), 0),
              std::nullopt);
}

TEST(ResourceFork, AForkThatDoesNotHoldTogetherHasNoResources) {
    // The cuts leave nothing, one byte less than the 16-byte header, and two images that lose part
    // of what follows it.
    const std::string whole = testsupport::ResourceForkBytes(FourCC("pref"), 0, "data");
    for (std::size_t length :
         {std::size_t(0), std::size_t(15), std::size_t(260), whole.size() - 6}) {
        EXPECT_EQ(ResourceFork(whole.substr(0, length)).Get(FourCC("pref"), 0), std::nullopt)
            << length;
    }
    std::string tooLong = whole;
    // The length's low byte: 127 bytes are promised where "data" has 4.
    tooLong[259] = char(0x7F); // the resource's length runs past the end
    EXPECT_EQ(ResourceFork(tooLong).Get(FourCC("pref"), 0), std::nullopt);
}
