/*
 * Bytes decide first over the shorter length, then the shorter item comes first, so "abc" precedes
 * "abcd"; equality goes through the virtual Compare and follows a subclass's order.
 */
#include "toolbox/framework/LComparator.h"

#include <algorithm>
#include <cstring>

SInt32 LComparator::Compare(const void* item1, const void* item2, UInt32 size1,
                            UInt32 size2) const {
    const int c = std::memcmp(item1, item2, std::min(size1, size2));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return size1 == size2 ? 0 : (size1 < size2 ? -1 : 1);
}

bool LComparator::IsEqualTo(const void* item1, const void* item2, UInt32 size1,
                            UInt32 size2) const {
    return Compare(item1, item2, size1, size2) == 0;
}
