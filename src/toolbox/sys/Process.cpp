/*
 * Runs programs through posix_spawnp in two ways. Run joins the child to pipes, and one poll loop
 * both feeds its input and hands its output to the sink until that output ends; only then does it
 * wait for the status. Start returns at once and keeps the pid in a list shared by the whole
 * program, which each later Start first clears of ended programs. Scope objects close the pipes,
 * free the spawn settings and restore the signal mask on the way out.
 */
#include "toolbox/sys/Process.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace toolbox {
namespace {

class StPipe {
public:
    StPipe() {
        // Close-on-exec keeps the child from inheriting these descriptors, while the copies dup2
        // makes on its standard streams stay open. A child holding the feed's write end itself
        // would never see its input end.
        if (::pipe2(mEnds, O_CLOEXEC) != 0)
            mEnds[0] = mEnds[1] = -1;
    }
    ~StPipe() {
        CloseRead();
        CloseWrite();
    }
    StPipe(const StPipe&) = delete;
    StPipe& operator=(const StPipe&) = delete;
    bool OK() const { return mEnds[0] >= 0; }
    int Read() const { return mEnds[0]; }
    int Write() const { return mEnds[1]; }
    void CloseRead() { Close(mEnds[0]); }
    void CloseWrite() { Close(mEnds[1]); }

private:
    static void Close(int& fd) {
        if (fd >= 0)
            ::close(fd);
        // Marked closed, so that the destructor does not close the same number again after it may
        // have gone to another file.
        fd = -1;
    }
    int mEnds[2];
};

// The child gets a clean signal state whatever the caller blocked or ignored.
class StSpawnSettings {
public:
    StSpawnSettings() {
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawnattr_init(&attributes);
        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        ::posix_spawnattr_setsigmask(&attributes, &none);
        ::posix_spawnattr_setsigdefault(&attributes, &all);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~StSpawnSettings() {
        ::posix_spawn_file_actions_destroy(&actions);
        ::posix_spawnattr_destroy(&attributes);
    }
    StSpawnSettings(const StSpawnSettings&) = delete;
    StSpawnSettings& operator=(const StSpawnSettings&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

pid_t Spawn(const std::vector<std::string>& argv, StSpawnSettings& settings) {
    if (argv.empty())
        return -1;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawnp(&pid, args[0], &settings.actions, &settings.attributes, args.data(),
                       environ) != 0)
        return -1;
    return pid;
}

// Answers the raw wait status, not the exit code: on Linux an exit code of 3 comes back as 768, to
// be read with WEXITSTATUS.
int WaitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return status;
}

// Writing into a pipe whose reader has gone raises SIGPIPE; held back here so that the
// write fails with EPIPE instead, and a signal this write caused is taken away again.
class StHoldSigPipe {
public:
    StHoldSigPipe() {
        sigset_t pipeSet;
        sigemptyset(&pipeSet);
        sigaddset(&pipeSet, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        mWasPending = sigismember(&pending, SIGPIPE) == 1;
        ::pthread_sigmask(SIG_BLOCK, &pipeSet, &mOld);
    }
    ~StHoldSigPipe() {
        // The signal must be taken before the old mask returns, or it would be delivered at that
        // moment. One already pending beforehand is not this write's and stays.
        if (mRaised && !mWasPending) {
            sigset_t pipeSet;
            sigemptyset(&pipeSet);
            sigaddset(&pipeSet, SIGPIPE);
            const timespec now{0, 0};
            while (::sigtimedwait(&pipeSet, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &mOld, nullptr);
    }
    StHoldSigPipe(const StHoldSigPipe&) = delete;
    StHoldSigPipe& operator=(const StHoldSigPipe&) = delete;
    void Raised() { mRaised = true; }

private:
    sigset_t mOld;
    bool mWasPending = false;
    bool mRaised = false;
};

std::vector<pid_t>& Started() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapStarted() {
    auto& pids = Started();
    std::erase_if(pids, [](pid_t pid) {
        int status;
        // 0 means still running, so the pid stays listed; a reaped pid or an error drops it.
        // Waiting on listed pids alone leaves a child of Run to its own wait.
        return ::waitpid(pid, &status, WNOHANG) != 0;
    });
}

} // namespace

int Process::Run(const std::vector<std::string>& argv, const std::string* input,
                 const OutputSink& sink) {
    StPipe output;
    StPipe feed;
    if (!output.OK() || (input != nullptr && !feed.OK()))
        return -1;
    StSpawnSettings settings;
    if (input != nullptr)
        ::posix_spawn_file_actions_adddup2(&settings.actions, feed.Read(), STDIN_FILENO);
    else
        ::posix_spawn_file_actions_addopen(&settings.actions, STDIN_FILENO, "/dev/null", O_RDONLY,
                                           0);
    ::posix_spawn_file_actions_adddup2(&settings.actions, output.Write(), STDOUT_FILENO);
    const pid_t pid = Spawn(argv, settings);
    if (pid < 0)
        return -1;
    // With the parent's copy of the write end open, reading would never report the end; with its
    // copy of the read end open, a write would never fail with EPIPE.
    output.CloseWrite();
    feed.CloseRead();

    StHoldSigPipe hold;
    std::size_t written = 0;
    // With nothing to send, the child's input ends at once. Otherwise the write must not block,
    // since a child waiting for its output to be read would then stall both sides.
    if (input == nullptr || input->empty())
        feed.CloseWrite();
    else
        ::fcntl(feed.Write(), F_SETFL, O_NONBLOCK);
    char buffer[8191];
    bool reading = true;
    while (reading) {
        pollfd fds[2];
        nfds_t count = 0;
        fds[count++] = {output.Read(), POLLIN, 0};
        if (feed.Write() >= 0)
            fds[count++] = {feed.Write(), POLLOUT, 0};
        if (::poll(fds, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (count == 2 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            // A write may take only part: if 65536 of 100000 bytes go, the next starts there with
            // 34464 left.
            const ssize_t n =
                ::write(feed.Write(), input->data() + written, input->size() - written);
            if (n > 0)
                written += std::size_t(n);
            else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                // The command stopped reading: the rest of the input has nowhere to go.
                if (errno == EPIPE)
                    hold.Raised();
                written = input->size();
            }
            if (written == input->size())
                feed.CloseWrite();
        }
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            const ssize_t n = ::read(output.Read(), buffer, sizeof buffer);
            if (n > 0)
                sink(buffer, std::size_t(n));
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                reading = false;
        }
    }
    // Output can end before the input is used up. Closing before the wait lets a child that still
    // reads see the end of its input.
    feed.CloseWrite();
    output.CloseRead();
    return WaitFor(pid);
}

bool Process::Start(const std::vector<std::string>& argv) {
    ReapStarted();
    StSpawnSettings settings;
    ::posix_spawn_file_actions_addopen(&settings.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const pid_t pid = Spawn(argv, settings);
    if (pid < 0)
        return false;
    Started().push_back(pid);
    return true;
}

} // namespace toolbox
