/*
 * Turns sound resources into 16-bit PCM and back. Reading walks the command list to the first
 * sampled-sound command with an offset, and ReadHeader there fills a SampledSound with the
 * encoding and the raw bytes; DecodeSampledSound then expands those. Lengths and offsets from the
 * resource are checked against its size before they are used. MakeSoundResource writes one fixed
 * layout, which the reading side accepts.
 */
#include "toolbox/media/SoundResource.h"

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/media/ImaAdpcm.h"
#include "toolbox/media/FrameworkDecoder.h"

#include <algorithm>
#include <cmath>

namespace toolbox {

namespace {

constexpr UInt16 kSoundCmd = 80;
constexpr UInt16 kBufferCmd = 81;
// Set in a command's code when its last four bytes are an offset from the start of the resource to
// a sound header.
constexpr UInt16 kDataOffsetFlag = 0x8000;
constexpr unsigned char kStandardHeader = 0x00;
constexpr unsigned char kExtendedHeader = 0xFF;
constexpr unsigned char kCompressedHeader = 0xFE;
constexpr std::size_t kStandardHeaderSize = 22;
constexpr std::size_t kLongHeaderSize = 64;
constexpr SInt16 kNotCompressed = 0;
// With this id or the next, the four-character format in the header tells the encoding.
constexpr SInt16 kFixedCompression = -1;
constexpr SInt16 kVariableCompression = -2;
constexpr SInt16 kThreeToOne = 3;
constexpr SInt16 kSixToOne = 4;
constexpr UInt16 kSampledSynth = 5;
constexpr UInt32 kInitMono = 0x80;
constexpr UInt32 kInitStereo = 0xC0;
constexpr unsigned char kMiddleC = 60;

// Bytes that one frame (a packet, for the compressed encodings) of each channel takes.
std::size_t BytesPerFrame(SoundEncoding encoding) {
    switch (encoding) {
    case SoundEncoding::Offset8:
    case SoundEncoding::Signed8:
    case SoundEncoding::MACE6:
        return 1;
    case SoundEncoding::Signed16BE:
    case SoundEncoding::Signed16LE:
    case SoundEncoding::MACE3:
        return 2;
    case SoundEncoding::IMA4:
        return kIMA4PacketBytes;
    }
    // Never zero, since ReadHeader divides by the result.
    return 1;
}

bool Uncompressed(UInt16 sampleSize, SoundEncoding& encoding) {
    if (sampleSize == 8)
        encoding = SoundEncoding::Offset8;
    else if (sampleSize == 16)
        encoding = SoundEncoding::Signed16BE;
    else
        return false;
    return true;
}

// The encoding a compressed header names, by its compression id or its format.
bool CompressedEncoding(SInt16 id, UInt32 format, UInt16 sampleSize, SoundEncoding& encoding) {
    // The MACE encodings are known by their own positive id, or by the format when the id is
    // negative. A positive id wins whatever the format says.
    if (id == kThreeToOne || (id < 0 && format == FourCC("MAC3"))) {
        encoding = SoundEncoding::MACE3;
        return true;
    }
    if (id == kSixToOne || (id < 0 && format == FourCC("MAC6"))) {
        encoding = SoundEncoding::MACE6;
        return true;
    }
    // Id 0 means plain samples, so the sample size alone decides, as in an extended header.
    if (id == kNotCompressed)
        return Uncompressed(sampleSize, encoding);
    if (id != kFixedCompression && id != kVariableCompression)
        return false;
    if (format == FourCC("ima4")) {
        encoding = SoundEncoding::IMA4;
        return true;
    }
    if (format == FourCC("raw ") && sampleSize == 8) {
        encoding = SoundEncoding::Offset8;
        return true;
    }
    if (format == FourCC("twos") && (sampleSize == 8 || sampleSize == 16)) {
        encoding = sampleSize == 8 ? SoundEncoding::Signed8 : SoundEncoding::Signed16BE;
        return true;
    }
    if (format == FourCC("sowt") && sampleSize == 16) {
        encoding = SoundEncoding::Signed16LE;
        return true;
    }
    return false;
}

OSErr ReadHeader(const unsigned char* bytes, std::size_t size, std::size_t at,
                 SampledSound& out) {
    // The offset is compared first because size - at is unsigned and would wrap round for an
    // offset past the end.
    if (at > size || size - at < kStandardHeaderSize)
        return kSoundMalformed;
    const unsigned char* h = bytes + at;
    // Samples held elsewhere than after the header are not in the resource.
    if (GetUInt32BE(h) != 0)
        return kSoundUnsupported;
    // The rate is 16.16 fixed point: 0x56220000 / 65536 gives 22050.
    out.rate = GetUInt32BE(h + 8) / 65536.0;
    const unsigned char encode = h[20];
    std::size_t start = at + kStandardHeaderSize;
    std::size_t frames = 0;
    if (encode == kStandardHeader) {
        out.channels = 1;
        out.encoding = SoundEncoding::Offset8;
        // In a standard header this word is the length in bytes, which equals the frames of one
        // 8-bit channel. In the longer headers the same word is the channel count, and the frames
        // stand at 22.
        frames = GetUInt32BE(h + 4);
    } else if (encode == kExtendedHeader || encode == kCompressedHeader) {
        // The first check covered only the 22 bytes of a standard header; the fields read below
        // reach up to byte 64.
        if (size - at < kLongHeaderSize)
            return kSoundMalformed;
        const UInt32 channels = GetUInt32BE(h + 4);
        if (channels == 0)
            return kSoundMalformed;
        if (channels > UInt32(kSoundMostChannels))
            return kSoundUnsupported;
        out.channels = int(channels);
        frames = GetUInt32BE(h + 22);
        const UInt16 sampleSize = GetUInt16BE(h + 62);
        const bool known =
            encode == kExtendedHeader
                ? Uncompressed(GetUInt16BE(h + 48), out.encoding)
                : CompressedEncoding(GetSInt16BE(h + 56), GetUInt32BE(h + 40), sampleSize,
                                     out.encoding);
        if (!known)
            return kSoundUnsupported;
        start = at + kLongHeaderSize;
    } else {
        return kSoundUnsupported;
    }
    // Refusing rates under 1 keeps the rounded rate in DecodeSampledSound from becoming 0.
    if (!(out.rate >= 1.0))
        return kSoundUnsupported;
    // A header that promises more than the resource holds gives what is there.
    const std::size_t perFrame = BytesPerFrame(out.encoding) * std::size_t(out.channels);
    // Only whole frames are kept. If 1000 frames of 16-bit stereo are promised and 1002 bytes
    // follow the header, 1002 / 4 gives 250 frames and 1000 bytes of data.
    out.frames = std::min<std::size_t>(frames, (size - start) / perFrame);
    out.data.assign(reinterpret_cast<const char*>(bytes + start), out.frames * perFrame);
    return noErr;
}

// Writes a whole number as a big-endian 80-bit extended float. For 22050 the highest set bit is
// 14, so the exponent is 16383 + 14 = 16397 and the mantissa is shifted left by 49, which puts
// that bit at the top: its upper word is 0xAC440000. Zero writes nothing and relies on the bytes
// being zero already.
void PutExtended80(std::string& out, std::size_t at, UInt32 value) {
    if (value == 0)
        return;
    int exponent = 31;
    while (!(value & (1u << exponent)))
        --exponent;
    PutUInt16BE(&out[at], UInt16(16383 + exponent));
    const unsigned long long mantissa = (unsigned long long)value << (63 - exponent);
    PutUInt32BE(&out[at + 2], UInt32(mantissa >> 32));
    PutUInt32BE(&out[at + 6], UInt32(mantissa));
}

} // namespace

OSErr ReadSoundResource(const unsigned char* bytes, std::size_t size, SampledSound& out) {
    out = SampledSound{};
    if (!bytes || size < 4)
        return kSoundMalformed;
    std::size_t at = 0;
    const UInt16 format = GetUInt16BE(bytes);
    if (format == 1) {
        const std::size_t modifiers = GetUInt16BE(bytes + 2);
        // Each modifier takes 6 bytes after the format and the modifier count, so one modifier
        // puts the command count at 10.
        at = 4 + modifiers * 6;
    } else if (format == 2) {
        at = 4;
    } else {
        return kSoundMalformed;
    }
    if (at > size || size - at < 2)
        return kSoundMalformed;
    const std::size_t commands = GetUInt16BE(bytes + at);
    at += 2;
    // One check for the whole list, 8 bytes a command, keeps the loop's reads inside the resource.
    // Dividing what is left avoids multiplying a count taken from the data.
    if (commands > (size - at) / 8)
        return kSoundMalformed;
    for (std::size_t i = 0; i < commands; ++i, at += 8) {
        const UInt16 command = GetUInt16BE(bytes + at);
        const UInt16 kind = command & UInt16(~kDataOffsetFlag);
        // The first match settles the result, even when its header is refused; later commands are
        // not tried.
        if ((kind == kSoundCmd || kind == kBufferCmd) && (command & kDataOffsetFlag))
            return ReadHeader(bytes, size, GetUInt32BE(bytes + at + 4), out);
    }
    return kSoundUnsupported;
}

OSErr DecodeSampledSound(const SampledSound& sound, SoundSamples& out) {
    out = SoundSamples{};
    out.rate = int(std::lround(sound.rate));
    out.channels = sound.channels;
    const auto* p = reinterpret_cast<const unsigned char*>(sound.data.data());
    const std::size_t n = sound.data.size();
    switch (sound.encoding) {
    case SoundEncoding::Offset8:
        // Offset samples have their silence at 128: 128 becomes 0, 0 becomes -32768 and 255
        // becomes 32512.
        for (std::size_t i = 0; i < n; ++i)
            out.samples.push_back(std::int16_t((int(p[i]) - 128) * 256));
        return noErr;
    case SoundEncoding::Signed8:
        for (std::size_t i = 0; i < n; ++i)
            out.samples.push_back(std::int16_t(int(std::int8_t(p[i])) * 256));
        return noErr;
    case SoundEncoding::Signed16BE:
        // The i + 1 bound leaves out an odd last byte instead of reading past the data.
        for (std::size_t i = 0; i + 1 < n; i += 2)
            out.samples.push_back(std::int16_t(GetUInt16BE(p + i)));
        return noErr;
    case SoundEncoding::Signed16LE:
        for (std::size_t i = 0; i + 1 < n; i += 2)
            out.samples.push_back(std::int16_t(p[i] | (p[i + 1] << 8)));
        return noErr;
    case SoundEncoding::IMA4:
        // The frames here are packets, as ReadHeader counted them with kIMA4PacketBytes for each
        // channel.
        out.samples = DecodeIMA4(p, sound.frames, sound.channels);
        return noErr;
    case SoundEncoding::MACE3:
    case SoundEncoding::MACE6:
        return DecodeMACE(sound.data, sound.encoding == SoundEncoding::MACE3 ? 3 : 6,
                          sound.channels, out.rate, out.samples)
                   ? noErr
                   : kSoundUnsupported;
    }
    return kSoundUnsupported;
}

OSErr DecodeSoundResource(const std::string& resource, SoundSamples& out) {
    SampledSound sound;
    const OSErr err = ReadSoundResource(reinterpret_cast<const unsigned char*>(resource.data()),
                                        resource.size(), sound);
    if (err != noErr) {
        // The caller's old samples are cleared on this path too, so a failure never leaves an
        // earlier sound in out.
        out = SoundSamples{};
        return err;
    }
    return DecodeSampledSound(sound, out);
}

std::string MakeSoundResource(const SoundSamples& sound) {
    // The rate goes into the upper 16 bits of a 32-bit field, so 0xFFFF is the most it can hold.
    if (sound.channels < 1 || sound.channels > kSoundMostChannels || sound.rate < 1 ||
        sound.rate > 0xFFFF)
        return {};
    // The parts before the header: format 2, modifier count 2, modifier 6, command count 2 and
    // command 8 bytes, 20 together.
    constexpr std::size_t kHeaderAt = 20;
    const std::size_t frames = sound.Frames();
    // The zero fill matters: fields not written below stay 0, among them the header's first word,
    // which ReadHeader requires to be 0 for samples that follow the header.
    std::string out(kHeaderAt + kLongHeaderSize + frames * std::size_t(sound.channels) * 2, '\0');
    PutUInt16BE(&out[0], 1);
    PutUInt16BE(&out[2], 1);
    PutUInt16BE(&out[4], kSampledSynth);
    PutUInt32BE(&out[6], sound.channels == 2 ? kInitStereo : kInitMono);
    PutUInt16BE(&out[10], 1);
    PutUInt16BE(&out[12], kDataOffsetFlag | kBufferCmd);
    PutUInt32BE(&out[16], UInt32(kHeaderAt));
    char* h = &out[kHeaderAt];
    PutUInt32BE(h + 4, UInt32(sound.channels));
    PutUInt32BE(h + 8, UInt32(sound.rate) << 16);
    h[20] = char(kExtendedHeader);
    h[21] = char(kMiddleC);
    PutUInt32BE(h + 22, UInt32(frames));
    PutExtended80(out, kHeaderAt + 26, UInt32(sound.rate));
    PutUInt16BE(h + 48, 16);
    char* data = h + kLongHeaderSize;
    // Counting by frames leaves out an incomplete last frame: 5 samples in 2 channels write 2
    // frames, or 4 samples, which is what the buffer was sized for.
    for (std::size_t i = 0; i < frames * std::size_t(sound.channels); ++i)
        PutUInt16BE(data + 2 * i, UInt16(sound.samples[i]));
    return out;
}

} // namespace toolbox
