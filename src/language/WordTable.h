#pragma once
// The words of a document's profiles, each kept once: a profile holds word numbers, and the
// table answers the word of a number and the number of a word. Words are only ever added; a
// word's text stays where it is for the table's life.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class WordTable {
public:
    static constexpr std::uint32_t kAbsent = UINT32_MAX;

    WordTable() = default;
    WordTable(const WordTable&) = delete;
    WordTable& operator=(const WordTable&) = delete;

    // The word's number, the word added first when new.
    std::uint32_t Intern(std::string_view word);
    // The word's number; kAbsent when the table lacks it.
    std::uint32_t Find(std::string_view word) const;
    std::string_view Word(std::uint32_t id) const { return mWords[id]; }
    std::size_t size() const { return mWords.size(); }

private:
    // A word of up to seven bytes is found by its bytes packed into one number with its
    // length, compared in the slot itself; a longer one (or none) by its text.
    static constexpr std::size_t kLongestPacked = 7;
    static constexpr std::uint64_t kEmpty = 0;
    static constexpr std::uint64_t kUnpacked = 1;
    static std::uint64_t KeyOf(std::string_view word);
    static std::size_t HashOf(std::string_view word, std::uint64_t key);
    std::size_t SlotOf(std::string_view word, std::uint64_t key) const;
    void Grow();
    std::string_view Store(std::string_view word);

    // The words' bytes, in blocks that never move.
    std::vector<std::unique_ptr<char[]>> mBlocks;
    std::size_t mBlockUsed = 0;
    std::size_t mBlockSize = 0;
    std::vector<std::string_view> mWords;
    // Open addressing: each slot holds its word's key (kEmpty when the slot is free) and
    // number.
    std::vector<std::uint64_t> mKeys;
    std::vector<std::uint32_t> mIds;
};
