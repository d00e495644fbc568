#include "exchange/FgvFileIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Identity {
    UInt32 id;
    std::string creator;
};

// Files every identity under its position, then checks each is found there and that
// neighbouring identities never filed are not.
void FileAndFindAll(const std::vector<Identity>& identities) {
    FgvFileIndex index;
    index.Reserve(identities.size() / 2); // grows past what was reserved
    for (std::size_t i = 0; i < identities.size(); ++i)
        ASSERT_TRUE(index.Add(identities[i].id, identities[i].creator, UInt32(i))) << i;
    index.Settle();
    for (std::size_t i = 0; i < identities.size(); ++i) {
        EXPECT_EQ(index.Find(identities[i].id, identities[i].creator), UInt32(i)) << i;
        EXPECT_EQ(index.Find(identities[i].id, identities[i].creator + "x"), FgvFileIndex::kNone);
    }
    EXPECT_EQ(index.Find(0xFFFFFFFFu, "qf"), FgvFileIndex::kNone);
}

TEST(FgvFileIndexTest, IdentitiesAreFoundWhateverTheirNumbers) {
    std::vector<Identity> sequence, crowded, interleaved;
    for (UInt32 i = 1; i <= 5000; ++i)
        sequence.push_back({i, "qf"});
    // Numbers sharing their low bits, which a table laid out by number would pile up.
    for (UInt32 i = 0; i < 3000; ++i)
        crowded.push_back({i << 16, "qf"});
    // Two creators whose runs of numbers would close every gap between them.
    for (UInt32 i = 0; i < 3000; ++i) {
        interleaved.push_back({i, "a"});
        interleaved.push_back({i, "b"});
        interleaved.push_back({i, ""});
    }
    FileAndFindAll(sequence);
    FileAndFindAll(crowded);
    FileAndFindAll(interleaved);
}

TEST(FgvFileIndexTest, CreatorsKeepIdentitiesApart) {
    FgvFileIndex index;
    EXPECT_EQ(index.Find(1, "qf"), FgvFileIndex::kNone); // nothing filed yet
    EXPECT_TRUE(index.Add(1, "qf", 0));
    EXPECT_TRUE(index.Add(1, "", 1));
    EXPECT_TRUE(index.Add(1, "qf\xE9", 2));
    EXPECT_TRUE(index.Add(1, "1234567", 3));
    // Filed already: the first place stays.
    EXPECT_FALSE(index.Add(1, "qf", 9));
    // Longer than a file's field holds: never filed, never found.
    EXPECT_FALSE(index.Add(1, "12345678", 4));
    EXPECT_EQ(index.Find(1, "qf"), 0u);
    EXPECT_EQ(index.Find(1, ""), 1u);
    EXPECT_EQ(index.Find(1, "qf\xE9"), 2u);
    EXPECT_EQ(index.Find(1, "1234567"), 3u);
    EXPECT_EQ(index.Find(1, "12345678"), FgvFileIndex::kNone);
    EXPECT_EQ(index.Find(1, "q"), FgvFileIndex::kNone);
    EXPECT_EQ(index.Find(2, "qf"), FgvFileIndex::kNone);
}

} // namespace
