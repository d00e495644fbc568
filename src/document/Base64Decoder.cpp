/*
 * Collects six bits from each Base64 character and emits a byte whenever eight are held. The state
 * lasts from call to call, so one decoder serves one text.
 */
#include "document/Base64Decoder.h"

const char* const Base64Decoder::Table =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const std::array<int, 256>& Base64Decoder::DecodeTable() {
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t;
        t.fill(-2);
        for (int i = 0; i < 64; ++i) {
            const auto c = static_cast<unsigned char>(Table[i]);
            t[c] = i;
            t[c + 128] = i;
        }
        t['='] = -1;
        t['=' + 128] = -1;
        return t;
    }();
    return table;
}

Base64Decoder::Base64Decoder() { DecodeTable(); }

void Base64Decoder::operator()(char c) {
    mValue = DecodeTable()[static_cast<unsigned char>(c) & 0x7F];
    if (mValue < 0)
        return;
    mAccumulator = (mAccumulator << mBitsPerCharacter) | unsigned(mValue);
    mBits = static_cast<unsigned short>(mBits + mBitsPerCharacter);
    // For "TW", T is 19 and W is 22: the accumulator holds 19 * 64 + 22 = 1238 in 12 bits.
    // Shifting right by 4 gives 77, "M", and the low 4 bits wait for the next character.
    while (mBits >= 8) {
        mBits = static_cast<unsigned short>(mBits - 8);
        mBytes.push_back(static_cast<char>((mAccumulator >> mBits) & 0xFF));
    }
    // Only the bits still held matter.
    mAccumulator &= (1u << mBits) - 1;
}
