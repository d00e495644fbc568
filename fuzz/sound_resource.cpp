// Sound resources come from outside (notes, dropped sound files, the clipboard): reading and
// decoding one must never read past its bytes, whatever its counts and offsets say.

#include "toolbox/media/SoundResource.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    toolbox::SoundSamples samples;
    if (toolbox::DecodeSoundResource(std::string(reinterpret_cast<const char*>(data), size),
                                     samples) == noErr &&
        samples.channels > 0)
        (void)(samples.samples.size() % std::size_t(samples.channels));
    return 0;
}
