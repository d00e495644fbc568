#pragma once
// The one clock of the program: ticks (1/60 s) for timing and the current date.
// Tests freeze it and move it by hand.

#include "toolbox/framework/MacTypes.h"

namespace toolbox {

class Clock {
public:
    static constexpr UInt32 kTicksPerSecond = 60;

    // Ticks since the program started (or the frozen count).
    static UInt32 Ticks();
    // Microseconds since the program started: a stopwatch for spans shorter than a tick,
    // which runs on while the ticks and the date are frozen.
    static UInt64 Microseconds();
    // The current date as seconds since 1 January 1970 UTC, with fractions.
    static double UnixNow();

    // Stops the clock at the given tick count and date; both then move only by Advance.
    static void Freeze(UInt32 ticks, double unixNow);
    static void Advance(UInt32 ticks);
    static void Thaw();
    static bool IsFrozen();
};

} // namespace toolbox

// The platform's tick counter.
UInt32 TickCount();
