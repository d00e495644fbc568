#pragma once
// The language's truth: the empty text, "false", "0" and "never" are false, every other text
// true (exactly as written: case and blanks count).

#include <string>

class LogicalResult {
public:
    explicit LogicalResult(bool value) : mValue(value) {}
    explicit LogicalResult(const std::string& text);
    virtual ~LogicalResult() = default;

    virtual bool IsTrue() const { return mValue; }
    virtual bool IsFalse() const { return !mValue; }
    // The language writes true as "true" and false as the empty text.
    virtual std::string ToString() const;

    static const std::string kTrue;
    static const std::string kFalse;

private:
    bool mValue;
};
