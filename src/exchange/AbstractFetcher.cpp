/*
 * Started records the thread and turns idling on, SpendTime then yields for as long as a thread is
 * held, and ClosingThread or Cleanup lets go of it; the result callbacks do nothing here.
 */
#include "exchange/AbstractFetcher.h"

#include "toolbox/framework/LThread.h"

AbstractFetcher::~AbstractFetcher() {
    // A thread must never call back an owner that is gone.
    StopIdling();
    if (LThread* thread = mThread) {
        // Cleared before the deletion, so that a ClosingThread call made during it finds no match
        // and changes nothing.
        mThread = nullptr;
        thread->DeleteThread();
    }
}

void AbstractFetcher::Finished(LThread*) {}

void AbstractFetcher::Offline(LThread*) {}

void AbstractFetcher::Fetched(const std::string&, Node*) {}

void AbstractFetcher::Fetched(const std::string&, const std::string&, const std::string&, Node*) {}

void AbstractFetcher::ClosingThread(LThread* thread) {
    if (mThread == thread)
        mThread = nullptr;
}

void AbstractFetcher::SpendTime(const EventRecord&) {
    if (mThread != nullptr)
        LThread::Yield();
}

void AbstractFetcher::Cleanup() {
    StopIdling();
    LThread* thread = mThread;
    mThread = nullptr;
    if (thread != nullptr && mState != kStopped) {
        mState = kStopped;
        thread->DeleteThread();
    }
}

void AbstractFetcher::Broadcast() { BroadcastMessage(kStatusChanged, this); }

void AbstractFetcher::Started(LThread* thread) {
    mThread = thread;
    mState = kFetching;
    if (!IsIdling())
        StartIdling();
}
