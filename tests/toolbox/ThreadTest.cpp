/*
 * Threads here are cooperative: one runs at a time, and control changes hands only at Resume, at
 * Yield or when a thread ends. The tests follow this through a shared trace of steps and
 * unwindings, and through flags that destructors set. A thread is made with new and is deleted by
 * the thread system when its work ends or on DeleteThread, so a test must not touch it afterwards.
 */
#include "toolbox/framework/LThread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Needs no lock, as only one thread runs at a time; the fixture empties it before each test.
std::vector<std::string> gTrace;

// Put on a thread's stack, it leaves a line when that stack is unwound, which shows that
// destructors there really ran.
struct StTraced {
    std::string name;
    ~StTraced() { gTrace.push_back(name + " unwound"); }
};

// Counts steps, yielding after each, for as many steps as it is given.
class Stepper : public LThread {
public:
    explicit Stepper(int steps, bool* gone = nullptr)
        : LThread(false), mSteps(steps), mGone(gone) {}
    ~Stepper() override {
        // The flag lies outside the thread, so it can still be read once the object is gone.
        if (mGone != nullptr)
            *mGone = true;
    }
    int done = 0;
    bool sawMainSuspended = true;

protected:
    void* Run() override {
        StTraced traced{"stepper"};
        for (int i = 0; i < mSteps; ++i) {
            ++done;
            gTrace.push_back("step " + std::to_string(done));
            // Once false it stays false, so a single step that took itself for the main thread is
            // enough to show.
            sawMainSuspended = sawMainSuspended && !LThread::InMainThread();
            LThread::Yield();
        }
        return nullptr;
    }

private:
    int mSteps;
    bool* mGone;
};

class Thrower : public LThread {
public:
    explicit Thrower(bool* gone) : LThread(false), mGone(gone) {}
    ~Thrower() override { *mGone = true; }

protected:
    void* Run() override {
        StTraced traced{"thrower"};
        // Nothing in Run catches this, so it leaves the thread's work; the traced local must still
        // be unwound.
        throw std::runtime_error("escapes");
    }

private:
    bool* mGone;
};

class SelfDeleter : public LThread {
public:
    explicit SelfDeleter(bool* gone) : LThread(false), mGone(gone) {}
    ~SelfDeleter() override { *mGone = true; }

protected:
    void* Run() override {
        StTraced traced{"self"};
        LThread::Yield();
        DeleteThread();
        // Must not appear in the trace: DeleteThread does not return to the thread that calls it
        // on itself.
        gTrace.push_back("after delete");
        return nullptr;
    }

private:
    bool* mGone;
};

struct Threads : ::testing::Test {
    // As a member it is built before the test's body and outlives it, so a main thread exists for
    // as long as the test makes others.
    LThread mainThread{true};
    void SetUp() override { gTrace.clear(); }
};

} // namespace

TEST_F(Threads, RunOnlyWhenResumedOrYieldedToAndSeeTheMainThreadSuspended) {
    EXPECT_EQ(LThread::GetMainThread(), &mainThread);
    bool gone = false;
    auto* thread = new Stepper(3, &gone);
    EXPECT_EQ(thread->done, 0);
    thread->Resume();
    // Resume runs the thread at once, up to its first Yield, and only then comes back here.
    EXPECT_EQ(thread->done, 1);
    EXPECT_TRUE(LThread::InMainThread());
    LThread::Yield();
    EXPECT_EQ(thread->done, 2);
    LThread::Yield();
    LThread::Yield(); // the last step returns from its work: the thread is deleted
    EXPECT_TRUE(gone);
    // The main thread is not counted.
    EXPECT_EQ(LThread::Count(), 0u);
    LThread::Yield(); // nothing is ready: nothing happens
    EXPECT_EQ(gTrace, (std::vector<std::string>{"step 1", "step 2", "step 3", "stepper unwound"}));
}

TEST_F(Threads, YieldsGoRoundTheReadyThreadsInTurn) {
    auto* first = new Stepper(5);
    auto* second = new Stepper(5);
    first->Resume();
    second->Resume();
    // Each Yield from here lets one ready thread take one step. The two resumes gave one step
    // each, and the two yields bring both to 2; if one thread were favoured, it would have 3.
    LThread::Yield();
    LThread::Yield();
    EXPECT_EQ(first->done, 2);
    EXPECT_EQ(second->done, 2);
    EXPECT_TRUE(first->sawMainSuspended && second->sawMainSuspended);
    first->DeleteThread();
    second->DeleteThread();
    EXPECT_EQ(LThread::Count(), 0u);
}

TEST_F(Threads, AnExceptionThatEscapesTheWorkIsSwallowedAndTheThreadDeleted) {
    bool gone = false;
    (new Thrower(&gone))->Resume();
    // Already true when Resume returns: the thread ended during that call.
    EXPECT_TRUE(gone);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"thrower unwound"}));
}

TEST_F(Threads, ASuspendedThreadDeletedUnwindsItsStackFirst) {
    bool gone = false;
    auto* thread = new Stepper(100, &gone);
    thread->Resume();
    thread->DeleteThread();
    EXPECT_TRUE(gone);
    // The thread was waiting inside its loop with 99 steps to go. Deleting it takes no further
    // step but still unwinds the local in Run.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"step 1", "stepper unwound"}));
    // A thread never started goes at once.
    bool idleGone = false;
    (new Stepper(1, &idleGone))->DeleteThread();
    EXPECT_TRUE(idleGone);
}

TEST_F(Threads, AThreadThatDeletesItselfEndsThereAndIsDeletedByTheMainThread) {
    bool gone = false;
    (new SelfDeleter(&gone))->Resume();
    // Resume only brought it to its own Yield; the DeleteThread after that runs during the next
    // Yield.
    EXPECT_FALSE(gone);
    LThread::Yield();
    EXPECT_TRUE(gone);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"self unwound"}));
}
