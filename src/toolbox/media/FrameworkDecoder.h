#pragma once
// Compressed samples decoded by the media framework's decoders: MACE 3:1 and 6:1, and any
// other stream the framework decodes.

#include <cstdint>
#include <string>
#include <vector>

namespace toolbox {

// The bytes, of the caps (in the framework's syntax), through the decoder element as
// interleaved native 16-bit samples; false when the framework or the decoder is missing or
// decoding fails.
bool DecodeWithFramework(const std::string& bytes, const std::string& caps, const char* decoder,
                         std::vector<std::int16_t>& out);

// The packets (2 bytes of each channel for 3:1, 1 for 6:1, six samples each).
bool DecodeMACE(const std::string& packets, int version, int channels, int rate,
                std::vector<std::int16_t>& out);

} // namespace toolbox
