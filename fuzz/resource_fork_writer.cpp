// A history is written into whatever resource fork the document's file already carries.

#include "toolbox/sys/ResourceForkWriter.h"
#include "toolbox/sys/ResourceFork.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fork(reinterpret_cast<const char*>(data), size);
    const auto written = toolbox::ResourceForkWriter::Replace(fork, 'Hist', 0, "1 [ a ] 2\n");
    if (written && toolbox::ResourceFork::Find(*written, 'Hist', 0) != "1 [ a ] 2\n")
        std::abort();
    return 0;
}
