/*
 * Numbers distinct words in order of arrival and finds them again through a hash table with linear
 * probing. Intern and Find both turn the word into a key with KeyOf and let SlotOf walk to the
 * slot holding it, or to the free slot where the walk ends. Intern makes room with Grow before it
 * probes, then keeps its own copy of a new word through Store.
 */
#include "language/WordTable.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

} // namespace

std::uint64_t WordTable::KeyOf(std::string_view word) {
    if (word.empty() || word.size() > kLongestPacked)
        return kUnpacked;
    // The length in the top byte: a packed word is never kEmpty or kUnpacked.
    std::uint64_t key = std::uint64_t(word.size()) << 56;
    // The first byte goes lowest: "ab" gives 0x0200000000006261. Without the unsigned cast a byte
    // above 127 could sign-extend over the length.
    for (std::size_t i = 0; i < word.size(); ++i)
        key |= std::uint64_t(static_cast<unsigned char>(word[i])) << (8 * i);
    return key;
}

std::size_t WordTable::HashOf(std::string_view word, std::uint64_t key) {
    if (key != kUnpacked)
        return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 24);
    return std::hash<std::string_view>()(word);
}

std::size_t WordTable::SlotOf(std::string_view word, std::uint64_t key) const {
    // The mask can stand for a modulus because the slot count is 1024 doubled some number of
    // times.
    const std::size_t mask = mKeys.size() - 1;
    for (std::size_t slot = HashOf(word, key) & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t held = mKeys[slot];
        if (held == kEmpty || (held == key && (key != kUnpacked || mWords[mIds[slot]] == word)))
            return slot;
    }
}

std::uint32_t WordTable::Find(std::string_view word) const {
    if (mKeys.empty())
        return kAbsent;
    const std::size_t slot = SlotOf(word, KeyOf(word));
    return mKeys[slot] == kEmpty ? kAbsent : mIds[slot];
}

std::uint32_t WordTable::Intern(std::string_view word) {
    // At most half full, so that probes stay short.
    if (2 * (mWords.size() + 1) > mKeys.size())
        Grow();
    const std::uint64_t key = KeyOf(word);
    // Probed only after Grow, which gives words new slots.
    const std::size_t slot = SlotOf(word, key);
    if (mKeys[slot] != kEmpty)
        return mIds[slot];
    const auto id = std::uint32_t(mWords.size());
    mWords.push_back(Store(word));
    mKeys[slot] = key;
    mIds[slot] = id;
    return id;
}

void WordTable::Grow() {
    const std::size_t slots = mKeys.empty() ? 1024 : 2 * mKeys.size();
    mKeys.assign(slots, kEmpty);
    mIds.assign(slots, 0);
    // Numbers stay as they were; only the slots are worked out afresh, from the stored words.
    for (std::uint32_t id = 0; id < mWords.size(); ++id) {
        const std::uint64_t key = KeyOf(mWords[id]);
        const std::size_t slot = SlotOf(mWords[id], key);
        mKeys[slot] = key;
        mIds[slot] = id;
    }
}

std::string_view WordTable::Store(std::string_view word) {
    if (word.empty())
        return {};
    // A word is not split between blocks: the rest of the old block is left unused, and a word
    // over 64 KB gets a block of its own size.
    if (mBlockUsed + word.size() > mBlockSize) {
        mBlockSize = std::max(kBlockBytes, word.size());
        mBlocks.push_back(std::make_unique<char[]>(mBlockSize));
        mBlockUsed = 0;
    }
    char* at = mBlocks.back().get() + mBlockUsed;
    std::memcpy(at, word.data(), word.size());
    mBlockUsed += word.size();
    return {at, word.size()};
}
