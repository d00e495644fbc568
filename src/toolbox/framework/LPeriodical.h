#pragma once
// Idle tasks: objects that get time from the event loop, as idlers (when no event waits,
// at most once per interval) or as repeaters (on every pass).

#include "toolbox/framework/Events.h"

class LPeriodical {
public:
    LPeriodical() = default;
    LPeriodical(const LPeriodical&) = delete;
    LPeriodical& operator=(const LPeriodical&) = delete;
    virtual ~LPeriodical();

    virtual void SpendTime(const EventRecord& event) = 0;

    // interval in seconds; 0 runs on every idle pass.
    void StartIdling(EventTime interval = 0);
    void StopIdling();
    bool IsIdling() const { return mIdling; }
    void StartRepeating();
    void StopRepeating();
    bool IsRepeating() const { return mRepeating; }

    // Whether any task idles or repeats, so that the event loop must give idle time soon.
    static bool AnyWaiting();

    // Called by the event loop.
    static void DevoteTimeToIdlers(const EventRecord& event);
    static void DevoteTimeToRepeaters(const EventRecord& event);

private:
    bool mIdling = false;
    bool mRepeating = false;
    UInt32 mIntervalTicks = 0;
    UInt32 mLastRun = 0;
};
