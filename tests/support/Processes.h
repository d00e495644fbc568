#pragma once
// Jobs run at once in processes of their own, for tests of what several programs do to one
// file at the same moment.

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace testsupport {

// Runs each job in a process of its own, all at once; while they run, `meanwhile` is called
// again and again. Answers how many jobs failed.
template <typename Job, typename Meanwhile>
int InProcesses(const std::vector<Job>& jobs, Meanwhile meanwhile) {
    std::vector<pid_t> children;
    for (const Job& job : jobs) {
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(job() ? 0 : 1);
        children.push_back(pid);
    }
    int failed = 0;
    for (std::size_t running = children.size(); running > 0;) {
        meanwhile();
        for (pid_t& child : children) {
            int status = 0;
            if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
                failed += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
                child = -1;
                --running;
            }
        }
    }
    return failed;
}

} // namespace testsupport
