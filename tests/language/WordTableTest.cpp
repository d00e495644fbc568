#include "language/WordTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(WordTable, KeepsEachWordOnceThroughGrowth) {
    WordTable table;
    EXPECT_EQ(table.Find("absent"), WordTable::kAbsent);
    // Enough words to grow the slots several times and fill more than one block of bytes.
    std::vector<std::string> words;
    for (int i = 0; i < 20000; ++i)
        words.push_back("word" + std::to_string(i));
    words.push_back(std::string(100000, 'x'));
    std::vector<std::uint32_t> ids;
    for (const std::string& w : words)
        ids.push_back(table.Intern(w));
    const std::string_view first = table.Word(ids[0]);
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(ids[i], i);
        EXPECT_EQ(table.Intern(words[i]), ids[i]);
        EXPECT_EQ(table.Find(words[i]), ids[i]);
        EXPECT_EQ(table.Word(ids[i]), words[i]);
    }
    EXPECT_EQ(table.size(), words.size());
    // A word's text stays where it was as others are added.
    EXPECT_EQ(first.data(), table.Word(ids[0]).data());
    EXPECT_EQ(table.Find("word20000"), WordTable::kAbsent);
    EXPECT_EQ(table.Find("wor"), WordTable::kAbsent);
}
