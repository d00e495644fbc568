#pragma once
// Runs one command line of the user's shell and copies what it writes on its standard output
// into the caller's stream. Every command a document runs goes through here.

#include <iosfwd>
#include <string>

class Shell {
public:
    Shell() = default;
    virtual ~Shell() = default;

    // The command without input, after "\n" and "\r" escapes in it are undone. Answers the
    // wait status of the command, or -1 when it could not be started.
    virtual int Run(const std::string& command, std::ostream& out);
    // The command with `input` on its standard input, byte for byte.
    virtual int Run(const std::string& command, const std::string& input, std::ostream& out);
    virtual int Run2(const std::string& command, const std::string& input, std::ostream& out);

    // "\n" becomes a line feed, "\r" a carriage return, a backslash before any other
    // character is dropped; a backslash at the very end stays.
    static std::string UndoEscapes(const std::string& command);

private:
    int Pipe(const std::string& command, const std::string* input, std::ostream& out);

    long mLastCount = 0;
};
