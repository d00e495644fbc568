#pragma once
// Sound resources of the original platform ('snd '), as notes hold their sounds: format 1
// and 2 headers, whose sampled-sound command points at a standard, extended or compressed
// sound header. Reading turns the samples into 16-bit PCM; writing makes a format 1 resource
// of 16-bit samples.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace toolbox {

// Interleaved signed 16-bit samples.
struct SoundSamples {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t Frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
    bool operator==(const SoundSamples&) const = default;
};

// How a sound header holds its samples.
enum class SoundEncoding { Offset8, Signed8, Signed16BE, Signed16LE, IMA4, MACE3, MACE6 };

// The sampled sound a resource's first sampled-sound command names, its samples undecoded.
struct SampledSound {
    double rate = 0;
    int channels = 1;
    SoundEncoding encoding = SoundEncoding::Offset8;
    std::size_t frames = 0; // sample frames, or packets for IMA4 and MACE
    std::string data;       // exactly the bytes those frames take
};

// Result codes of reading.
constexpr OSErr kSoundMalformed = -206;   // not a sound resource, or lengths beyond it
constexpr OSErr kSoundUnsupported = -207; // a header or encoding that is not read here

// More channels than this are refused.
constexpr int kSoundMostChannels = 8;

// The sound's header and samples; kSoundMalformed or kSoundUnsupported otherwise.
OSErr ReadSoundResource(const unsigned char* bytes, std::size_t size, SampledSound& out);

// The samples as PCM: PCM and IMA4 decoded here, MACE by the media framework's decoders
// (kSoundUnsupported where they are missing).
OSErr DecodeSampledSound(const SampledSound& sound, SoundSamples& out);

// Both steps at once.
OSErr DecodeSoundResource(const std::string& resource, SoundSamples& out);

// A format 1 resource: one sampled-sound modifier, one buffer command pointing at an
// extended header of 16-bit big-endian samples. Empty for no channels or no rate.
std::string MakeSoundResource(const SoundSamples& sound);

} // namespace toolbox
