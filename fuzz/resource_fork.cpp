// Resource forks come with files from other machines and archives.

#include "toolbox/sys/ResourceFork.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fork(reinterpret_cast<const char*>(data), size);
    (void)toolbox::ResourceFork::Find(fork, 'scpt', 128);
    (void)toolbox::ResourceFork::Find(fork, 'Hist', 0);
    for (std::size_t index = 0; index < 3; ++index)
        (void)toolbox::ResourceFork::FindIndexed(fork, 'styl', index);
    return 0;
}
