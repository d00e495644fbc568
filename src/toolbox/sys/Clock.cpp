/*
 * Answers time questions from the system's clocks, or from one shared state while that is frozen.
 * Microseconds ignores the freeze and measures real time from the same origin as Ticks. Advance
 * works only between Freeze and Thaw and otherwise changes nothing.
 */
#include "toolbox/sys/Clock.h"

#include <chrono>

namespace toolbox {
namespace {

struct State {
    bool frozen = false;
    UInt32 ticks = 0;
    double unixNow = 0;
};

State& TheState() {
    static State state;
    return state;
}

std::chrono::steady_clock::time_point Start() {
    static const auto start = std::chrono::steady_clock::now();
    return start;
}

} // namespace

UInt32 Clock::Ticks() {
    const State& s = TheState();
    if (s.frozen)
        return s.ticks;
    const auto elapsed = std::chrono::steady_clock::now() - Start();
    // Rounds down to whole ticks: 16 ms gives 960 / 1000 = 0, 17 ms gives 1020 / 1000 = 1.
    return UInt32(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() * 60 / 1000);
}

UInt64 Clock::Microseconds() {
    const auto elapsed = std::chrono::steady_clock::now() - Start();
    return UInt64(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count());
}

double Clock::UnixNow() {
    const State& s = TheState();
    if (s.frozen)
        return s.unixNow;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

void Clock::Freeze(UInt32 ticks, double unixNow) {
    // The first call to Start fixes the origin, so real time counts from here at the latest, even
    // if the clock is frozen before its first reading.
    Start();
    TheState() = State{true, ticks, unixNow};
}

void Clock::Advance(UInt32 ticks) {
    State& s = TheState();
    if (!s.frozen)
        return;
    s.ticks += ticks;
    s.unixNow += double(ticks) / kTicksPerSecond;
}

void Clock::Thaw() { TheState().frozen = false; }

bool Clock::IsFrozen() { return TheState().frozen; }

} // namespace toolbox

UInt32 TickCount() { return toolbox::Clock::Ticks(); }
