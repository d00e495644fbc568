// The MIME names of the program's private flavours, which another program may forge.

#include "toolbox/display/gtk/MimeFlavors.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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

TEST(MimeFlavorsTest, AnAddressesTitleComesInUTF8AsWellAsInThePlatformsText) {
    // "http://e.org/" and a Cyrillic title, in UTF-16 little-endian.
    std::string bytes;
    for (const char16_t unit :
         std::u16string(u"http://e.org/\n\u0412\u0441\u0442\u0440\u0435\u0447\u0430")) {
        bytes += char(unit & 0xFF);
        bytes += char(unit >> 8);
    }
    std::vector<std::pair<OSType, std::string>> got;
    for (const MimeFlavors::Imported& i : MimeFlavors::Import("text/x-moz-url", bytes))
        got.emplace_back(i.flavor, i.data);
    EXPECT_EQ(got, (std::vector<std::pair<OSType, std::string>>{
                       {FourCC("url "), "http://e.org/"},
                       {FourCC("urlu"), "\xD0\x92\xD1\x81\xD1\x82\xD1\x80\xD0\xB5\xD1\x87\xD0\xB0"},
                       {FourCC("urln"), "???????"}}));
    // The UTF-8 name is one of everybody's flavours, and goes to no other program.
    EXPECT_FALSE(MimeFlavors::IsPrivate(FourCC("urlu")));
    EXPECT_TRUE(MimeFlavors::TargetsFor(FourCC("urlu"), false).empty());
}

} // namespace
