#include "language/WordTable.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

std::size_t HashOf(std::string_view word) { return std::hash<std::string_view>()(word); }

} // namespace

std::size_t WordTable::SlotOf(std::string_view word, std::size_t hash) const {
    const std::size_t mask = mSlots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = mSlots[slot];
        if (held == 0 || mWords[held - 1] == word)
            return slot;
    }
}

std::uint32_t WordTable::Find(std::string_view word) const {
    if (mSlots.empty())
        return kAbsent;
    const std::uint32_t held = mSlots[SlotOf(word, HashOf(word))];
    return held == 0 ? kAbsent : held - 1;
}

std::uint32_t WordTable::Intern(std::string_view word) {
    // At most half full, so that probes stay short.
    if (2 * (mWords.size() + 1) > mSlots.size())
        Grow();
    const std::size_t slot = SlotOf(word, HashOf(word));
    if (mSlots[slot] != 0)
        return mSlots[slot] - 1;
    const auto id = std::uint32_t(mWords.size());
    mWords.push_back(Store(word));
    mSlots[slot] = id + 1;
    return id;
}

void WordTable::Grow() {
    mSlots.assign(mSlots.empty() ? 1024 : 2 * mSlots.size(), 0);
    for (std::uint32_t id = 0; id < mWords.size(); ++id)
        mSlots[SlotOf(mWords[id], HashOf(mWords[id]))] = id + 1;
}

std::string_view WordTable::Store(std::string_view word) {
    if (word.empty())
        return {};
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
