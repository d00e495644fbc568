#pragma once
// Runs the built program as a user would, in a folder of the test's choosing, with the
// environment changed as asked, and keeps what it wrote and how it ended.

#include "support/TempFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct ProgramResult {
    int status = -1; // the exit status; -1 when it did not exit
    std::string out, err;

    // The lines of the standard output.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::string line;
        for (char c : out) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        if (!line.empty())
            lines.push_back(line);
        return lines;
    }
    bool Shows(const std::string& line) const {
        for (const std::string& l : Lines())
            if (l == line)
                return true;
        return false;
    }
};

// env: a value sets the variable, none removes it. A program still running after the time-out
// is killed, and its status is -1.
inline ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                                const std::string& folder,
                                const std::map<std::string, std::optional<std::string>>& env,
                                std::chrono::seconds timeOut = std::chrono::seconds(90)) {
    const TempFolder capture;
    const std::string outPath = capture / "out", errPath = capture / "err";
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        for (const auto& [name, value] : env) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ProgramResult result;
    int status = 0;
    pid_t ended = 0;
    const auto deadline = std::chrono::steady_clock::now() + timeOut;
    while (child > 0 && (ended = ::waitpid(child, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (ended == child && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

} // namespace testsupport
