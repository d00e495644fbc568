#include "platform/Typeaheader.h"

#include "toolbox/sys/Clock.h"

namespace {
constexpr short kEnter = 3;
constexpr short kBackspace = 8;
constexpr short kReturn = 13;
constexpr short kEscape = 27;
constexpr short kSpace = 32;
} // namespace

Typeaheader::Typeaheader(Tellable* target) : mTarget(target), mLastKey(TickCount()) {}

void Typeaheader::Clear() {
    mLastKey = TickCount();
    mTyped.clear();
    mPending = false;
    if (mTarget != nullptr)
        mTarget->ShowTypeahead();
}

void Typeaheader::Update() {
    if (mTyped.empty())
        return;
    if (TickCount() - mLastKey > mTimeout)
        Clear();
    else if (mPending && mTarget != nullptr)
        mTarget->DoTypeahead();
}

bool Typeaheader::Typeahead(short key) {
    return Typeahead(key, key == 0 ? std::string() : std::string(1, char(key)));
}

bool Typeaheader::Typeahead(short key, const std::string& text) {
    mLastKey = TickCount();
    switch (key) {
    case kBackspace:
        if (mTarget != nullptr)
            mTarget->HandleBackspace();
        return false;
    case kEscape:
        Clear();
        return true;
    case kSpace:
    case kEnter:
    case kReturn:
        return false;
    default:
        if (text.empty())
            return false;
        mTyped += text;
        if (mTarget != nullptr)
            mTarget->ShowTypeahead();
        mPending = true;
        return true;
    }
}
