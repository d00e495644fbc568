#pragma once
// The file system's records as the system's code passes them: the designation of an item
// (specification and reference), Finder information, and the fork permissions.

#include "toolbox/framework/MacTypes.h"

#include <string>

// Designates an item by its containing folder and its name, whether the item exists or not.
// Both are native: the folder a POSIX path, the name UTF-8 as the file system holds it.
struct FSSpec {
    std::string parent; // empty for the root folder
    std::string name;   // empty for the root folder

    std::string Path() const;
    // The file specification of a native absolute path, taken apart lexically.
    static FSSpec FromPath(const std::string& path);

    friend bool operator==(const FSSpec&, const FSSpec&) = default;
};

// Refers to an existing item: where it was found and which one it was there.
struct FSRef {
    std::string path;
    UInt64 device = 0;
    UInt64 inode = 0;

    friend bool operator==(const FSRef&, const FSRef&) = default;
};

struct FInfo {
    OSType fdType = 0;
    OSType fdCreator = 0;
    UInt16 fdFlags = 0;
    Point fdLocation;
    SInt16 fdFldr = 0;
};

struct DInfo {
    Rect frRect;
    UInt16 frFlags = 0;
    Point frLocation;
    SInt16 frView = 0;
};

// Finder flags.
enum : UInt16 {
    kIsStationery = 0x0800,
    kIsInvisible = 0x4000,
    kIsAlias = 0x8000,
};

// Fork permissions.
enum : SInt8 {
    fsCurPerm = 0,
    fsRdPerm = 1,
    fsWrPerm = 2,
    fsRdWrPerm = 3,
    fsRdWrShPerm = 4,
};

// The type and creator codes an item answers when it records none.
constexpr OSType kUnknownType = FourCC("????");
