// AppleDouble header files come from other machines and archives.

#include "toolbox/sys/AppleDouble.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Bytes that Parse refuses give an empty result and skip the accessors and the round trip.
    if (auto info = toolbox::AppleDouble::Parse(bytes)) {
        (void)info->GetFInfo();
        (void)info->GetDInfo();
        (void)info->ResourceFork();
        // This edit comes before Serialize, so the second Parse reads a header written with a
        // blank FInfo.
        info->SetFInfo(FInfo{});
        (void)toolbox::AppleDouble::Parse(info->Serialize());
    }
    return 0;
}
