#include "toolbox/framework/LThread.h"

#include "toolbox/framework/LException.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QF_FIBER_ANNOTATIONS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define QF_FIBER_ANNOTATIONS 1
#endif
#ifdef QF_FIBER_ANNOTATIONS
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// Thrown into a suspended thread's pending Yield so that its stack unwinds before it goes.
struct ThreadUnwind {};

// One execution context: the main thread's or a thread's own.
struct Frame {
    ucontext_t context{};
    const void* stackBottom = nullptr;
    std::size_t stackSize = 0;
};

Frame gMainFrame;
LThread* gMainObject = nullptr;
LThread* gCurrent = nullptr; // null while the main thread runs
std::vector<LThread*> gThreads;
std::size_t gNext = 0;
// Threads whose work ended, with their results, deleted by the main thread once it runs again.
std::vector<std::pair<LThread*, void*>> gEnded;
std::vector<LThread*> gSelfDeleted;
Frame* gCameFrom = nullptr;

// Tells the address sanitizer that a switch arrived, and learns the stack of the context it
// came from (the main thread's is known only that way).
void FinishSwitch([[maybe_unused]] void* fakeStack) {
#ifdef QF_FIBER_ANNOTATIONS
    const void* bottom = nullptr;
    std::size_t size = 0;
    __sanitizer_finish_switch_fiber(fakeStack, &bottom, &size);
    if (gCameFrom != nullptr && gCameFrom->stackBottom == nullptr) {
        gCameFrom->stackBottom = bottom;
        gCameFrom->stackSize = size;
    }
#endif
}

void SwitchFrames(Frame& from, Frame& to, [[maybe_unused]] bool fromIsEnding) {
    void* fakeStack = nullptr;
#ifdef QF_FIBER_ANNOTATIONS
    __sanitizer_start_switch_fiber(fromIsEnding ? nullptr : &fakeStack, to.stackBottom,
                                   to.stackSize);
#endif
    gCameFrom = &from;
    swapcontext(&from.context, &to.context);
    FinishSwitch(fakeStack);
}

} // namespace

struct LThread::Context {
    Frame frame;
    void* mapping = nullptr;
    std::size_t mappingSize = 0;
    std::size_t stackSize = 0;
    bool started = false;
    bool ready = false;
    bool finished = false;
    bool unwinding = false;
    bool selfDelete = false;

    static Frame& FrameOf(LThread* thread) {
        return thread == nullptr ? gMainFrame : thread->mContext->frame;
    }

    // Runs after every switch back into a context: the main thread deletes ended threads,
    // and a thread being deleted unwinds.
    static void Arrived() {
        if (gCurrent == nullptr) {
            while (!gEnded.empty() || !gSelfDeleted.empty()) {
                if (!gSelfDeleted.empty()) {
                    LThread* gone = gSelfDeleted.back();
                    gSelfDeleted.pop_back();
                    delete gone;
                    continue;
                }
                auto [thread, result] = gEnded.front();
                gEnded.erase(gEnded.begin());
                thread->DeleteThread(result);
            }
        } else if (gCurrent->mContext->unwinding) {
            throw ThreadUnwind{};
        }
    }

    static void Switch(LThread* to, bool fromIsEnding = false) {
        LThread* from = gCurrent;
        if (from == to)
            return;
        gCurrent = to;
        SwitchFrames(FrameOf(from), FrameOf(to), fromIsEnding);
    }
};

LThread::LThread(bool isMainThread, std::size_t stackSize)
    : mIsMain(isMainThread), mContext(std::make_unique<Context>()) {
    if (mIsMain) {
        if (gMainObject == nullptr)
            gMainObject = this;
        return;
    }
    mContext->stackSize = stackSize == 0 ? kDefaultStackSize : stackSize;
    gThreads.push_back(this);
}

LThread::~LThread() {
    if (mIsMain) {
        if (gMainObject == this)
            gMainObject = nullptr;
        return;
    }
    auto at = std::find(gThreads.begin(), gThreads.end(), this);
    if (at != gThreads.end()) {
        const auto index = static_cast<std::size_t>(at - gThreads.begin());
        gThreads.erase(at);
        if (gNext > index)
            --gNext;
    }
    gEnded.erase(std::remove_if(gEnded.begin(), gEnded.end(),
                                [this](const auto& ended) { return ended.first == this; }),
                 gEnded.end());
    if (mContext->mapping != nullptr)
        munmap(mContext->mapping, mContext->mappingSize);
}

void LThread::Start() {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t stack = (mContext->stackSize + page - 1) / page * page;
    mContext->mappingSize = stack + page;
    void* mapping = mmap(nullptr, mContext->mappingSize, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (mapping == MAP_FAILED)
        Throw_(memFullErr);
    mContext->mapping = mapping;
    // The guard page below the stack turns an overflow into a fault, not a corruption.
    mprotect(mapping, page, PROT_NONE);
    Frame& frame = mContext->frame;
    getcontext(&frame.context);
    frame.context.uc_stack.ss_sp = static_cast<char*>(mapping) + page;
    frame.context.uc_stack.ss_size = stack;
    frame.context.uc_link = nullptr;
    frame.stackBottom = frame.context.uc_stack.ss_sp;
    frame.stackSize = stack;
    const auto address = reinterpret_cast<std::uintptr_t>(this);
    makecontext(&frame.context, reinterpret_cast<void (*)()>(&LThread::Entry), 2,
                static_cast<unsigned>(address & 0xffffffffu),
                static_cast<unsigned>(static_cast<std::uint64_t>(address) >> 32));
    mContext->started = true;
}

void LThread::Entry(unsigned low, unsigned high) {
    auto* self = reinterpret_cast<LThread*>(static_cast<std::uintptr_t>(
        (static_cast<std::uint64_t>(high) << 32) | static_cast<std::uint64_t>(low)));
    FinishSwitch(nullptr);
    void* result = nullptr;
    Context& context = *self->mContext;
    if (!context.unwinding) {
        try {
            result = self->Run();
        } catch (...) {
            // An exception that escapes the thread's work ends the thread, nothing more.
        }
    }
    context.finished = true;
    context.ready = false;
    if (context.selfDelete)
        gSelfDeleted.push_back(self);
    else if (!context.unwinding)
        gEnded.emplace_back(self, result);
    Context::Switch(nullptr, true);
}

void LThread::Resume() {
    if (mIsMain || mContext->finished || mContext->unwinding)
        return;
    if (!mContext->started)
        Start();
    mContext->ready = true;
    Context::Switch(this);
    Context::Arrived();
}

void LThread::Yield(const LThread* to) {
    // A named thread runs if it can; otherwise a thread hands back to the main thread, and
    // the main thread picks the next ready thread in turn.
    LThread* target = nullptr;
    if (to != nullptr && !to->mIsMain) {
        if (to->mContext->ready && !to->mContext->finished)
            target = const_cast<LThread*>(to);
    } else if (gCurrent == nullptr) {
        for (std::size_t i = 0; i < gThreads.size() && target == nullptr; ++i) {
            LThread* candidate = gThreads[(gNext + i) % gThreads.size()];
            if (candidate->mContext->ready && !candidate->mContext->finished) {
                target = candidate;
                gNext = (gNext + i + 1) % gThreads.size();
            }
        }
    }
    if (target == nullptr && gCurrent == nullptr)
        return;
    Context::Switch(target);
    Context::Arrived();
}

void LThread::DeleteThread(void*) {
    if (mIsMain) {
        delete this;
        return;
    }
    Context& context = *mContext;
    if (gCurrent == this) {
        // A thread cannot free the stack it runs on: it unwinds, and the main thread deletes it.
        context.selfDelete = true;
        context.unwinding = true;
        throw ThreadUnwind{};
    }
    if (context.started && !context.finished) {
        context.unwinding = true;
        context.ready = true;
        LThread* caller = gCurrent;
        Context::Switch(this);
        // Back here once its stack has unwound; a caller that is not the main thread runs
        // again only when the main thread yields to it.
        if (caller == nullptr)
            Context::Arrived();
    }
    delete this;
}

LThread* LThread::GetCurrentThread() { return gCurrent == nullptr ? gMainObject : gCurrent; }

LThread* LThread::GetMainThread() { return gMainObject; }

bool LThread::InMainThread() { return gCurrent == nullptr; }

bool LThread::IsStarted() const { return mContext->started; }

bool LThread::IsFinished() const { return mContext->finished; }

bool LThread::IsUnwinding() const { return mContext->unwinding; }

std::size_t LThread::Count() { return gThreads.size(); }
