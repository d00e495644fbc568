#pragma once
// The running application's version and its texts, from its version resource.

#include "foundation/Version.h"

#include <string>

class VersionInfo {
public:
    // Major, minor and fix.
    static Version GetVersion();
    static std::string ShortVersionString();
    // "version " and the short version string.
    static std::string VersionString();
    // The parts of the version as the resource holds them: its first byte, and the high and
    // the low four bits of its second.
    static int MajorVersion();
    static int MinorVersion();
    static int Release();
};
