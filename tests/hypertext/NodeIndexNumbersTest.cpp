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

// Numbers filed from the top down are hashed until the array of numbers in place reaches
// them; each is then found where it moved, and numbers far above stay hashed.
TEST(NodeIndexNumbers, NumbersFiledDownwardsMoveInPlaceAsTheArrayGrows) {
    constexpr unsigned long kCount = 20000;
    std::vector<char> notes(kCount);
    NodeIndexNumbers table;
    for (unsigned long n = kCount; n > 0; --n) {
        ASSERT_EQ(table.Add(n, NoteAt(notes, n - 1)), nullptr) << n;
        ASSERT_EQ(table.Add(n << 32, NoteAt(notes, n - 1)), nullptr) << n;
    }
    ASSERT_EQ(table.size(), 2 * kCount);
    for (unsigned long n = 1; n <= kCount; ++n) {
        ASSERT_EQ(table.Find(n), NoteAt(notes, n - 1)) << n;
        ASSERT_EQ(table.Find(n << 32), NoteAt(notes, n - 1)) << n;
        ASSERT_EQ(table.Add(n, NoteAt(notes, 0)), NoteAt(notes, n - 1)) << n;
    }
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Find(kCount + 1), nullptr);
    for (unsigned long n = 1; n <= kCount; n += 2)
        ASSERT_TRUE(table.Erase(n));
    EXPECT_FALSE(table.Erase(1));
    EXPECT_EQ(table.Find(1), nullptr);
    EXPECT_EQ(table.Find(2), NoteAt(notes, 1));
    EXPECT_EQ(table.size(), kCount + kCount / 2);
}
