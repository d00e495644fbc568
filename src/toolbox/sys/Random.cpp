/*
 * Draws from one generator built on first use with seed 1, so an unseeded program gets the series
 * of Seed(1), as does Seed(0).
 */
#include "toolbox/sys/Random.h"

#include <random>

namespace toolbox {

namespace {

std::minstd_rand& Generator() {
    static std::minstd_rand generator(1);
    return generator;
}

} // namespace

void RandomSource::Seed(UInt32 seed) { Generator().seed(seed == 0 ? 1 : seed); }

SInt16 RandomSource::Next() {
    std::uniform_int_distribution<int> range(-32767, 32767);
    return SInt16(range(Generator()));
}

} // namespace toolbox

SInt16 Random() { return toolbox::RandomSource::Next(); }
