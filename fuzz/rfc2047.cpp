// Encoded words of a mail header: decoding must take any text.

#include "exchange/RFC2047.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RFC2047 decoder(std::string(reinterpret_cast<const char*>(data), size));
    decoder.Decode();
    return 0;
}
