/*
 * Checks that SlabPool hands out aligned slots that do not overlap, and that they can be given
 * back in any order, from another thread or after the pool is gone. Free is static and takes the
 * slot and its size, so it needs no pool object.
 */
#include "foundation/SlabPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

TEST(SlabPool, SlotsAreDistinctAlignedAndFreedInAnyOrderOnAnyThread) {
    SlabPool pool(40);
    EXPECT_EQ(pool.SlotSize() % alignof(std::max_align_t), 0u);
    // Enough slots for several blocks.
    const std::size_t count = 5 * SlabPool::kBlockSize / pool.SlotSize();
    std::vector<char*> slots;
    for (std::size_t i = 0; i < count; ++i) {
        auto* slot = static_cast<char*>(pool.Allocate());
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(slot) % alignof(std::max_align_t), 0u);
        // Each slot gets its own pattern, and the last byte is read only after all are filled, so
        // overlapping slots would show. The mask keeps the value within a signed char.
        std::memset(slot, int(i & 0x7F), 40);
        slots.push_back(slot);
    }
    std::set<char*> distinct(slots.begin(), slots.end());
    EXPECT_EQ(distinct.size(), count);
    for (std::size_t i = 0; i < count; ++i)
        ASSERT_EQ(slots[i][39], char(i & 0x7F)) << "slot " << i << " was overwritten";

    // Every other slot here, the rest on another thread; then the pool goes on cutting.
    std::vector<char*> others;
    for (std::size_t i = 0; i < count; ++i) {
        if (i % 2 == 0)
            SlabPool::Free(slots[i], 40);
        else
            others.push_back(slots[i]);
    }
    std::thread([&others] {
        std::reverse(others.begin(), others.end());
        for (char* slot : others)
            SlabPool::Free(slot, 40);
    }).join();
    void* again = pool.Allocate();
    EXPECT_NE(again, nullptr);
    SlabPool::Free(again, 40);
    SlabPool::Free(nullptr, 40);
}

TEST(SlabPool, APoolEndingBeforeItsSlotsLeavesThemUsable) {
    std::vector<char*> slots;
    {
        // The inner scope ends the pool first; its memory must last until the slots are freed.
        SlabPool pool(16);
        for (int i = 0; i < 10; ++i)
            slots.push_back(static_cast<char*>(pool.Allocate()));
    }
    for (char* slot : slots) {
        std::memset(slot, 1, 16);
        SlabPool::Free(slot, 16);
    }
}
