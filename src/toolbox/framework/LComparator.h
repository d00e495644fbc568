#pragma once
// Orders two items given as pointers with their sizes. The base compares the bytes; a
// subclass compares items of its own kind.

#include "toolbox/framework/MacTypes.h"

class LComparator {
public:
    LComparator() = default;
    virtual ~LComparator() = default;

    // Below 0 when the first item comes first, 0 when equal, above 0 otherwise.
    virtual SInt32 Compare(const void* item1, const void* item2, UInt32 size1, UInt32 size2) const;
    virtual bool IsEqualTo(const void* item1, const void* item2, UInt32 size1, UInt32 size2) const;
};
