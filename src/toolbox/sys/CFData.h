#pragma once
// The platform's reference-counted byte block and array objects, as the pasteboard hands
// them out: released with CFRelease like the string object.

#include "toolbox/sys/CFString.h"

#include <string>
#include <vector>

namespace toolbox {

class CFDataObject : public CFObject {
public:
    std::string mBytes;
};

// Holds its elements retained.
class CFArrayObject : public CFObject {
public:
    ~CFArrayObject() override;
    std::vector<CFTypeRef> mValues;
};

} // namespace toolbox

using CFDataRef = const toolbox::CFDataObject*;
using CFArrayRef = const toolbox::CFArrayObject*;

CFDataRef CFDataCreate(const UInt8* bytes, CFIndex length);
CFIndex CFDataGetLength(CFDataRef data);
const UInt8* CFDataGetBytePtr(CFDataRef data);

// Retains each value.
CFArrayRef CFArrayCreate(const CFTypeRef* values, CFIndex count);
CFIndex CFArrayGetCount(CFArrayRef array);
CFTypeRef CFArrayGetValueAtIndex(CFArrayRef array, CFIndex index);
