/*
 * Describes a result code as text and throws it as the framework's exception.
 */
#include "toolbox/framework/LException.h"

std::string DescribeErrorCode(ExceptionCode code) {
    // Unsigned, so that the shifts bring in no sign bits: 0x61626364 reads 'abcd', while -50 has
    // bytes outside ASCII and stays a number.
    const auto u = UInt32(code);
    char chars[4] = {char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
    bool printable = true;
    for (char c : chars)
        printable = printable && c >= ' ' && c < 0x7F; // ASCII, under any locale
    if (printable && (u >> 24) != 0)
        return "'" + std::string(chars, 4) + "'";
    return std::to_string(code);
}

LException::LException(ExceptionCode code) : mCode(code), mText("framework exception ") {
    mText += DescribeErrorCode(code);
}

void Throw_(ExceptionCode code) { throw LException(code); }

void Throw_(ExceptionCode code, const std::string& message) { throw LException(code, message); }
