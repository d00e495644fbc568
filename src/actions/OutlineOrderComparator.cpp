/*
 * Compares notes by their originals' outline order, so an alias sorts where its original stands.
 * Compare puts null items last, while operator() needs two real notes.
 */
#include "actions/OutlineOrderComparator.h"

#include "model/Node.h"

SInt32 OutlineOrderComparator::Compare(const void* item1, const void* item2, UInt32, UInt32) const {
    const Node* a = static_cast<const Node*>(item1);
    const Node* b = static_cast<const Node*>(item2);
    if (!a)
        return 1;
    if (!b)
        return -1;
    const unsigned long oa = a->Original()->GetOutlineOrder();
    const unsigned long ob = b->Original()->GetOutlineOrder();
    // The orders are unsigned, so a subtraction would wrap: 2 against 5 must give -1, not a huge
    // number.
    return oa > ob ? 1 : oa < ob ? -1 : 0;
}

bool OutlineOrderComparator::operator()(const Node* a, const Node* b) const {
    return a->Original()->GetOutlineOrder() < b->Original()->GetOutlineOrder();
}
