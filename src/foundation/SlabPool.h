#pragma once
// Memory for many objects of one size that are made together and mostly freed together, as
// the elements of one parsed document are. Slots are cut in turn from blocks of 64 KB, and a
// block goes back to the system once every slot cut from it has been freed; a freed slot is
// not used again before then. A tree built and freed whole costs a few large allocations in
// place of one per element, and its elements lie side by side in the order they were made.
//
// Each thread cuts from a block of its own; a slot may be freed on any thread. An object that
// outlives the rest of its block keeps the block's memory until it is freed.

#include <cstddef>

class SlabPool {
public:
    static constexpr std::size_t kBlockSize = std::size_t(64) * 1024;

    // Slots of the size, rounded up to the alignment: by default the largest fundamental one,
    // or a smaller power of two for objects that need no more.
    explicit SlabPool(std::size_t slotSize, std::size_t alignment = alignof(std::max_align_t));
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;
    // Lets go of the block being cut; its slots in use keep it until they are freed.
    ~SlabPool();

    // A slot of the pool's size; raises std::bad_alloc when no block can be had.
    void* Allocate();
    // Frees a slot of the size that a pool allocated; nothing for none.
    static void Free(void* slot, std::size_t size);

    std::size_t SlotSize() const { return mSlotSize; }

private:
    struct Block;
    static void Release(Block* block);

    std::size_t mSlotSize;
    Block* mBlock = nullptr;
    std::size_t mNext = 0;
};
