#pragma once
// The platform's pseudo-random numbers: one generator for the whole program, uniform from
// -32767 to 32767. Tests seed it to get a known series.

#include "toolbox/framework/MacTypes.h"

namespace toolbox {

class RandomSource {
public:
    static void Seed(UInt32 seed);
    static SInt16 Next();
};

} // namespace toolbox

SInt16 Random();
