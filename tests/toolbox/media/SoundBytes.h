/*
 * Builds big-endian sound resources as plain strings, which a test can join, cut or patch at known
 * byte offsets. A header function lays out one sound header with its samples behind it, and
 * Format1 or Format2 puts the resource's prefix in front. Counts and sizes go in as given, so a
 * caller can promise more frames than the samples hold.
 */
#pragma once
// Sound resources written byte by byte for the tests.

#include <string>

namespace testsupport {

// Made from a list of chars, so zero bytes stay in the string: BE16(5) is 00 05.
inline std::string BE16(unsigned v) { return {char(v >> 8), char(v)}; }
inline std::string BE32(unsigned long v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// Format 1 with one sampled-sound modifier, or format 2; one buffer command whose offset
// points at the header that follows.
inline std::string Format1(const std::string& header) {
    // The prefix is 2 + 2 + 2 + 4 + 2 + 2 + 2 + 4 = 20 bytes long, the offset it ends with; a
    // field added here must change that number.
    return BE16(1) + BE16(1) + BE16(5) + BE32(0x80) + BE16(1) + BE16(0x8051) + BE16(0) +
           BE32(20) + header;
}
inline std::string Format2(const std::string& header) {
    // Without the modifier list the prefix is 14 bytes.
    return BE16(2) + BE16(0) + BE16(1) + BE16(0x8051) + BE16(0) + BE32(14) + header;
}

inline std::string StandardHeader(unsigned long rateFixed, const std::string& samples) {
    return BE32(0) + BE32(samples.size()) + BE32(rateFixed) + BE32(0) + BE32(0) +
           std::string("\x00\x3c", 2) + samples;
}

inline std::string ExtendedHeader(unsigned channels, unsigned rate, unsigned frames,
                                  unsigned sampleSize, const std::string& samples) {
    // The rate is widened before the shift into 16.16 fixed point. The samples start 64 bytes into
    // the header, the sample size at 48.
    return BE32(0) + BE32(channels) + BE32((unsigned long)rate << 16) + BE32(0) + BE32(0) +
           std::string("\xFF\x3c", 2) + BE32(frames) + std::string(10, '\0') + BE32(0) +
           BE32(0) + BE32(0) + BE16(sampleSize) + BE16(0) + BE32(0) + BE32(0) + BE32(0) +
           samples;
}

inline std::string CompressedHeader(unsigned channels, unsigned rate, unsigned frames,
                                    const char* format, int compressionID, unsigned sampleSize,
                                    const std::string& samples) {
    return BE32(0) + BE32(channels) + BE32((unsigned long)rate << 16) + BE32(0) + BE32(0) +
           std::string("\xFE\x3c", 2) + BE32(frames) + std::string(10, '\0') + BE32(0) +
           std::string(format, 4) + BE32(0) + BE32(0) + BE32(0) +
           BE16(unsigned(compressionID) & 0xFFFF) + BE16(0) + BE16(0) + BE16(sampleSize) +
           samples;
}

// Bytes that look like noise, the same every run.
inline std::string Noise(std::size_t n, unsigned seed) {
    std::string out(n, '\0');
    for (char& c : out) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 16);
    }
    return out;
}

} // namespace testsupport
