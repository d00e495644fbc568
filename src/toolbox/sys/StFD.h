#pragma once
// Closes a file descriptor on every path out of a scope.

#include <unistd.h>

namespace toolbox {

class StFD {
public:
    explicit StFD(int fd) : mFD(fd) {}
    ~StFD() {
        if (mFD >= 0)
            ::close(mFD);
    }
    StFD(const StFD&) = delete;
    StFD& operator=(const StFD&) = delete;

    int Get() const { return mFD; }
    void Reset(int fd) {
        if (mFD >= 0)
            ::close(mFD);
        mFD = fd;
    }
    // Hands the descriptor over, open.
    int Release() {
        const int fd = mFD;
        mFD = -1;
        return fd;
    }
    // Closes now and answers whether the close succeeded.
    bool Close() {
        const int fd = mFD;
        mFD = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int mFD;
};

} // namespace toolbox
