/*
 * Orders whole numbers, and shares counted ones by reference instead of copying them.
 */
#include "model/LongValue.h"

int LongValue::compare(const Value* other) const { return Order(AsDouble(), other->AsDouble()); }

const Value* CountedLongValue::Clone() const {
    mCount.Retain();
    return this;
}

void CountedLongValue::Delete() const {
    if (mCount.Release())
        delete this;
}

// The other value is compared by its bits as unsigned, so -1 ranks as 4294967295.
int UnsignedValue::compare(const Value* other) const {
    return Order(mValue, UInt32(other->AsLong()));
}
