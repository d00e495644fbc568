#include "foundation/SFile.h"
#include "support/TempFolder.h"
#include "toolbox/sys/FileManager.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using testsupport::Exists;
using testsupport::ReadFile;
using testsupport::WriteFile;
using toolbox::FileManager;

namespace {

// Each case runs with the system's exchange and with the fallback through renaming.
class SafeSave : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { FileManager::SetNativeExchange(GetParam()); }
    void TearDown() override { FileManager::SetNativeExchange(true); }

    SFile Made(const std::string& name, const std::string& bytes, OSType type) const {
        SFile file(FSSpec{mDir.Path(), name});
        EXPECT_EQ(file.CreateFile(FourCC("Wisp"), type), noErr);
        WriteFile(mDir / name, bytes);
        return file;
    }

    // The document writer's way: everything into a fresh file beside the target, then the
    // exchange, then away with the old contents.
    OSErr Save(SFile& target, const std::string& bytes) const {
        SFile fresh(FSSpec{mDir.Path(), target.Name() + ".new"});
        if (const OSErr err = fresh.CreateFile(FourCC("Wisp"), FourCC("Larc")))
            return err;
        if (const OSErr err = fresh.Open(fsWrPerm))
            return err;
        fresh.Write(bytes);
        fresh.Close();
        const OSErr err = fresh.ExchangeFiles(target);
        if (err == noErr) {
            target.Delete();
            target = fresh;
        }
        return err;
    }

    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mDir.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempFolder mDir;
};

} // namespace

TEST_P(SafeSave, ExchangeLeavesEachObjectWithItsOwnContents) {
    SFile target = Made("doc.qfn", "old contents, longer than the new", FourCC("Larc"));
    SFile fresh = Made("doc.qfn.new", std::string("new\0bytes", 9), FourCC("TEXT"));
    ASSERT_EQ(fresh.ExchangeFiles(target), noErr);
    EXPECT_EQ(fresh.Error(), noErr);

    EXPECT_EQ(ReadFile(mDir / "doc.qfn"), std::string("new\0bytes", 9));
    EXPECT_EQ(fresh.Name(), "doc.qfn");
    EXPECT_EQ(fresh.GetType(), FourCC("TEXT")); // the codes travel with their contents
    EXPECT_EQ(target.Name(), "doc.qfn.new");
    EXPECT_EQ(target.Read(), "old contents, longer than the new");
    EXPECT_EQ(target.GetType(), FourCC("Larc"));

    EXPECT_EQ(target.Delete(), noErr);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"._doc.qfn", "doc.qfn"}));
}

TEST_P(SafeSave, ASavedTargetHoldsExactlyTheNewBytes) {
    SFile target = Made("doc.qfn", std::string(10000, 'o'), FourCC("Larc"));
    std::string bytes;
    for (int i = 0; i < 70000; ++i)
        bytes += char(i * 7);
    ASSERT_EQ(Save(target, bytes), noErr);
    EXPECT_EQ(ReadFile(mDir / "doc.qfn"), bytes);
    ASSERT_EQ(Save(target, "short"), noErr);
    EXPECT_EQ(ReadFile(mDir / "doc.qfn"), "short");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"._doc.qfn", "doc.qfn"}));
}

TEST_P(SafeSave, AFailedSaveLeavesTheOldFileAsItWas) {
    SFile target = Made("doc.qfn", "old", FourCC("Larc"));
    // The fresh file cannot be made: its name is taken by a folder.
    std::filesystem::create_directory(mDir / "doc.qfn.new");
    EXPECT_NE(Save(target, "new"), noErr);
    std::filesystem::remove(mDir / "doc.qfn.new");

    // The fresh file is gone before the exchange.
    SFile fresh = Made("doc.qfn.new", "new", FourCC("Larc"));
    ASSERT_EQ(SFile(fresh).Delete(), noErr);
    EXPECT_NE(fresh.ExchangeFiles(target), noErr);

    EXPECT_EQ(ReadFile(mDir / "doc.qfn"), "old");
    EXPECT_EQ(target.Name(), "doc.qfn");
    EXPECT_EQ(target.GetType(), FourCC("Larc"));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"._doc.qfn", "doc.qfn"}));
}

TEST_P(SafeSave, AStaleTemporaryFileBlocksNothing) {
    WriteFile(mDir / SFile::kExchangeTempPrefix, "left by a crash");
    SFile target = Made("doc.qfn", "old", FourCC("Larc"));
    ASSERT_EQ(Save(target, "new"), noErr);
    ASSERT_EQ(Save(target, "newer"), noErr);
    EXPECT_EQ(ReadFile(mDir / "doc.qfn"), "newer");
    EXPECT_EQ(ReadFile(mDir / SFile::kExchangeTempPrefix), "left by a crash");
    EXPECT_EQ(Listing(),
              (std::vector<std::string>{"._doc.qfn", SFile::kExchangeTempPrefix, "doc.qfn"}));
}

INSTANTIATE_TEST_SUITE_P(Exchange, SafeSave, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Native" : "ByRenaming"; });
