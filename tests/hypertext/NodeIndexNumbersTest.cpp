#include "hypertext/NodeIndexNumbers.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace {

// Stand-ins for notes: only their addresses are kept.
Node* NoteAt(std::vector<char>& notes, std::size_t i) {
    return reinterpret_cast<Node*>(&notes[i]);
}

} // namespace

// Adds, replacements and erases answer as an ordered map does, over numbers that crowd into
// few slots (consecutive, far apart by powers of two, zero and the largest) and numbers held
// in place (small ones, and consecutive ones that the array reaches only as the table fills),
// through the table's growth and the runs an erase closes.
TEST(NodeIndexNumbers, AnswersAsAMapThroughGrowthAndErasedRuns) {
    std::vector<char> notes(64);
    std::mt19937 random(11);
    std::vector<unsigned long> numbers{0, ~0ul};
    for (unsigned long i = 0; i < 300; ++i) {
        numbers.push_back(1 + i);
        numbers.push_back(1000 + i);
        numbers.push_back(i << 20);
        numbers.push_back(i << 40);
    }
    std::uniform_int_distribution<std::size_t> pick(0, numbers.size() - 1);
    std::uniform_int_distribution<std::size_t> which(0, notes.size() - 1);
    std::uniform_int_distribution<int> step(0, 9);

    NodeIndexNumbers table;
    std::map<unsigned long, Node*> expected;
    for (int round = 0; round < 20000; ++round) {
        const unsigned long number = numbers[pick(random)];
        Node* note = NoteAt(notes, which(random));
        const int kind = step(random);
        // Erases are rarer than adds in the first half, so the table grows, and commoner
        // in the second, so it empties again.
        const bool erase = round < 10000 ? kind < 3 : kind < 7;
        if (erase) {
            EXPECT_EQ(table.Erase(number), expected.erase(number) == 1);
        } else if (kind == 9) {
            table.Replace(number, note);
            if (auto at = expected.find(number); at != expected.end())
                at->second = note;
        } else {
            const auto [at, made] = expected.emplace(number, note);
            EXPECT_EQ(table.Add(number, note), made ? nullptr : at->second);
        }
        ASSERT_EQ(table.size(), expected.size());
        if (round % 97 == 0)
            for (const unsigned long n : numbers) {
                const auto at = expected.find(n);
                ASSERT_EQ(table.Find(n), at == expected.end() ? nullptr : at->second) << n;
            }
    }
    // A number filed nowhere, below the array's end and above it.
    for (const unsigned long absent : {999ul, 5000ul}) {
        EXPECT_EQ(table.Add(absent, nullptr), nullptr);
        EXPECT_EQ(table.Find(absent), nullptr);
    }
}

// Numbers handed out from a clock's count are filed from the top down, hashed until the
// range held in place reaches them, and then up past the first; each is found where it moved,
// and numbers far from them stay hashed.
TEST(NodeIndexNumbers, NumbersFiledDownwardsAndUpwardsMoveInPlaceAsTheRangeGrows) {
    constexpr unsigned long kFirst = 3'900'000'000ul;
    constexpr unsigned long kCount = 20000;
    std::vector<char> notes(2 * kCount + 1);
    auto number = [&](unsigned long i) { return kFirst + i; };
    NodeIndexNumbers table;
    for (unsigned long i = kCount; i > 0; --i) {
        ASSERT_EQ(table.Add(number(i), NoteAt(notes, i)), nullptr) << i;
        ASSERT_EQ(table.Add(i << 32, NoteAt(notes, i)), nullptr) << i;
    }
    for (unsigned long i = kCount + 1; i <= 2 * kCount; ++i)
        ASSERT_EQ(table.Add(number(i), NoteAt(notes, i)), nullptr) << i;
    ASSERT_EQ(table.size(), 3 * kCount);
    for (unsigned long i = 1; i <= 2 * kCount; ++i) {
        ASSERT_EQ(table.Find(number(i)), NoteAt(notes, i)) << i;
        ASSERT_EQ(table.Add(number(i), NoteAt(notes, 0)), NoteAt(notes, i)) << i;
        if (i <= kCount) {
            ASSERT_EQ(table.Find(i << 32), NoteAt(notes, i)) << i;
        }
    }
    EXPECT_EQ(table.Find(number(0)), nullptr);
    EXPECT_EQ(table.Find(number(2 * kCount + 1)), nullptr);
    for (unsigned long i = 1; i <= 2 * kCount; i += 2)
        ASSERT_TRUE(table.Erase(number(i)));
    EXPECT_FALSE(table.Erase(number(1)));
    EXPECT_EQ(table.Find(number(1)), nullptr);
    EXPECT_EQ(table.Find(number(2)), NoteAt(notes, 2));
    EXPECT_EQ(table.size(), 2 * kCount);
}
