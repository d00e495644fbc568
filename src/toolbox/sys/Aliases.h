#pragma once
// Alias records: a remembered item, found again by its path relative to a starting file when
// it has moved along with it, else by its absolute path.

#include "toolbox/sys/Files.h"

struct AliasRecord; // the bytes of a handle; its layout is this file's own
using AliasHandle = AliasRecord**;

namespace toolbox {

class Aliases {
public:
    // A new alias of target (the caller owns the handle); `from`, when given, is the file the
    // alias will be kept in.
    static AliasHandle New(const FSSpec* from, const FSSpec& target);
    static void Dispose(AliasHandle alias);
    // fnfErr when the item is found nowhere, paramErr for a handle that is not an alias.
    static OSErr Resolve(const FSSpec* from, AliasHandle alias, FSSpec& target);
};

} // namespace toolbox
