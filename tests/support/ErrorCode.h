#pragma once
// The framework exception's code that a call raises; 0 when it raises none.

#include "toolbox/framework/LException.h"

#include <functional>

inline ExceptionCode ErrorCodeOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const LException& e) {
        return e.GetErrorCode();
    }
    return 0;
}
