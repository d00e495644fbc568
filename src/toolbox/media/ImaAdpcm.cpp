/*
 * Turns each four-bit code into a signed difference added to a running predictor, while the same
 * code moves the index that picks the next step size. Both values carry over per channel, so
 * packets are decoded in order.
 */
#include "toolbox/media/ImaAdpcm.h"

#include <algorithm>
#include <cstdlib>

namespace toolbox {

namespace {

// Small codes (0 to 3) lower the step index by one and larger ones raise it by 2 to 8; the sign
// bit changes nothing, so the halves are equal.
constexpr int kIndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

constexpr int kStepTable[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,   253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,   876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749,  3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493,  10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

} // namespace

std::vector<std::int16_t> DecodeIMA4(const unsigned char* bytes, std::size_t packets,
                                     int channels) {
    std::vector<std::int16_t> out(packets * kIMA4PacketFrames * std::size_t(channels));
    // Each channel's predictor runs on from packet to packet while the header agrees with
    // it: the header keeps only its upper 9 bits.
    struct State {
        int predictor = 0;
        // Matches no header index, so the first packet loads its state from the header.
        int index = -1;
    };
    std::vector<State> states(static_cast<std::size_t>(channels));
    for (std::size_t packet = 0; packet < packets; ++packet) {
        for (int channel = 0; channel < channels; ++channel) {
            const unsigned char* p =
                bytes + (packet * std::size_t(channels) + std::size_t(channel)) * kIMA4PacketBytes;
            const int header = (p[0] << 8) | p[1];
            State& state = states[std::size_t(channel)];
            const int headerPredictor = std::int16_t(header & 0xFF80);
            // Seven bits can hold up to 127, but the step table ends at 88.
            const int headerIndex = std::min(header & 0x7F, 88);
            // A running 1000 against a header of 896 differs by 104, so 1000 is kept with its low
            // bits.
            if (state.index != headerIndex || std::abs(headerPredictor - state.predictor) > 0x7F) {
                state.predictor = headerPredictor;
                state.index = headerIndex;
            }
            int predictor = state.predictor;
            int index = state.index;
            const std::size_t first = packet * kIMA4PacketFrames;
            for (std::size_t i = 0; i < kIMA4PacketFrames; ++i) {
                const int code = (p[2 + i / 2] >> ((i & 1) * 4)) & 0x0F;
                const int step = kStepTable[index];
                // Step 7 with code 7 gives 0 + 1 + 3 + 7 = 11. Each shift drops its own fraction,
                // so one multiplication (7 * 15 / 8 = 13) would not match.
                int diff = step >> 3;
                if (code & 1)
                    diff += step >> 2;
                if (code & 2)
                    diff += step >> 1;
                if (code & 4)
                    diff += step;
                predictor += (code & 8) ? -diff : diff;
                // Keeps the cast to 16 bits below from wrapping.
                predictor = std::clamp(predictor, -32768, 32767);
                index = std::clamp(index + kIndexTable[code], 0, 88);
                out[(first + i) * std::size_t(channels) + std::size_t(channel)] =
                    std::int16_t(predictor);
            }
            state.predictor = predictor;
            state.index = index;
        }
    }
    return out;
}

} // namespace toolbox
