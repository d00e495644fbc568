// The pointer table answers as a node-based map through adds and erases in any order, runs
// that wrap round the end of its slots and room reserved ahead included.

#include "model/PointerTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Objects large enough that the table takes their homes a page of memory at a time, and a
// small part of such an object, with the distance between the objects given.
struct Large {
    int part;
    char rest[196];
};

// Keys next to one another and far apart, the null pointer among them, of the table's key
// type (the first member of each cell).
template <class Key, class Table, class Cell> void AnswersAsAMap(std::vector<Cell>& cells) {
    std::vector<const Key*> keys{nullptr};
    for (std::size_t i = 0; i < cells.size(); i += (i % 7) + 1)
        keys.push_back(reinterpret_cast<const Key*>(&cells[i]));
    std::mt19937 random(11);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Table table;
        std::map<const Key*, std::string> expected;
        std::shuffle(keys.begin(), keys.end(), random);
        // Room made ahead, empty or holding keys, changes nothing the table answers.
        if (round == 1)
            table.Reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (round == 2 && i == keys.size() / 2)
                table.Reserve(2 * keys.size());
            table[keys[i]] = std::to_string(i);
            expected[keys[i]] = std::to_string(i);
            // Erase some as the table grows, so that holes open inside long runs.
            if (i % 3 == 2) {
                const Key* gone = keys[random() % (i + 1)];
                EXPECT_EQ(table.Erase(gone), expected.erase(gone) == 1);
            }
        }
        std::shuffle(keys.begin(), keys.end(), random);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i % 2 == 0) {
                EXPECT_EQ(table.Erase(keys[i]), expected.erase(keys[i]) == 1);
            }
            if (i % 50 == 0) {
                ASSERT_EQ(table.size(), expected.size());
                for (const Key* key : keys) {
                    const std::string* held = table.Find(key);
                    const auto it = expected.find(key);
                    ASSERT_EQ(held != nullptr, it != expected.end());
                    if (held) {
                        EXPECT_EQ(*held, it->second);
                    }
                }
            }
        }
        std::map<const Key*, std::string> visited;
        table.ForEach([&](const Key* key, std::string& value) { visited[key] = value; });
        EXPECT_EQ(visited, expected);
        const Key* second = reinterpret_cast<const Key*>(&cells[1]);
        EXPECT_EQ(table.Erase(second), expected.erase(second) == 1);
    }
}

TEST(PointerTable, AnswersAsAMapThroughAddsAndErasesInAnyOrder) {
    std::vector<int> ints(3000);
    AnswersAsAMap<int, PointerTable<int, std::string>>(ints);
    // Twenty keys to a page, in pages side by side.
    std::vector<Large> large(3000);
    AnswersAsAMap<Large, PointerTable<Large, std::string>>(large);
    AnswersAsAMap<int, PointerTable<int, std::string, sizeof(Large)>>(large);
}

TEST(PointerTable, ASetHoldsOnlyItsKeys) {
    int cells[4];
    PointerTable<int> set;
    EXPECT_FALSE(set.contains(nullptr));
    set[&cells[0]];
    set[nullptr];
    set[&cells[0]];
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(set.contains(nullptr));
    EXPECT_TRUE(set.contains(&cells[0]));
    EXPECT_FALSE(set.contains(&cells[1]));
    EXPECT_TRUE(set.Erase(nullptr));
    EXPECT_FALSE(set.Erase(nullptr));
    set.Clear();
    EXPECT_EQ(set.size(), 0u);
    EXPECT_FALSE(set.contains(&cells[0]));
}

} // namespace
