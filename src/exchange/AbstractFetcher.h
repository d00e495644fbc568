#pragma once
// The owner of one background transfer: it starts the transfer's cooperative thread, lends it
// time from idle and hears its results, which the thread reports by calling it directly
// while the main thread waits at its yield.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LPeriodical.h"

#include <string>

class LThread;
class Node;

class AbstractFetcher : public LBroadcaster, public LPeriodical {
public:
    // Broadcast with the fetcher as parameter whenever its status changes.
    static constexpr MessageT kStatusChanged = 4010;

    enum State : SInt32 { kIdle = 0, kFetching = 1, kDone = 2, kStopped = 3 };

    AbstractFetcher() = default;
    ~AbstractFetcher() override;

    // The thread's work has ended.
    virtual void Finished(LThread* thread);
    // The thread could not reach the network.
    virtual void Offline(LThread* thread);
    // The text fetched for a note.
    virtual void Fetched(const std::string& text, Node* note);
    // One mail message.
    virtual void Fetched(const std::string& subject, const std::string& from,
                         const std::string& body, Node* note);
    // The thread is being deleted: forgets it when it is the one held (a newer one stays).
    virtual void ClosingThread(LThread* thread);
    // Yields once to the ready threads while a thread is held.
    void SpendTime(const EventRecord& event) override;
    // Stops idling and deletes the held thread.
    virtual void Cleanup();
    virtual LThread* GetThread() const { return mThread; }
    virtual void Broadcast();

    SInt32 GetState() const { return mState; }

protected:
    // Keeps the thread, marks the fetch as running and makes sure idle time comes.
    void Started(LThread* thread);

    LThread* mThread = nullptr;
    SInt32 mState = kIdle;
};
