/*
 * Saves are made into temporary folders, and then the file's contents, its mode and the folder's
 * listing are checked. The rule behind the tests is that a save either puts the whole new version
 * in place or leaves the old file as it was, with no temporary file left over. Save, SavePrivate
 * and SaveUnflushed differ in what they do about the header, the mode and flushing. The choice
 * between native exchange and rename is a setting for the whole process, so a test that changes it
 * turns it on again at the end.
 */
#include "toolbox/sys/SafeSave.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/FileManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <vector>

using testsupport::ReadFile;
using testsupport::WriteFile;
using toolbox::AppleDouble;
using toolbox::FileManager;
using toolbox::SafeSave;

namespace {

// Names starting with a dot are included, so leftover temporary files show up. Sorting is needed
// because a directory is read in no fixed order.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Versions of different lengths, each byte telling which version it belongs to, so that a
// mixed or cut file shows.
std::vector<std::string> Versions(int count) {
    // Three versions are 40000 bytes of a, 49000 of b and 58000 of c, so a part of one or a mix of
    // two equals none of them.
    std::vector<std::string> versions;
    for (int i = 0; i < count; ++i)
        versions.push_back(std::string(std::size_t(40000 + 9000 * i), char('a' + i)));
    return versions;
}

} // namespace

TEST(SafeSave, ConcurrentSavesLeaveOneWholeVersionAndNeverAnEmptyOrMissingFile) {
    testsupport::TempFolder dir;
    const std::string path = dir / "doc.qfn";
    const auto versions = Versions(3);
    // The file has to exist before the reader starts, or its first reads would count as bad.
    WriteFile(path, versions[0]);

    // Read and written by several threads at once, hence atomic, like the counters.
    std::atomic<bool> saving{true};
    std::atomic<int> badReads{0};
    // Meanwhile a reader opens the file again and again.
    std::thread reader([&] {
        while (saving) {
            const std::string seen = ReadFile(path);
            // An empty, missing, cut or mixed file matches no version, so this one comparison
            // catches them.
            if (std::find(versions.begin(), versions.end(), seen) == versions.end())
                ++badReads;
        }
    });
    for (int round = 0; round < 60; ++round) {
        std::vector<std::thread> savers;
        std::atomic<int> failed{0};
        for (const std::string& version : versions)
            savers.emplace_back([&, version] {
                // Expectations are left to the main thread: a saver only counts its failure, and
                // the count is read after the joins.
                if (SafeSave::Save(path, version) != noErr)
                    ++failed;
            });
        for (auto& saver : savers)
            saver.join();
        EXPECT_EQ(failed, 0);
        // Which version wins is up to the timing of the threads, so any of the three will do.
        const std::string now = ReadFile(path);
        EXPECT_NE(std::find(versions.begin(), versions.end(), now), versions.end())
            << "round " << round << ": " << now.size() << " bytes";
    }
    // Must come before the join, since the reader loops until it sees this.
    saving = false;
    reader.join();
    EXPECT_EQ(badReads, 0);
    EXPECT_EQ(Listing(dir.Path()), std::vector<std::string>{"doc.qfn"});
}

TEST(SafeSave, AFullDiskKeepsTheOldFileAndLeavesNothingBehind) {
    testsupport::TempFolder dir;
    const std::string path = dir / "doc.qfn";
    WriteFile(path, "the old contents");
    // A name of the kind a save uses for its temporary file, already taken. The save must neither
    // write over it nor remove it when it cleans up.
    WriteFile(dir / (std::string(SafeSave::kTempPrefix) + "doc.qfn.1"), "another save's");

    OSErr err = noErr;
    {
        // Stands in for a full disk: 10000 bytes cannot go into a file limited to 4096. The limit
        // ends with the block, before the results are read and listed.
        testsupport::StFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        err = SafeSave::Save(path, std::string(10000, 'n'));
    }
    EXPECT_EQ(err, dskFulErr);
    EXPECT_EQ(ReadFile(path), "the old contents");
    // Only what the save made is gone; a name it did not make stays.
    EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{".qf-save-doc.qfn.1", "doc.qfn"}));
}

TEST(SafeSave, AGivenHeaderGoesWithTheData) {
    // Runs the same steps both ways, as the header has to follow the data whether the files are
    // exchanged or renamed.
    for (const bool native : {true, false}) {
        SCOPED_TRACE(native ? "exchange" : "rename");
        FileManager::SetNativeExchange(native);
        testsupport::TempFolder dir;
        const std::string path = dir / "doc.qfn";
        AppleDouble header;
        header.SetFInfo({FourCC("TEXT"), FourCC("Larc"), 0, {}, 0});
        header.SetResourceFork("first");
        ASSERT_EQ(SafeSave::Save(path, "one", &header), noErr); // a new file
        header.SetResourceFork("second");
        ASSERT_EQ(SafeSave::Save(path, "two", &header), noErr);
        // The null default for the header means keep what the file has, not write an empty one, so
        // "second" must survive.
        ASSERT_EQ(SafeSave::Save(path, "three"), noErr); // without: the file's own stays

        EXPECT_EQ(ReadFile(path), "three");
        const auto read = AppleDouble::ReadFor(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->ResourceFork(), "second");
        EXPECT_EQ(read->GetFInfo().fdType, FourCC("TEXT"));
        // The header lives in a companion file with the prefix "._"; nothing but the pair may
        // remain.
        EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"._doc.qfn", "doc.qfn"}));
    }
    // Later tests share this setting, so it goes back on.
    FileManager::SetNativeExchange(true);
}

TEST(SafeSave, RefusesWhatItMustNotReplace) {
    testsupport::TempFolder dir;
    std::filesystem::create_directory(dir / "folder");
    EXPECT_EQ(SafeSave::Save(dir / "folder", "x"), notAFileErr);
    // It is the parent folder that is missing here, which gives dirNFErr and not a file error.
    EXPECT_EQ(SafeSave::Save(dir / "missing/doc", "x"), dirNFErr);
    ::symlink("loop", (dir / "loop").c_str());
    // The link names itself, so following it never reaches a file. Which error comes back is left
    // open.
    EXPECT_NE(SafeSave::Save(dir / "loop", "x"), noErr);
    EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"folder", "loop"}));
    // An exchange with a folder, either way it is made, moves nothing.
    testsupport::WriteFile(dir / "new", "new");
    for (const bool native : {true, false}) {
        FileManager::SetNativeExchange(native);
        EXPECT_EQ(SafeSave::Exchange(dir / "new", dir / "folder"), notAFileErr);
    }
    FileManager::SetNativeExchange(true);
    // Both sides are looked at after the refusals: an exchange that moved one and then failed
    // would show here.
    EXPECT_EQ(ReadFile(dir / "new"), "new");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_EQ(Listing(dir.Path()), (std::vector<std::string>{"folder", "loop", "new"}));
}

TEST(SafeSave, APrivateSaveLeavesTheFileToItsOwnerAlone) {
    testsupport::TempFolder folder;
    // A mask that would let everyone read a new file.
    struct StMask {
        // The mask belongs to the whole process; the destructor puts it back even when an
        // assertion leaves the test early.
        mode_t old = ::umask(0);
        ~StMask() { ::umask(old); }
    } mask;
    // The two cases can go wrong differently: a new file could take its mode from the mask, and a
    // replaced one from the old file's 0664.
    for (const bool existed : {false, true}) {
        SCOPED_TRACE(existed ? "replacing a readable file" : "making the file");
        const std::string path = folder / (existed ? "old" : "new");
        if (existed) {
            WriteFile(path, "before");
            ::chmod(path.c_str(), 0664);
        }
        ASSERT_EQ(SafeSave::SavePrivate(path, "secret"), noErr);
        struct stat st;
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // The mode also carries the file's type, so it is cut down to the permission bits before
        // comparing.
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(ReadFile(path), "secret");
    }
}

TEST(SafeSave, AnUnflushedSaveReplacesWholeKeepsTheModeAndLeavesTheOldFileOnFailure) {
    testsupport::TempFolder dir;
    const std::string path = dir / "page.html";
    WriteFile(path, "old page");
    ::chmod(path.c_str(), 0640);
    ASSERT_EQ(SafeSave::SaveUnflushed(path, "new page"), noErr);
    EXPECT_EQ(ReadFile(path), "new page");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // In contrast to a private save, the mode of the replaced file, 0640, carries over to the new
    // one.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // Through a link to the file it names, the link staying a link.
    WriteFile(dir / "target.html", "t");
    ::symlink("target.html", (dir / "link.html").c_str());
    // Replacing the link itself by a file would leave the target with its old "t".
    ASSERT_EQ(SafeSave::SaveUnflushed(dir / "link.html", "through"), noErr);
    EXPECT_EQ(ReadFile(dir / "target.html"), "through");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.html"));

    OSErr err = noErr;
    {
        testsupport::StFileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        err = SafeSave::SaveUnflushed(path, std::string(10000, 'n'));
    }
    EXPECT_EQ(err, dskFulErr);
    // What must survive is the page from the first save in this test, not the one written at the
    // start.
    EXPECT_EQ(ReadFile(path), "new page");
    EXPECT_EQ(Listing(dir.Path()),
              (std::vector<std::string>{"link.html", "page.html", "target.html"}));
    // Goes with SaveUnflushed: many files can be saved without waiting for the disk and then
    // flushed together. A path that does not exist gives fnfErr.
    EXPECT_EQ(SafeSave::FlushVolume(dir.Path()), noErr);
    EXPECT_EQ(SafeSave::FlushVolume(dir / "missing"), fnfErr);
}
