#pragma once
// A position drawn at random among a number of things, from the C library's generator, so
// that a seeded generator gives a known series.

class RandomIndex {
public:
    // The generator's largest draw.
    static constexpr long kLargestDraw = 2147483647;

    // Starts the generator's series from the seed.
    static void Seed(unsigned seed);
    // A fresh draw, 0 to kLargestDraw.
    static long Draw();
    // The draw scaled to a position from 0 to count - 1, each equally likely, never the count
    // itself; 0 when there is nothing to choose from.
    static long Of(long count, long draw);
};
