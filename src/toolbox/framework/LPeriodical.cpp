/*
 * Runs tasks for the event loop from two shared lists, one of idlers and one of repeaters. The
 * Start methods enter an object, the DevoteTime methods call SpendTime on those listed, and the
 * Stop methods or the destructor take it out. The lists hold bare pointers, so an object must
 * leave them before it dies.
 */
#include "toolbox/framework/LPeriodical.h"

#include "toolbox/sys/Clock.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<LPeriodical*>& Idlers() {
    static std::vector<LPeriodical*> list;
    return list;
}

std::vector<LPeriodical*>& Repeaters() {
    static std::vector<LPeriodical*> list;
    return list;
}

void Remove(std::vector<LPeriodical*>& list, LPeriodical* p) {
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

bool Contains(const std::vector<LPeriodical*>& list, const LPeriodical* p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

} // namespace

LPeriodical::~LPeriodical() {
    Remove(Idlers(), this);
    Remove(Repeaters(), this);
}

void LPeriodical::StartIdling(EventTime interval) {
    mIntervalTicks = UInt32(std::lround(std::max(0.0, interval) * toolbox::Clock::kTicksPerSecond));
    mLastRun = TickCount();
    // Starting again only resets the interval and the clock; a second entry would run the task
    // twice per pass.
    if (!mIdling)
        Idlers().push_back(this);
    mIdling = true;
}

void LPeriodical::StopIdling() {
    Remove(Idlers(), this);
    mIdling = false;
}

void LPeriodical::StartRepeating() {
    if (!mRepeating)
        Repeaters().push_back(this);
    mRepeating = true;
}

void LPeriodical::StopRepeating() {
    Remove(Repeaters(), this);
    mRepeating = false;
}

bool LPeriodical::AnyWaiting() { return !Idlers().empty() || !Repeaters().empty(); }

void LPeriodical::DevoteTimeToIdlers(const EventRecord& event) {
    // A task may start or stop tasks, itself included, while it runs.
    auto snapshot = Idlers();
    for (LPeriodical* p : snapshot) {
        // An earlier task may have destroyed this one, so p is looked up before it is
        // dereferenced.
        if (!Contains(Idlers(), p))
            continue;
        const UInt32 now = TickCount();
        // Unsigned subtraction survives a wrap of the tick counter: from 0xFFFFFFFE to 3 is 5
        // ticks.
        if (now - p->mLastRun < p->mIntervalTicks)
            continue;
        // Written before SpendTime, which may destroy the task.
        p->mLastRun = now;
        p->SpendTime(event);
    }
}

void LPeriodical::DevoteTimeToRepeaters(const EventRecord& event) {
    auto snapshot = Repeaters();
    for (LPeriodical* p : snapshot)
        if (Contains(Repeaters(), p))
            p->SpendTime(event);
}
