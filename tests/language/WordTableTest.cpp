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

TEST(WordTable, WordsThatPackAlikeStayApart) {
    // Short words are compared by their bytes packed with their length: words differing only
    // in length, in a zero byte, in bytes past ASCII or at the edge of what packs are distinct.
    using namespace std::string_literals;
    const std::vector<std::string> words = {""s,         "a"s,        "\0"s,       "a\0"s,
                                            "\0a"s,      "abcdefg"s,  "abcdefgh"s, "abcdefg\0"s,
                                            "\xff\xfe"s, "\xfe\xff"s, "ab"s,       "ba"s};
    WordTable table;
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(table.Intern(words[i]), i) << i;
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(table.Find(words[i]), i) << i;
        EXPECT_EQ(table.Word(std::uint32_t(i)), words[i]) << i;
    }
    EXPECT_EQ(table.Find("abcdef"), WordTable::kAbsent);
    EXPECT_EQ(table.Find("\0\0"s), WordTable::kAbsent);
}
