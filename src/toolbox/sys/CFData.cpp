/*
 * Builds byte blocks and arrays that start with one reference, which the creator gives up through
 * CFRelease. The accessors accept a null object and answer with zero or null.
 */
#include "toolbox/sys/CFData.h"

#include <algorithm>

// Balances the CFRetain calls of CFArrayCreate; an element with another owner lives on.
toolbox::CFArrayObject::~CFArrayObject() {
    for (CFTypeRef value : mValues)
        CFRelease(value);
}

CFDataRef CFDataCreate(const UInt8* bytes, CFIndex length) {
    auto* data = new toolbox::CFDataObject;
    if (bytes != nullptr && length > 0)
        data->mBytes.assign(reinterpret_cast<const char*>(bytes), std::size_t(length));
    return data;
}

CFIndex CFDataGetLength(CFDataRef data) { return data ? CFIndex(data->mBytes.size()) : 0; }

// Points into the object, so it is valid only while the block is held.
const UInt8* CFDataGetBytePtr(CFDataRef data) {
    return data ? reinterpret_cast<const UInt8*>(data->mBytes.data()) : nullptr;
}

CFArrayRef CFArrayCreate(const CFTypeRef* values, CFIndex count) {
    auto* array = new toolbox::CFArrayObject;
    for (CFIndex i = 0; values != nullptr && i < count; ++i)
        array->mValues.push_back(CFRetain(values[i]));
    return array;
}

CFIndex CFArrayGetCount(CFArrayRef array) { return array ? CFIndex(array->mValues.size()) : 0; }

// The element is not retained for the caller.
CFTypeRef CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index) {
    if (array == nullptr || index < 0 || index >= CFArrayGetCount(array))
        return nullptr;
    return array->mValues[std::size_t(index)];
}
