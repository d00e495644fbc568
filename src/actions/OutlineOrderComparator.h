#pragma once
// Orders notes by the outline order of their originals.

#include "toolbox/framework/LComparator.h"

class Node;

class OutlineOrderComparator : public LComparator {
public:
    // The items are Node pointers; a missing note goes last.
    SInt32 Compare(const void* item1, const void* item2, UInt32 size1, UInt32 size2) const override;
    bool operator()(const Node* a, const Node* b) const;
};
