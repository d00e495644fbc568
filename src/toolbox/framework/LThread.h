#pragma once
// Cooperative threads: coroutines that share the main thread and run only when something
// yields to them, so the code they call needs no locks.

#include <cstddef>
#include <memory>

class LThread {
public:
    // The main thread's object: made once by the application so that threads can be told
    // apart from it. A thread of its own gets a stack of stackSize bytes (0: the default)
    // with a guard page below it.
    explicit LThread(bool isMainThread, std::size_t stackSize = 0);
    LThread(const LThread&) = delete;
    LThread& operator=(const LThread&) = delete;
    virtual ~LThread();

    // Makes the thread ready and yields to it at once; it runs until it first yields.
    virtual void Resume();
    // Gives the processor away: from the main thread to the next ready thread (nothing when
    // none is ready), from any other thread back to the main thread.
    static void Yield(const LThread* to = nullptr);
    // Ends the thread and deletes it. A thread that has started and not finished has its
    // stack unwound first (its pending Yield throws); a thread that deletes itself ends at
    // once and is deleted by the main thread.
    virtual void DeleteThread(void* result = nullptr);

    static LThread* GetCurrentThread();
    // The main thread's object, or none before the application made it.
    static LThread* GetMainThread();
    static bool InMainThread();

    bool IsMainThread() const { return mIsMain; }
    bool IsStarted() const;
    bool IsFinished() const;
    // True while the thread's stack unwinds because it is being deleted: code that catches
    // every exception rethrows then.
    bool IsUnwinding() const;
    // Threads of their own that exist now.
    static std::size_t Count();

    static constexpr std::size_t kDefaultStackSize = 512 * 1024;

protected:
    // The thread's work; its result is handed to DeleteThread when it returns.
    virtual void* Run() { return nullptr; }

private:
    struct Context;
    friend struct Context;

    static void Entry(unsigned low, unsigned high);
    void Start();

    bool mIsMain;
    std::unique_ptr<Context> mContext;
};
