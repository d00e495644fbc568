#pragma once
// Decodes Base64 a character at a time: a function object applied to every character of a
// text in turn, the bytes then taken from it. Characters outside the alphabet are skipped,
// and one with its high bit set decodes as the same character without it.

#include <array>
#include <string>

class Base64Decoder {
public:
    static const char* const Table;

    Base64Decoder();
    virtual ~Base64Decoder() = default;
    Base64Decoder(const Base64Decoder&) = default;
    Base64Decoder& operator=(const Base64Decoder&) = default;

    void operator()(char c);
    const std::string& Bytes() const { return mBytes; }
    std::string& Bytes() { return mBytes; }

private:
    static const std::array<int, 256>& DecodeTable();

    int mValue = 0;
    unsigned mAccumulator = 0;
    unsigned short mBits = 0;
    unsigned short mBitsPerCharacter = 6;
    std::string mBytes;
};
