/*
 * Implements handles as pointers to the first member of a heap-allocated master block, which also
 * records size and capacity. The bytes may move when a handle grows, while the handle itself stays
 * the same until DisposeHandle; a pointer taken from *h must therefore be fetched again after
 * SetHandleSize or EmptyHandle.
 */
#include "toolbox/sys/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The master pointer comes first, so a Handle is also a pointer to its block.
struct MasterBlock {
    char* bytes;
    std::size_t size;
    // Bytes allocated, at least size; shrinking lowers only size, so the bytes stay where they
    // are.
    std::size_t capacity;
};

MasterBlock* BlockOf(Handle h) { return reinterpret_cast<MasterBlock*>(h); }

} // namespace

Handle NewHandle(std::size_t size) {
    // An empty handle still gets one byte, so its pointer is not null, unlike that of an emptied
    // handle.
    auto* block = new MasterBlock{nullptr, 0, size == 0 ? 1 : size};
    block->bytes = static_cast<char*>(std::malloc(block->capacity));
    if (block->bytes == nullptr) {
        delete block;
        throw std::bad_alloc();
    }
    block->size = size;
    return &block->bytes;
}

Handle NewHandleClear(std::size_t size) {
    Handle h = NewHandle(size);
    std::memset(*h, 0, size);
    return h;
}

Handle NewHandleFrom(const void* bytes, std::size_t size) {
    Handle h = NewHandle(size);
    if (size != 0)
        std::memcpy(*h, bytes, size);
    return h;
}

Handle NewHandleFrom(const std::string& bytes) { return NewHandleFrom(bytes.data(), bytes.size()); }

Handle NewHandleCopy(Handle source) {
    if (source == nullptr)
        return nullptr;
    const std::size_t size = GetHandleSize(source);
    return NewHandleFrom(size != 0 ? *source : nullptr, size);
}

void DisposeHandle(Handle h) {
    if (h == nullptr)
        return;
    MasterBlock* block = BlockOf(h);
    std::free(block->bytes);
    delete block;
}

std::size_t GetHandleSize(Handle h) {
    if (h == nullptr || *h == nullptr)
        return 0;
    return BlockOf(h)->size;
}

OSErr SetHandleSize(Handle h, std::size_t size) {
    if (h == nullptr)
        return nilHandleErr;
    MasterBlock* block = BlockOf(h);
    // Growth is geometric, so that a block filled by many small appends stays cheap.
    if (block->bytes == nullptr || size > block->capacity) {
        // With a capacity of 10, asking for 11 allocates 20 and asking for 50 allocates 50. An
        // emptied handle gets just what is asked.
        std::size_t capacity = block->bytes == nullptr ? size : std::max(size, block->capacity * 2);
        if (capacity == 0)
            capacity = 1;
        char* grown = static_cast<char*>(std::realloc(block->bytes, capacity));
        // A failed realloc leaves the old block in place, so the handle keeps its bytes and size.
        if (grown == nullptr)
            return memFullErr;
        block->bytes = grown;
        block->capacity = capacity;
    }
    block->size = size;
    return noErr;
}

// Frees the bytes but keeps the master block, so the handle stays valid and SetHandleSize can give
// it bytes again.
void EmptyHandle(Handle h) {
    if (h == nullptr)
        return;
    MasterBlock* block = BlockOf(h);
    std::free(block->bytes);
    block->bytes = nullptr;
    block->size = 0;
    block->capacity = 0;
}

std::string HandleToString(Handle h) {
    if (h == nullptr || *h == nullptr)
        return {};
    return std::string(*h, GetHandleSize(h));
}
