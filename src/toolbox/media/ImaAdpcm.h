#pragma once
// IMA 4:1 ADPCM as sound headers hold it: packets of 34 bytes per channel (a 16-bit header of
// the predictor's upper 9 bits and the step index, then 64 four-bit codes, low half first),
// the channels' packets one after another.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace toolbox {

constexpr std::size_t kIMA4PacketBytes = 34;
constexpr std::size_t kIMA4PacketFrames = 64;

// Decodes `packets` packets of each channel from the bytes, which hold at least that many;
// interleaved samples.
std::vector<std::int16_t> DecodeIMA4(const unsigned char* bytes, std::size_t packets,
                                     int channels);

} // namespace toolbox
