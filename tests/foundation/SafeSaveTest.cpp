/*
 * Tests replacing a file's contents by exchanging it with a fresh file, so that the old version
 * stays whole until the new one takes its place. The fixture makes files with type codes in a
 * temporary folder and offers Save, which runs the full sequence of create, write, exchange and
 * delete. After an exchange an SFile follows its contents and not its name, and the checks rely on
 * that. Many cases end by comparing the folder's listing, which shows temporary files left behind.
 */
#include "toolbox/sys/SafeSave.h"
#include "foundation/SFile.h"
#include "support/Processes.h"
#include "support/TempFolder.h"
#include "toolbox/sys/FileManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sys/stat.h>

using testsupport::Exists;
using testsupport::ReadFile;
using testsupport::WriteFile;
using toolbox::FileManager;

namespace {

// Each case runs with the system's exchange and with the fallback through renaming.
class SafeSave : public ::testing::TestWithParam<bool> {
protected:
    // The choice of exchange is a setting shared by the whole process, so TearDown puts the native
    // one back for tests that run later.
    void SetUp() override { FileManager::SetNativeExchange(GetParam()); }
    void TearDown() override { FileManager::SetNativeExchange(true); }

    // The codes are given when the file is created and the bytes are put in afterwards by path.
    // The check is an expectation because GoogleTest's fatal assertions cannot be used in a
    // function that returns a value.
    SFile Made(const std::string& name, const std::string& bytes, OSType type) const {
        SFile file(FSSpec{mDir.Path(), name});
        EXPECT_EQ(file.CreateFile(FourCC("Wisp"), type), noErr);
        WriteFile(mDir / name, bytes);
        return file;
    }

    // The document writer's way: everything into a fresh file beside the target, then the
    // exchange, then away with the old contents.
    OSErr Save(SFile& target, const std::string& bytes) const {
        // The fresh file shares the target's folder and so its file system, which a rename needs
        // in order to replace a name in one step.
        SFile fresh(FSSpec{mDir.Path(), target.Name() + ".new"});
        if (const OSErr err = fresh.CreateFile(FourCC("Wisp"), FourCC("Larc")))
            return err;
        if (const OSErr err = fresh.Open(fsWrPerm))
            return err;
        fresh.Write(bytes);
        fresh.Close();
        const OSErr err = fresh.ExchangeFiles(target);
        if (err == noErr) {
            // After the exchange target stands for the old contents, now under the ".new" name, so
            // this removes those. Assigning fresh first would delete the new contents instead. The
            // assignment leaves the caller's object on the saved file, ready for another Save.
            target.Delete();
            target = fresh;
        }
        return err;
    }

    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mDir.Path()))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives names in no fixed order, so they are sorted before being
        // compared with a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempFolder mDir;
};

} // namespace

TEST_P(SafeSave, ExchangeLeavesEachObjectWithItsOwnContents) {
    SFile target = Made("doc.qfn", "old contents, longer than the new", FourCC("Larc"));
    // The length is given because the text holds a zero byte; without it the string would end
    // after "new".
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
    // Deleting the old file also took its "._" companion away, so only the pair for the new file
    // is left.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"._doc.qfn", "doc.qfn"}));
}

TEST_P(SafeSave, ASavedTargetHoldsExactlyTheNewBytes) {
    SFile target = Made("doc.qfn", std::string(10000, 'o'), FourCC("Larc"));
    std::string bytes;
    // Since 7 and 256 share no factor, the bytes run through all 256 values, zero and line ends
    // included. The saves go from 10000 bytes to 70000 and then to 5, so a tail left from a longer
    // version would be seen.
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
    // Deleting through a copy leaves fresh itself unaware that its file is gone, so the failure
    // has to come from the exchange.
    ASSERT_EQ(SFile(fresh).Delete(), noErr);
    EXPECT_NE(fresh.ExchangeFiles(target), noErr);

    EXPECT_EQ(ReadFile(mDir / "doc.qfn"), "old");
    EXPECT_EQ(target.Name(), "doc.qfn");
    EXPECT_EQ(target.GetType(), FourCC("Larc"));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"._doc.qfn", "doc.qfn"}));
}

TEST_P(SafeSave, AStaleTemporaryFileBlocksNothing) {
    const std::string stale = std::string(toolbox::SafeSave::kTempPrefix) + "doc.qfn.0";
    WriteFile(mDir / stale, "left by a crash");
    SFile target = Made("doc.qfn", "old", FourCC("Larc"));
    ASSERT_EQ(Save(target, "new"), noErr);
    ASSERT_EQ(Save(target, "newer"), noErr);
    EXPECT_EQ(ReadFile(mDir / "doc.qfn"), "newer");
    EXPECT_EQ(ReadFile(mDir / stale), "left by a crash");
    // The list is in sorted order, so it also expects the temporary prefix to sort between
    // "._doc.qfn" and "doc.qfn".
    EXPECT_EQ(Listing(), (std::vector<std::string>{"._doc.qfn", stale, "doc.qfn"}));
}

// Three writers in separate processes replace the same file, each through a fresh file of its own
// name, while the file is read again and again. The versions differ in letter and in length, so a
// mixed or cut-off read equals none of them.
TEST_P(SafeSave, ConcurrentSavesLeaveOneWholeVersion) {
    SFile target = Made("doc.qfn", "first", FourCC("Larc"));
    const std::vector<std::string> versions = {"first", std::string(30000, 'a'),
                                               std::string(50000, 'b'), std::string(70000, 'c')};
    std::vector<std::function<bool()>> jobs;
    for (int i = 1; i <= 3; ++i)
        jobs.push_back([this, i, &versions] {
            SFile mine(FSSpec{mDir.Path(), "doc.qfn"});
            SFile fresh(FSSpec{mDir.Path(), "doc.qfn.new" + std::to_string(i)});
            if (fresh.CreateFile(FourCC("Wisp"), FourCC("Larc")) != noErr ||
                fresh.Open(fsWrPerm) != noErr || fresh.Write(versions[std::size_t(i)]) != noErr ||
                fresh.Close() != noErr || fresh.ExchangeFiles(mine) != noErr)
                return false;
            return mine.Delete() == noErr; // the old contents, under the fresh file's name
        });
    for (int round = 0; round < 40; ++round) {
        int badReads = 0;
        const int failed = testsupport::InProcesses(jobs, [&] {
            const std::string seen = ReadFile(mDir / "doc.qfn");
            badReads += std::find(versions.begin(), versions.end(), seen) == versions.end();
        });
        ASSERT_EQ(failed, 0) << "round " << round;
        ASSERT_EQ(badReads, 0) << "round " << round;
        const std::string now = ReadFile(mDir / "doc.qfn");
        // The search skips the first version: once all writers have succeeded, the file must hold
        // one of theirs.
        ASSERT_NE(std::find(versions.begin() + 1, versions.end(), now), versions.end())
            << "round " << round << ": " << now.size() << " bytes";
        ASSERT_EQ(Listing(), (std::vector<std::string>{"._doc.qfn", "doc.qfn"}));
    }
    EXPECT_EQ(target.GetType(), FourCC("Larc"));
}

TEST_P(SafeSave, KeepsModeFollowsALinkAndRefusesALockedTarget) {
    // The mask drops the bits for the kind of file and keeps the permissions, so the result can be
    // compared with plain octal modes.
    auto modeOf = [](const std::string& path) {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mode & 07777;
    };
    SFile target = Made("doc.qfn", "old", FourCC("Larc"));
    ::chmod((mDir / "doc.qfn").c_str(), 0600);
    ASSERT_EQ(Save(target, "private"), noErr);
    EXPECT_EQ(ReadFile(mDir / "doc.qfn"), "private");
    // The contents come from a newly made file, so the target's own mode has to be carried over to
    // it; otherwise a private file could become readable to others after a save.
    EXPECT_EQ(modeOf(mDir / "doc.qfn"), 0600u);

    // Saved through the link, which stays one.
    std::filesystem::create_symlink("doc.qfn", mDir / "link.qfn");
    SFile link(FSSpec{mDir.Path(), "link.qfn"});
    ASSERT_EQ(Save(link, "through the link"), noErr);
    EXPECT_TRUE(std::filesystem::is_symlink(mDir / "link.qfn"));
    EXPECT_EQ(ReadFile(mDir / "doc.qfn"), "through the link");

    ::chmod((mDir / "doc.qfn").c_str(), 0444);
    SFile locked(FSSpec{mDir.Path(), "doc.qfn"});
    // The refusal must come before anything is exchanged, as the contents and mode checked next
    // are still the old ones.
    EXPECT_EQ(Save(locked, "new"), fLckdErr);
    EXPECT_EQ(ReadFile(mDir / "doc.qfn"), "through the link");
    EXPECT_EQ(modeOf(mDir / "doc.qfn"), 0444u);
}

INSTANTIATE_TEST_SUITE_P(Exchange, SafeSave, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Native" : "ByRenaming"; });
