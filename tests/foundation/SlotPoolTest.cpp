#include "foundation/SlotPool.h"
#include "foundation/AddressChecked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace {

// Each live slot carries its owner's tag in every byte, so that a slot given to two owners at
// once, or written past its end, shows as a tag that is not its own.
void Tag(void* slot, std::size_t size, unsigned tag) { std::memset(slot, int(tag & 0xFF), size); }

bool Tagged(const void* slot, std::size_t size, unsigned tag) {
    const auto* bytes = static_cast<const unsigned char*>(slot);
    return std::all_of(bytes, bytes + size, [tag](unsigned char b) { return b == (tag & 0xFF); });
}

// Whether the address checker sees the byte as freed; never without it.
bool Poisoned(const void* at) {
#if QF_ADDRESS_CHECKED
    return __asan_address_is_poisoned(at) != 0;
#else
    (void)at;
    return false;
#endif
}

} // namespace

TEST(SlotPool, FreedSlotsAreGivenOutAgainBeforeAnyNewOne) {
    SlotPool pool(224, 8);
    EXPECT_EQ(pool.SlotSize(), 224u);
    const std::size_t count = 3 * pool.SlotsPerBlock() + 5;
    std::vector<void*> slots;
    for (std::size_t i = 0; i < count; ++i) {
        slots.push_back(pool.Allocate());
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(slots.back()) % 8, 0u);
        Tag(slots.back(), 224, unsigned(i));
    }
    // Made in turn, they lie side by side within a block.
    EXPECT_EQ(static_cast<char*>(slots[1]) - static_cast<char*>(slots[0]), 224);
    EXPECT_EQ(std::set<void*>(slots.begin(), slots.end()).size(), count);
    const std::size_t blocks = pool.BlocksHeld();
    EXPECT_EQ(blocks, 4u);

    // A few from each block, then as many made again: the same slots, no new block.
    std::set<void*> freed;
    for (std::size_t i = 7; i < count; i += 50) {
        EXPECT_FALSE(Poisoned(slots[i]));
        pool.Free(slots[i]);
        EXPECT_EQ(Poisoned(slots[i]), QF_ADDRESS_CHECKED != 0);
        EXPECT_EQ(Poisoned(static_cast<char*>(slots[i]) + 223), QF_ADDRESS_CHECKED != 0);
        freed.insert(slots[i]);
        slots[i] = nullptr;
    }
    std::set<void*> again;
    for (std::size_t n = 0; n < freed.size(); ++n) {
        void* slot = pool.Allocate();
        EXPECT_FALSE(Poisoned(slot));
        again.insert(slot);
    }
    EXPECT_EQ(again, freed);
    EXPECT_EQ(pool.BlocksHeld(), blocks);
    for (std::size_t i = 0; i < count; ++i) {
        if (slots[i]) {
            ASSERT_TRUE(Tagged(slots[i], 224, unsigned(i))) << "slot " << i << " was overwritten";
        }
    }

    for (void* slot : again)
        pool.Free(slot);
    for (void* slot : slots)
        pool.Free(slot);
    // One empty block is kept.
    EXPECT_EQ(pool.BlocksHeld(), 1u);
    pool.Free(nullptr);
}

TEST(SlotPool, SizesRoundUpToTheirAlignmentAndTooLargeASlotIsRefused) {
    struct Case {
        std::size_t size, alignment, slot;
    };
    for (const Case& c : {Case{1, 1, 8}, Case{20, 8, 24}, Case{20, 16, 32}, Case{40, 64, 48},
                          Case{224, alignof(std::max_align_t), 224}}) {
        SlotPool pool(c.size, c.alignment);
        EXPECT_EQ(pool.SlotSize(), c.slot) << c.size << " aligned on " << c.alignment;
        void* a = pool.Allocate();
        void* b = pool.Allocate();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) %
                      std::clamp<std::size_t>(c.alignment, 8, alignof(std::max_align_t)),
                  0u);
        pool.Free(a);
        pool.Free(b);
    }
    SlotPool huge(SlotPool::kBlockSize);
    EXPECT_THROW(huge.Allocate(), std::bad_alloc);
}

// Objects made and deleted one by one over a long run, the live count rising and falling:
// no slot is ever held twice, and the blocks held stay within what the peak count needs.
TEST(SlotPool, ManyMadeAndFreedStayWithinThePeakCount) {
    SlotPool pool(96);
    std::mt19937 random(11);
    struct Live {
        void* slot;
        unsigned tag;
    };
    std::vector<Live> live;
    std::size_t peak = 0;
    unsigned next = 0;
    for (int round = 0; round < 40; ++round) {
        // Rounds of growth and of shrinking, each reaching a different count.
        const std::size_t target = (round % 2 == 0) ? 500 + random() % 4000 : random() % 300;
        while (live.size() < target) {
            void* slot = pool.Allocate();
            Tag(slot, 96, next);
            live.push_back({slot, next++});
        }
        while (live.size() > target) {
            const std::size_t i = random() % live.size();
            ASSERT_TRUE(Tagged(live[i].slot, 96, live[i].tag));
            pool.Free(live[i].slot);
            live[i] = live.back();
            live.pop_back();
        }
        peak = std::max(peak, live.size());
        const std::size_t needed = (peak + pool.SlotsPerBlock() - 1) / pool.SlotsPerBlock();
        ASSERT_LE(pool.BlocksHeld(), needed) << "round " << round;
    }
    for (const Live& l : live) {
        ASSERT_TRUE(Tagged(l.slot, 96, l.tag));
        pool.Free(l.slot);
    }
    EXPECT_EQ(pool.BlocksHeld(), 1u);
}

TEST(SlotPool, ThreadsAllocateAndFreeTogether) {
    SlotPool pool(64);
    constexpr int kThreads = 4;
    // Each thread frees what the one before it made, and its own.
    std::vector<std::vector<void*>> handed(kThreads);
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < 1000; ++i)
            handed[t].push_back(pool.Allocate());
    std::vector<std::thread> threads;
    std::vector<bool> intact(kThreads, true);
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (void* slot : handed[(t + 1) % kThreads])
                pool.Free(slot);
            std::vector<void*> own;
            for (int round = 0; round < 20; ++round) {
                for (int i = 0; i < 500; ++i) {
                    own.push_back(pool.Allocate());
                    Tag(own.back(), 64, unsigned(t + 1));
                }
                for (void* slot : own) {
                    intact[t] = intact[t] && Tagged(slot, 64, unsigned(t + 1));
                    pool.Free(slot);
                }
                own.clear();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_TRUE(intact[t]) << "thread " << t << " found its slots written by another";
    EXPECT_EQ(pool.BlocksHeld(), 1u);
}
