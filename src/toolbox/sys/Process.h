#pragma once
// Other programs, started with an argument vector and never through a shell of ours.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace toolbox {

class Process {
public:
    using OutputSink = std::function<void(const char* bytes, std::size_t count)>;

    // Runs the program (argv[0], looked up in PATH) to its end. `input`, when given, is fed to
    // its standard input while its standard output is read, so neither side can stall the
    // other; without it the program reads an empty input. Each piece of output goes to the
    // sink as it arrives; standard error is the program's own. Answers the wait status, or
    // -1 when the program could not be started.
    static int Run(const std::vector<std::string>& argv, const std::string* input,
                   const OutputSink& sink);

    // Starts the program and leaves it running; answers whether it started. Programs started
    // so are reaped as they end.
    static bool Start(const std::vector<std::string>& argv);
};

} // namespace toolbox
