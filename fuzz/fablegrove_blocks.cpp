// Reads arbitrary bytes as a sibling-format data fork into a fresh document: the header
// check and every block reader; what reads is written again.
#include "exchange/FgvFile.h"
#include "hypertext/Larch.h"
#include "toolbox/framework/LException.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Larch larch(nullptr);
    try {
        FgvFile::ReadDataFork(&larch, std::string(reinterpret_cast<const char*>(data), size));
        FgvFile::WriteDataFork(larch);
    } catch (const LException&) {
    }
    return 0;
}
