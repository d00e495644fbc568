/*
 * Checks the AppleDouble header format and how FileManager uses it to keep a file's type, creator
 * and flags in a companion file named "._" plus the file's name. The first three tests work on
 * byte strings through Parse and Serialize; the last two go through the file system in a temporary
 * folder. Parse gives an empty optional for bytes it can't accept, so each result is tested before
 * use.
 */
#include "toolbox/sys/AppleDouble.h"
#include "support/TempFolder.h"
#include "toolbox/sys/FileManager.h"

#include <gtest/gtest.h>

using toolbox::AppleDouble;
using toolbox::FileManager;

TEST(AppleDouble, ReadsAndRewritesTheStandardLayout) {
    // Written by hand after the format: Finder information first, then a resource fork.
    const std::string bytes = testsupport::ReadFile(QF_FIXTURES "/appledouble-text-with-fork");
    const auto info = AppleDouble::Parse(bytes);
    ASSERT_TRUE(info.has_value());
    const FInfo finder = info->GetFInfo();
    EXPECT_EQ(finder.fdType, FourCC("TEXT"));
    EXPECT_EQ(finder.fdCreator, FourCC("ttxt"));
    EXPECT_EQ(finder.fdFlags, kIsStationery);
    EXPECT_EQ(info->ResourceFork(), AppleDouble::EmptyResourceMap());
    // Not just equal in content: writing back an unchanged header must give the same bytes, entry
    // order and offsets included.
    EXPECT_EQ(info->Serialize(), bytes);
}

TEST(AppleDouble, KeepsEntriesItDoesNotUse) {
    AppleDouble info;
    info.SetResourceFork("fork");
    info.SetFInfo({FourCC("pref"), FourCC("Larc"), 0, {}, 0});
    std::string bytes = info.Serialize();
    auto back = AppleDouble::Parse(bytes);
    ASSERT_TRUE(back);
    // Changes the Finder information alone on a parsed header. The fork has to survive the second
    // trip although nothing here touched it.
    back->SetFInfo({FourCC("TEXT"), FourCC("Larc"), 0, {}, 0});
    back = AppleDouble::Parse(back->Serialize());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ResourceFork(), "fork");
    EXPECT_EQ(back->GetFInfo().fdType, FourCC("TEXT"));
}

TEST(AppleDouble, RefusesMalformedFiles) {
    AppleDouble info;
    info.SetFInfo({FourCC("TEXT"), FourCC("ttxt"), 0, {}, 0});
    const std::string good = info.Serialize();
    std::string badMagic = good;
    // The last byte of the big-endian magic number 0x00051607, so the value is wrong while the
    // length stays right.
    badMagic[3] = 0;
    std::string pastTheEnd = good;
    // The fixed header is 26 bytes and each entry 12: ID, offset and length. Byte 11 of the first
    // entry is the low byte of its length.
    pastTheEnd[26 + 11] = char(0x7F); // entry length beyond the file
    // The cuts fall inside the 26-byte header at 20 and inside the first entry's description at
    // 30.
    const std::string cases[] = {"", good.substr(0, 20), badMagic, pastTheEnd, good.substr(0, 30)};
    for (const std::string& bytes : cases)
        EXPECT_FALSE(AppleDouble::Parse(bytes)) << bytes.size();
}

TEST(AppleDouble, NeverOverwritesAForeignFileOfTheSidecarName) {
    testsupport::TempFolder dir;
    testsupport::WriteFile(dir / "notes", "data");
    testsupport::WriteFile(dir / "._notes", "a user's own file");
    // The companion name is taken by a file that isn't AppleDouble, so the call must report an
    // error and leave that file's contents alone.
    EXPECT_NE(FileManager::SetFInfo(dir / "notes", {FourCC("TEXT"), 0, 0, {}, 0}), noErr);
    EXPECT_EQ(testsupport::ReadFile(dir / "._notes"), "a user's own file");
}

// A file whose extension names its type and creator gets no header file for them alone; one
// that exists is kept and updated, and anything else still makes one.
TEST(AppleDouble, NoHeaderFileHoldsOnlyWhatTheExtensionNames) {
    testsupport::TempFolder dir;
    // This goes into a table shared by the whole process, so the extension and codes are invented
    // to stay clear of real ones. The first file below spells the extension in mixed case to show
    // that case is ignored.
    FileManager::NameExtensionKind(".sidecartest", FourCC("Tsdc"), FourCC("Csdc"));
    const FInfo named{FourCC("Tsdc"), FourCC("Csdc"), 0, {}, 0};
    testsupport::WriteFile(dir / "plain.SideCarTest", "data");
    // Succeeds without writing anything, since the extension already says the same; GetFInfo below
    // then answers from the name.
    EXPECT_EQ(FileManager::SetFInfo(dir / "plain.SideCarTest", named), noErr);
    EXPECT_FALSE(FileManager::Exists(dir / "._plain.SideCarTest"));
    FInfo read;
    ASSERT_EQ(FileManager::GetFInfo(dir / "plain.SideCarTest", read), noErr);
    EXPECT_EQ(read.fdType, named.fdType);
    EXPECT_EQ(read.fdCreator, named.fdCreator);

    // Another type, or a flag, is more than the name says.
    EXPECT_EQ(FileManager::SetFInfo(dir / "plain.SideCarTest", {FourCC("TEXT"), FourCC("Csdc"),
                                                                 0, {}, 0}),
              noErr);
    EXPECT_TRUE(FileManager::Exists(dir / "._plain.SideCarTest"));
    testsupport::WriteFile(dir / "flagged.sidecartest", "data");
    EXPECT_EQ(FileManager::SetFInfo(dir / "flagged.sidecartest",
                                    {named.fdType, named.fdCreator, kIsStationery, {}, 0}),
              noErr);
    EXPECT_TRUE(FileManager::Exists(dir / "._flagged.sidecartest"));

    // One that exists, with what another program stored in it, is kept.
    testsupport::WriteFile(dir / "kept.sidecartest", "data");
    AppleDouble header;
    // Holds a fork but no type or creator, so the type checked at the end must have been written
    // by SetFInfo.
    header.SetResourceFork("another program's");
    ASSERT_EQ(AppleDouble::WriteFor(dir / "kept.sidecartest", header), noErr);
    // These are exactly the values the extension implies, yet the existing header is updated with
    // them, neither removed nor skipped.
    EXPECT_EQ(FileManager::SetFInfo(dir / "kept.sidecartest", named), noErr);
    const auto kept = AppleDouble::ReadFor(dir / "kept.sidecartest");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->ResourceFork(), "another program's");
    EXPECT_EQ(kept->GetFInfo().fdType, named.fdType);

    // Other names read as nothing recorded.
    testsupport::WriteFile(dir / "other.txt", "data");
    ASSERT_EQ(FileManager::GetFInfo(dir / "other.txt", read), noErr);
    EXPECT_EQ(read.fdType, 0u);
}
