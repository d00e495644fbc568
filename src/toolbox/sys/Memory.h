#pragma once
// Relocatable memory blocks (handles): a pointer to a master pointer that owns the bytes.
// A purged handle keeps its master pointer, which is then null.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <string>

Handle NewHandle(std::size_t size);
Handle NewHandleClear(std::size_t size);
// A new handle holding a copy of the bytes.
Handle NewHandleFrom(const void* bytes, std::size_t size);
Handle NewHandleFrom(const std::string& bytes);
// A new handle with a copy of another's bytes; none for none.
Handle NewHandleCopy(Handle source);
void DisposeHandle(Handle h);
std::size_t GetHandleSize(Handle h);
// Resizes, keeping the leading bytes; memFullErr when the block cannot grow.
OSErr SetHandleSize(Handle h, std::size_t size);
// Frees the bytes but keeps the handle, as a purge does.
void EmptyHandle(Handle h);
// The handle's bytes as a string; empty for a null or purged handle.
std::string HandleToString(Handle h);

// Owns a handle for a scope.
class StHandleBlock {
public:
    explicit StHandleBlock(Handle h = nullptr) : mHandle(h) {}
    explicit StHandleBlock(std::size_t size) : mHandle(NewHandle(size)) {}
    ~StHandleBlock() { DisposeHandle(mHandle); }
    StHandleBlock(const StHandleBlock&) = delete;
    StHandleBlock& operator=(const StHandleBlock&) = delete;

    Handle Get() const { return mHandle; }
    Handle Release() {
        Handle h = mHandle;
        mHandle = nullptr;
        return h;
    }
    void Adopt(Handle h) {
        DisposeHandle(mHandle);
        mHandle = h;
    }

private:
    Handle mHandle;
};
