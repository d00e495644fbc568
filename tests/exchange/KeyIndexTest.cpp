/*
 * Fills a KeyIndex, which finds the position where a key was first stored, and questions it after
 * growth and after clear.
 */
#include "exchange/KeyIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(KeyIndex, AnswersTheFirstPositionOfEachKeyAsItGrows) {
    // Every key three times, far apart, so that the table grows between them.
    std::vector<std::string> keys;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 3000; ++i)
            keys.push_back("key" + std::to_string(i));
    KeyIndex index;
    // The keys lie in the vector, so the index needs this function to compare a candidate position
    // with the key sought.
    const auto same = [&](const std::string& key) {
        return [&](std::size_t at) { return keys[at] == key; };
    };
    // Positions 3000 to 8999 repeat earlier keys: Insert answers false and the first position
    // stays.
    for (std::size_t at = 0; at < keys.size(); ++at)
        EXPECT_EQ(index.Insert(keys[at], at, same(keys[at])), at < 3000) << at;
    EXPECT_EQ(index.size(), 3000u);
    for (std::size_t at = 0; at < 3000; ++at)
        ASSERT_EQ(index.Find(keys[at], same(keys[at])), at);
    for (const std::string absent : {"", "key", "key3000", "KEY1"})
        EXPECT_EQ(index.Find(absent, same(absent)), KeyIndex::kNone) << absent;

    index.clear();
    EXPECT_EQ(index.Find(keys[0], same(keys[0])), KeyIndex::kNone);
    index.reserve(10);
    EXPECT_TRUE(index.Insert(keys[5], 5, same(keys[5])));
    EXPECT_EQ(index.Find(keys[5], same(keys[5])), 5u);
}

} // namespace
