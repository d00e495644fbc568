/*
 * Clears and resizes the table, whose slots are probed one after another; a rebuild needs only the
 * stored hashes, not the caller's keys.
 */
#include "exchange/KeyIndex.h"

#include <algorithm>
#include <utility>

void KeyIndex::clear() {
    mSlots.clear();
    mCount = 0;
}

void KeyIndex::reserve(std::size_t count) {
    std::size_t slots = std::max<std::size_t>(16, mSlots.size());
    // 12 keys fit in 16 slots (48 against 48); 13 give 52 and double them to 32.
    while (count * 4 > slots * 3)
        slots *= 2;
    if (slots != mSlots.size())
        Grow(slots);
}

void KeyIndex::Grow(std::size_t slots) {
    std::vector<Slot> old(std::max<std::size_t>(16, slots));
    old.swap(mSlots);
    const std::size_t mask = mSlots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.position == kEmpty)
            continue;
        std::size_t at = slot.hash & mask;
        while (mSlots[at].position != kEmpty)
            at = (at + 1) & mask;
        mSlots[at] = slot;
    }
}
