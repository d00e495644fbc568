// Copying the resources of one document's file into another's.

#include "document/HypertextDoc.h"
#include "support/TempFolder.h"
#include "toolbox/framework/LFile.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/ResourceFork.h"
#include "toolbox/sys/ResourceForkWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::WriteFile;
using toolbox::ResourceEntry;

constexpr ResType kText = FourCC("TEXT");
constexpr ResType kPicture = FourCC("PICT");
constexpr ResType kSound = FourCC("snd ");

// Puts a fork with the given resources on the file in three steps: create the fork, change it in
// memory, write it back. A failing ASSERT leaves only this helper, so the calling test goes on and
// fails at its own checks.
void PutFork(const std::string& path, const std::vector<ResourceEntry>& resources) {
    ASSERT_EQ(toolbox::FileManager::AddResourceFork(path), noErr);
    auto sidecar = toolbox::AppleDouble::ReadFor(path);
    ASSERT_TRUE(sidecar);
    const auto fork = toolbox::ResourceForkWriter::Replace(sidecar->ResourceFork(), resources);
    ASSERT_TRUE(fork);
    // This changes only the sidecar in memory; WriteFor below puts it on disk.
    sidecar->SetResourceFork(*fork);
    ASSERT_EQ(toolbox::AppleDouble::WriteFor(path, *sidecar), noErr);
}

// The fork's resources as "type id name data", in the fork's order.
std::vector<std::string> Listed(const std::string& path) {
    const auto sidecar = toolbox::AppleDouble::ReadFor(path);
    // An empty list can mean no sidecar, no fork or, through value_or below, a fork that cannot be
    // listed.
    if (!sidecar || !sidecar->HasResourceFork())
        return {};
    const auto listed = toolbox::ResourceFork::List(sidecar->ResourceFork());
    std::vector<std::string> out;
    for (const ResourceEntry& r : listed.value_or(std::vector<ResourceEntry>{})) {
        // Unpacks the type code from its high byte down, so 'PICT' gives P from the shift by 24
        // and T from the lowest byte; the closing 0 ends the C string.
        const char type[] = {char(r.type >> 24), char(r.type >> 16), char(r.type >> 8),
                             char(r.type), 0};
        // A resource without a name shows "-", as in "PICT -5 - pixels". Attributes are left out,
        // so a test that cares about them has to read the fork itself.
        out.push_back(std::string(type) + " " + std::to_string(r.id) + " " + r.name.value_or("-") +
                      " " + r.data);
    }
    return out;
}

void Copy(const std::string& from, const std::string& to) {
    // Both LFile objects are destroyed on return, so the tests read the result back from the files
    // afterwards.
    LFile source(FSSpec::FromPath(from)), destination(FSSpec::FromPath(to));
    HypertextDoc::CopyResources(source, destination);
}

struct CopyResources : ::testing::Test {
    testsupport::TempFolder dir;
    std::string from = dir / "from.qf", to = dir / "to.qf";
    void SetUp() override {
        WriteFile(from, "from");
        WriteFile(to, "to");
        // The mix covers a negative id, missing names, a non-zero attribute byte and a sound
        // between the others. The file at "to" starts without a fork.
        PutFork(from, {{kText, 128, 0, "greeting", "hello"},
                       {kPicture, -5, 0x20, std::nullopt, "pixels"},
                       {kSound, 1, 0, "beep", "noise"},
                       {kText, 129, 0, std::nullopt, "again"}});
    }
};

} // namespace

TEST_F(CopyResources, EveryResourceButSoundsArrivesWithItsIdentifierAndName) {
    // TEXT 128 collides with a source resource and must be overwritten, name included; TEXT 7
    // exists only here and must survive. Three copied and one kept make the four entries expected
    // below.
    PutFork(to, {{kText, 128, 0, "old", "replaced"}, {kText, 7, 0, "kept", "stays"}});
    Copy(from, to);
    EXPECT_EQ(Listed(to),
              (std::vector<std::string>{"PICT -5 - pixels", "TEXT 7 kept stays",
                                        "TEXT 128 greeting hello", "TEXT 129 - again"}));
    // The source keeps everything it had.
    EXPECT_EQ(Listed(from).size(), 4u);
    const auto sidecar = toolbox::AppleDouble::ReadFor(to);
    const auto listed = toolbox::ResourceFork::List(sidecar->ResourceFork());
    // The front entry is PICT -5, as the list above shows, and it was given 0x20 in the source.
    EXPECT_EQ(listed->front().attributes, 0x20);
}

TEST_F(CopyResources, AFileWithoutAForkGetsOne) {
    Copy(from, to);
    // Four source resources less the sound.
    EXPECT_EQ(Listed(to).size(), 3u);
}

TEST_F(CopyResources, NothingIsCopiedWithinOneFileOrFromOrToWhatCannotBeOpened) {
    const std::vector<std::string> before = Listed(from);
    Copy(from, from);
    EXPECT_EQ(Listed(from), before);
    Copy(from, dir / "missing.qf");
    EXPECT_FALSE(testsupport::Exists(dir / "missing.qf"));
    WriteFile(dir / "bare.qf", "no fork");
    // Neither file has a fork here, so the copy must not leave an empty sidecar, "._to.qf", behind
    // either.
    Copy(dir / "bare.qf", to);
    EXPECT_TRUE(Listed(to).empty());
    EXPECT_FALSE(testsupport::Exists(dir / "._to.qf"));
}
