#pragma once
// The framework's exception: a numeric result code or a four-character code.

#include "toolbox/framework/MacTypes.h"

#include <exception>
#include <string>
#include <utility>

class LException : public std::exception {
public:
    explicit LException(ExceptionCode code);
    // With a message for the user in place of the code's description.
    LException(ExceptionCode code, std::string message) : mCode(code), mText(std::move(message)) {}

    ExceptionCode GetErrorCode() const { return mCode; }
    const char* what() const noexcept override { return mText.c_str(); }

private:
    ExceptionCode mCode;
    std::string mText;
};

[[noreturn]] void Throw_(ExceptionCode code);
[[noreturn]] void Throw_(ExceptionCode code, const std::string& message);

inline void ThrowIf_(bool failed) {
    if (failed)
        Throw_(err_AssertFailed);
}

inline void ThrowIfNot_(bool ok) { ThrowIf_(!ok); }

template <typename P> inline P ThrowIfNil_(P pointer) {
    if (pointer == nullptr)
        Throw_(err_NilPointer);
    return pointer;
}

inline void ThrowIfOSErr_(OSErr err) {
    if (err != noErr)
        Throw_(err);
}

inline void ThrowIfOSStatus_(OSStatus status) {
    if (status != noErr)
        Throw_(status);
}

// The code as a text: four printable characters in quotes, else the number.
std::string DescribeErrorCode(ExceptionCode code);
