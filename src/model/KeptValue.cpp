/*
 * Owns one value at a time; keeping the same pointer again does not delete it.
 */
#include "model/KeptValue.h"

#include "model/Value.h"

KeptValue::~KeptValue() { Keep(nullptr); }

const Value* KeptValue::Keep(const Value* value) const {
    if (mValue && mValue != value)
        mValue->Delete();
    mValue = value;
    return value;
}
