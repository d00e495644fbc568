#pragma once
// A stand-in for the desktop's opener (xdg-open) first in PATH for one test: it records its
// arguments one per line, so a test sees exactly what would have been opened.

#include "support/TempFolder.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {

class StFakeOpener {
public:
    explicit StFakeOpener(const TempFolder& dir)
        : mLog(dir / "opened"), mPath("PATH", Install(dir) + ":" + std::getenv("PATH")) {}

    // What the opener was given, once it has run; empty when it did not run.
    std::string Log() const {
        for (int i = 0; i < 500 && !Exists(mLog); ++i)
            ::usleep(10000);
        ::usleep(50000);
        return Exists(mLog) ? ReadFile(mLog) : std::string();
    }

private:
    std::string Install(const TempFolder& dir) const {
        std::filesystem::create_directory(dir / "bin");
        WriteFile(dir / "bin/xdg-open",
                  "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + mLog + "'; done\n");
        ::chmod((dir / "bin/xdg-open").c_str(), 0755);
        return dir / "bin";
    }

    std::string mLog;
    StEnv mPath;
};

} // namespace testsupport
