#include "foundation/SlotPool.h"

#include "foundation/AddressChecked.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <new>

// A block starts with its header; its slots follow, cut in order. Blocks are aligned on their
// size, so a slot finds its block by masking its address.
struct SlotPool::Block {
    explicit Block(SlotPool* pool) : owner(pool) {}
    SlotPool* owner;
    // Neighbours in the pool's list of blocks with a free slot.
    Block* previous = nullptr;
    Block* next = nullptr;
    bool listed = false;
    // The freed slots, each holding the next in its first word.
    void* freed = nullptr;
    std::size_t live = 0;
    std::size_t cut = 0;
};

namespace {

// The header keeps a cache line to itself, so the pool's bookkeeping shares none with a slot.
constexpr std::size_t kHeader = 64;
static_assert(kHeader % alignof(std::max_align_t) == 0);

std::size_t RoundUp(std::size_t size, std::size_t alignment) {
    return (std::max<std::size_t>(size, sizeof(void*)) + alignment - 1) / alignment * alignment;
}

void ReleaseBlock(void* block) {
    if (block == nullptr)
        return;
    QF_UNPOISON(block, SlotPool::kBlockSize);
    ::operator delete(block, std::align_val_t(SlotPool::kBlockSize));
}

} // namespace

SlotPool::SlotPool(std::size_t slotSize, std::size_t alignment)
    : mSlotSize(RoundUp(
          slotSize, std::clamp<std::size_t>(alignment, sizeof(void*), alignof(std::max_align_t)))),
      mSlotsPerBlock((kBlockSize - kHeader) / mSlotSize) {
    static_assert(sizeof(Block) <= kHeader);
}

SlotPool::~SlotPool() {
    assert(mBlocks == (mSpare ? 1u : 0u) && "a pool ended with slots in use");
    ReleaseBlock(mSpare);
}

std::size_t SlotPool::BlocksHeld() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mBlocks;
}

void SlotPool::List(Block* block) {
    block->previous = nullptr;
    block->next = mOpen;
    if (mOpen != nullptr)
        mOpen->previous = block;
    mOpen = block;
    block->listed = true;
}

void SlotPool::Unlist(Block* block) {
    if (!block->listed)
        return;
    if (block->previous != nullptr)
        block->previous->next = block->next;
    else
        mOpen = block->next;
    if (block->next != nullptr)
        block->next->previous = block->previous;
    block->previous = block->next = nullptr;
    block->listed = false;
}

void* SlotPool::Allocate() {
    if (mSlotsPerBlock == 0)
        throw std::bad_alloc();
    std::lock_guard<std::mutex> lock(mMutex);
    Block* block = mOpen;
    if (block == nullptr) {
        if (mSpare != nullptr) {
            block = mSpare;
            mSpare = nullptr;
        } else {
            void* memory = ::operator new(kBlockSize, std::align_val_t(kBlockSize));
            // A slot is open to use only while it is allocated.
            QF_POISON(memory, kBlockSize);
            QF_UNPOISON(memory, kHeader);
            block = new (memory) Block(this);
            ++mBlocks;
        }
        List(block);
    }
    void* slot;
    if (block->freed != nullptr) {
        slot = block->freed;
        QF_UNPOISON(slot, mSlotSize);
        block->freed = *static_cast<void**>(slot);
    } else {
        slot = reinterpret_cast<char*>(block) + kHeader + block->cut * mSlotSize;
        ++block->cut;
        QF_UNPOISON(slot, mSlotSize);
    }
    if (++block->live == mSlotsPerBlock)
        Unlist(block);
    return slot;
}

void SlotPool::Free(void* slot) {
    if (slot == nullptr)
        return;
    auto* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(slot) &
                                           ~std::uintptr_t(kBlockSize - 1));
    assert(block->owner == this && "a slot freed to a pool that did not allocate it");
    void* released = nullptr;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        *static_cast<void**>(slot) = block->freed;
        block->freed = slot;
        QF_POISON(slot, mSlotSize);
        if (block->live-- == mSlotsPerBlock)
            List(block);
        if (block->live == 0) {
            Unlist(block);
            // Cut afresh when used again, from the block's start.
            block->freed = nullptr;
            block->cut = 0;
            if (mSpare == nullptr) {
                mSpare = block;
            } else {
                --mBlocks;
                released = block;
            }
        }
    }
    ReleaseBlock(released);
}
