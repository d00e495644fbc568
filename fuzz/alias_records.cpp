// Alias records are kept in documents and preferences, which come from other machines:
// resolving any bytes as one, alone and relative to a file, must end cleanly.

#include "foundation/SFile.h"
#include "toolbox/sys/Aliases.h"
#include "toolbox/sys/Memory.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StHandleBlock bytes(NewHandleFrom(data, size));
    auto alias = reinterpret_cast<AliasHandle>(bytes.Get());
    const FSSpec from{"/tmp", "document.qfn"};
    FSSpec target;
    toolbox::Aliases::Resolve(nullptr, alias, target);
    toolbox::Aliases::Resolve(&from, alias, target);
    SFile file;
    if (file.Set(alias, from) == noErr) {
        file.Name();
        file.FullPath();
    }
    return 0;
}
