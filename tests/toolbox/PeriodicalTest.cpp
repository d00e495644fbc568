/*
 * Periodic tasks are driven by calling the display's Idle by hand while the clock stands still, so
 * that time moves only by Advance. A task registers itself with StartIdling or StartRepeating, and
 * Idle calls its SpendTime when it is due. The display is shared by the tests, while the fixture
 * freezes the clock before each one and thaws it afterwards.
 */
#include "toolbox/display/Display.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/sys/Clock.h"

#include <gtest/gtest.h>

namespace {

class CountingTask : public LPeriodical {
public:
    int runs = 0;
    bool stopSelf = false;
    Point where{-1, -1};
    void SpendTime(const EventRecord& event) override {
        ++runs;
        where = event.where;
        // Stopping from inside SpendTime takes the task off the list while Idle is still in the
        // middle of its calls.
        if (stopSelf)
            StopIdling();
    }
};

class FrozenClock : public testing::Test {
protected:
    // Tick 1000 and the date 1.0e9 are the starting point that the tick and date expectations
    // count from.
    void SetUp() override { toolbox::Clock::Freeze(1000, 1.0e9); }
    void TearDown() override { toolbox::Clock::Thaw(); }
};

} // namespace

TEST_F(FrozenClock, IdleTaskRunsAtItsIntervalAndNotBefore) {
    CountingTask task;
    task.StartIdling(0.1); // 6 ticks
    auto& display = toolbox::Display::Get();

    display.Idle();
    EXPECT_EQ(task.runs, 0);
    // Five ticks reach 1005, one short of the interval's end at 1006. The next single tick makes
    // the task due.
    toolbox::Clock::Advance(5);
    display.Idle();
    EXPECT_EQ(task.runs, 0);
    toolbox::Clock::Advance(1);
    display.Idle();
    // The second Idle falls on the same tick, so the task, having just run, must wait another 6
    // ticks.
    display.Idle();
    EXPECT_EQ(task.runs, 1);
    toolbox::Clock::Advance(6);
    display.Idle();
    EXPECT_EQ(task.runs, 2);

    task.StopIdling();
    toolbox::Clock::Advance(60);
    display.Idle();
    EXPECT_EQ(task.runs, 2);
}

TEST_F(FrozenClock, AnIdleTaskLearnsWhereTheMouseIs) {
    CountingTask task;
    task.StartIdling();
    auto& display = toolbox::Display::Get();
    // The mouse location outlives the test in the shared display, so it is kept here and put back
    // at the end.
    const Point was = display.MouseLocation();
    display.SetMouseLocation(Point{120, 340});
    display.Idle();
    EXPECT_EQ(task.where.v, 120);
    EXPECT_EQ(task.where.h, 340);
    display.SetMouseLocation(was);
}

TEST_F(FrozenClock, TaskMayStopItselfAndDieWhileOthersRun) {
    CountingTask once;
    once.stopSelf = true;
    once.StartIdling();
    // Held by pointer so that it can be destroyed before the test ends, while Idle can still be
    // called.
    auto repeater = std::make_unique<CountingTask>();
    repeater->StartRepeating();

    toolbox::Display::Get().Idle();
    toolbox::Display::Get().Idle();
    EXPECT_EQ(once.runs, 1);
    // The clock has not moved between the two calls: a repeating task runs at every Idle, whatever
    // the time.
    EXPECT_EQ(repeater->runs, 2);
    repeater.reset(); // a destroyed task is never called again
    toolbox::Display::Get().Idle();
}

TEST_F(FrozenClock, DateAndTicksAdvanceTogether) {
    EXPECT_EQ(TickCount(), 1000u);
    toolbox::Clock::Advance(90);
    EXPECT_EQ(TickCount(), 1090u);
    // 90 ticks at 60 to the second are 1.5 seconds.
    EXPECT_DOUBLE_EQ(toolbox::Clock::UnixNow(), 1.0e9 + 1.5);
}
