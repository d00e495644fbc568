/*
 * Tells the owner that its thread is going, by DeleteThread or by plain destruction; whichever
 * runs first clears mOwner, so a destructor that follows DeleteThread does not report again.
 */
#include "exchange/AbstractFetchThread.h"

#include "exchange/AbstractFetcher.h"

AbstractFetchThread::AbstractFetchThread(AbstractFetcher* owner) : LThread(false), mOwner(owner) {}

AbstractFetchThread::~AbstractFetchThread() {
    if (AbstractFetcher* owner = mOwner) {
        mOwner = nullptr;
        owner->ClosingThread(this);
    }
}

void AbstractFetchThread::DeleteThread(void* result) {
    if (AbstractFetcher* owner = mOwner) {
        owner->ClosingThread(this);
        mOwner = nullptr;
    }
    LThread::DeleteThread(result);
}

void AbstractFetchThread::Delete() { DeleteThread(nullptr); }

void* AbstractFetchThread::Run() { return nullptr; }
