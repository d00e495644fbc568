// The MIME names of the program's private flavours, which another program may forge.

#include "toolbox/display/gtk/MimeFlavors.h"

#include <gtest/gtest.h>

using toolbox::gtk::MimeFlavors;

namespace {

TEST(MimeFlavorsTest, APrivateFlavoursNameReadsBackAndForgedOrPublicNamesGiveNone) {
    // Codes with bytes a MIME type cannot hold are escaped, and read back the same.
    for (const OSType flavor : {FourCC("Nods"), FourCC("ab  "), OSType(0x8E2F2500)}) {
        const std::vector<std::string> targets = MimeFlavors::TargetsFor(flavor, true);
        ASSERT_EQ(targets.size(), 1u);
        EXPECT_EQ(targets[0].find(' '), std::string::npos);
        EXPECT_EQ(MimeFlavors::PrivateFlavorOf(targets[0]), flavor) << targets[0];
        EXPECT_TRUE(MimeFlavors::TargetsFor(flavor, false).empty());
    }
    for (const char* forged :
         {"application/x-quillfern-Nod", "application/x-quillfern-Nodes",
          "application/x-quillfern-%ZZab", "application/x-quillfern-%4",
          "application/x-quillfern-utf8", "application/x-quillfern-%4Eods", "text/plain"})
        EXPECT_EQ(MimeFlavors::PrivateFlavorOf(forged), 0u) << forged;
}

TEST(MimeFlavorsTest, LineEndsTurnBetweenTheDesktopsAndThePlatformsText) {
    EXPECT_EQ(MimeFlavors::PlatformText("a\nb\r\nc\rd\xC3\xA9"), "a\rb\rc\rd\x8E");
    EXPECT_EQ(MimeFlavors::DesktopText("a\rb\r\nc\x8E"), "a\nb\nc\xC3\xA9");
}

} // namespace
