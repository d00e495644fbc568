// The trust record lives in the user's folder, where anything may have written it: any bytes
// read as a record give well-formed entries only, and those write back and read the same.

#include "document/TrustRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto entries = TrustRecord::Parse(text);
    for (const auto& entry : entries) {
        if (!entry.IsValid() || entry.path.size() != 64 || entry.bytes.size() != 64)
            std::abort();
    }
    if (TrustRecord::Parse(TrustRecord::Write(entries)) != entries)
        std::abort();
    return 0;
}
