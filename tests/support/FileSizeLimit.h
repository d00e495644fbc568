#pragma once
// A limit on the size of the files this process writes, for a scope, as a full disk shows
// itself: writes beyond it fail with EFBIG instead of raising SIGXFSZ.

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

class StFileSizeLimit {
public:
    explicit StFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &mOld);
        mOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = mOld;
        small.rlim_cur = bytes;
        mSet = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~StFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mOldHandler);
    }
    StFileSizeLimit(const StFileSizeLimit&) = delete;
    StFileSizeLimit& operator=(const StFileSizeLimit&) = delete;

    bool IsSet() const { return mSet; }

private:
    struct rlimit mOld {};
    void (*mOldHandler)(int) = nullptr;
    bool mSet = false;
};

} // namespace testsupport
