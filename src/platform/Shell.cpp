#include "platform/Shell.h"

#include "foundation/Parser.h"
#include "toolbox/sys/Process.h"

#include <ostream>

std::string Shell::UndoEscapes(const std::string& command) {
    std::string out;
    out.reserve(command.size());
    for (std::size_t i = 0; i < command.size(); ++i) {
        const char c = command[i];
        if (c != '\\' || i + 1 == command.size()) {
            out += c;
            continue;
        }
        const char next = command[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

int Shell::Run(const std::string& command, std::ostream& out) {
    return Pipe(UndoEscapes(Parser::Trim(command)), nullptr, out);
}

int Shell::Run(const std::string& command, const std::string& input, std::ostream& out) {
    return Pipe(Parser::Trim(command), &input, out);
}

int Shell::Run2(const std::string& command, const std::string& input, std::ostream& out) {
    return Run(command, input, out);
}

int Shell::Pipe(const std::string& command, const std::string* input, std::ostream& out) {
    mLastCount = 0;
    // The command line is the shell's to read; the input never reaches the shell itself.
    return toolbox::Process::Run({"/bin/sh", "-c", command}, input,
                                 [&](const char* bytes, std::size_t count) {
                                     mLastCount = long(count);
                                     out.write(bytes, std::streamsize(count));
                                 });
}
