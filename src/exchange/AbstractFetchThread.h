#pragma once
// The cooperative thread of one background transfer, reporting to its owner.

#include "toolbox/framework/LThread.h"

class AbstractFetcher;

class AbstractFetchThread : public LThread {
public:
    explicit AbstractFetchThread(AbstractFetcher* owner);
    ~AbstractFetchThread() override;

    // Tells the owner that the thread closes, forgets it, then deletes the thread.
    void DeleteThread(void* result = nullptr) override;
    virtual void Delete();

    AbstractFetcher* GetOwner() const { return mOwner; }

protected:
    void* Run() override;
    // Forgets the owner when the thread is being deleted, so no callback reaches it.
    AbstractFetcher* Owner() const { return IsUnwinding() ? nullptr : mOwner; }

    AbstractFetcher* mOwner;
};
