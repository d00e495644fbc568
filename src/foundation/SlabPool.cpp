#include "foundation/SlabPool.h"

#include "foundation/AddressChecked.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

// A block starts with its count of slots in use, plus one while a pool still cuts from it.
// Blocks are aligned on their size, so a slot finds its block by masking its address.
struct SlabPool::Block {
    std::atomic<std::size_t> live{1};
};

namespace {

constexpr std::size_t kAlignment = alignof(std::max_align_t);
// The header keeps a cache line to itself, so that counting frees does not share one with the
// first slot.
constexpr std::size_t kHeader = 64;

std::size_t RoundUp(std::size_t size, std::size_t alignment = kAlignment) {
    return (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
}

// Blocks whose slots were all freed are kept for the next ones, up to this many a thread, so
// that a document read again and again does not give its memory back to the system and fault
// it in anew each time.
constexpr std::size_t kSpareBlocks = 128;

// Trivially destructible, so that a block freed while the program ends (by a static tree)
// still finds it; the drain below empties it when its thread ends.
struct SpareBlocks {
    void* blocks[kSpareBlocks];
    std::size_t count;
    bool closed;
};
thread_local SpareBlocks tSpare;

void FreeBlock(void* block) {
    QF_UNPOISON(block, SlabPool::kBlockSize);
    ::operator delete(block, std::align_val_t(SlabPool::kBlockSize));
}

struct SpareDrain {
    ~SpareDrain() {
        while (tSpare.count > 0)
            FreeBlock(tSpare.blocks[--tSpare.count]);
        tSpare.closed = true;
    }
};

void* NewBlock() {
    if (tSpare.count > 0)
        return tSpare.blocks[--tSpare.count];
    void* block = ::operator new(SlabPool::kBlockSize, std::align_val_t(SlabPool::kBlockSize));
    // A slot is open to use only once it is allocated.
    QF_POISON(block, SlabPool::kBlockSize);
    return block;
}

void KeepBlock(void* block) {
    // Made on first use, so that it is destroyed, and drains, when the thread ends.
    static thread_local SpareDrain drain;
    (void)drain;
#if QF_ADDRESS_CHECKED
    // The address checker holds freed memory back a while to catch late uses: so do we.
    const bool keep = false;
#else
    const bool keep = true;
#endif
    if (!keep || tSpare.closed || tSpare.count == kSpareBlocks)
        FreeBlock(block);
    else
        tSpare.blocks[tSpare.count++] = block;
}

} // namespace

SlabPool::SlabPool(std::size_t slotSize, std::size_t alignment)
    : mSlotSize(RoundUp(slotSize, std::clamp<std::size_t>(alignment, 8, kAlignment))) {}

SlabPool::~SlabPool() {
    if (mBlock != nullptr)
        Release(mBlock);
}

void* SlabPool::Allocate() {
    // An object larger than a block's room has no place in one.
    if (mSlotSize > kBlockSize - kHeader)
        throw std::bad_alloc();
    if (mBlock == nullptr || mNext + mSlotSize > kBlockSize) {
        void* memory = NewBlock();
        if (mBlock != nullptr)
            Release(mBlock);
        QF_UNPOISON(memory, kHeader);
        mBlock = new (memory) Block;
        mNext = kHeader;
    }
    char* slot = reinterpret_cast<char*>(mBlock) + mNext;
    mNext += mSlotSize;
    mBlock->live.fetch_add(1, std::memory_order_relaxed);
    QF_UNPOISON(slot, mSlotSize);
    return slot;
}

void SlabPool::Free(void* slot, std::size_t size) {
    if (slot == nullptr)
        return;
    auto* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(slot) &
                                           ~std::uintptr_t(kBlockSize - 1));
    // Under the address checker a use of the object after it was freed is caught. Slots are at
    // least eight-byte aligned, so that much lies within the slot whatever its pool.
    QF_POISON(slot, RoundUp(size, 8));
    Release(block);
}

void SlabPool::Release(Block* block) {
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    block->~Block();
    QF_POISON(block, kBlockSize);
    KeepBlock(block);
}
