#pragma once
// The 'hfs ' drag flavour of a dragged file: its type, creator and Finder flags, then the
// file's designation. The designation's 70 bytes carry a token for the file's path, kept by
// this process, and the file's name; so the record means something only here.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/sys/Files.h"

#include <optional>
#include <string>

struct HFSFlavor {
    static constexpr std::size_t kSize = 80;
    static constexpr std::size_t kSpecSize = 70;

    OSType fileType = 0;
    OSType fileCreator = 0;
    UInt16 fdFlags = 0;
    FSSpec fileSpec;

    // The record's bytes; the path gets a token that stays good for the rest of the run.
    std::string Bytes() const;
    // Exactly kSize bytes whose token this process gave out; nullopt otherwise.
    static std::optional<HFSFlavor> FromBytes(const std::string& bytes);
    // The record of a file dropped from outside: type, creator and flags from the file's
    // AppleDouble file (all 0 without one).
    static HFSFlavor ForFile(const std::string& path);
};
