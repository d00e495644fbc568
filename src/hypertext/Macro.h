#pragma once
// One macro text, expanded for one list of arguments: "$n" stands for argument n (entry 0 is
// the macro's own name), and a backslash escapes "$", quotes and itself.

#include <string>

class ArgList;

class Macro {
public:
    explicit Macro(const std::string& text) : mText(text) {}
    virtual ~Macro() = default;

    virtual std::string Do(const ArgList& arguments);
    virtual std::string TrimQuotes(const std::string& text) const;

private:
    std::string mText;
};
