// The answer of a POP3 server to LIST, read into message numbers and sizes.

#include "toolbox/net/POP3Listing.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto listings =
        toolbox::ParsePOP3List(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& listing : listings)
        if (listing.number <= 0)
            __builtin_trap();
    return 0;
}
