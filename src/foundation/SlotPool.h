#pragma once
// Memory for objects of one size that are made and freed one by one over a long session, as a
// document's notes are. Slots are cut in turn from blocks of 64 KB, so objects made together
// lie side by side; a freed slot is used again before any new one is cut, and a block goes
// back to the system once all its slots are free (one empty block is kept against a count
// going up and down across a block's edge). A block is cut only when every block held is
// full, so the blocks held never pass what the largest count of live objects so far needed.
//
// Any thread may allocate and free; the pool locks for each. Under the address checker each
// slot stays poisoned while it is free, so a use of a freed object is caught until the slot
// is given out again.

#include <cstddef>
#include <mutex>

class SlotPool {
public:
    static constexpr std::size_t kBlockSize = std::size_t(64) * 1024;

    // Slots of the size, rounded up to the alignment (at least eight bytes, at most the
    // largest fundamental alignment).
    explicit SlotPool(std::size_t slotSize, std::size_t alignment = alignof(std::max_align_t));
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;
    // Every slot must have been freed by then.
    ~SlotPool();

    // A slot of the pool's size; raises std::bad_alloc when no block can be had or the size
    // leaves no room in one.
    void* Allocate();
    // Frees a slot that this pool allocated; nothing for none.
    void Free(void* slot);

    std::size_t SlotSize() const { return mSlotSize; }
    std::size_t SlotsPerBlock() const { return mSlotsPerBlock; }
    // The blocks the pool holds, the kept empty one included.
    std::size_t BlocksHeld() const;

private:
    struct Block;
    void Unlist(Block* block);
    void List(Block* block);

    mutable std::mutex mMutex;
    const std::size_t mSlotSize;
    const std::size_t mSlotsPerBlock;
    // The blocks with a free slot, the one to allocate from first.
    Block* mOpen = nullptr;
    Block* mSpare = nullptr;
    std::size_t mBlocks = 0;
};
