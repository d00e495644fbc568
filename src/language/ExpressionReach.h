#pragma once
// Hears what the expressions parsed while one lives reach beyond the note they run on: a
// function that does (FunctionReachesBeyond), another note's attribute named by a designator
// or a path, a back-quoted command line or an export template. Whoever runs an expression that
// came from outside, as a mail's directive, refuses it when anything was heard. They nest;
// the innermost hears.

#include <string>
#include <vector>

class ExpressionReach {
public:
    ExpressionReach();
    ~ExpressionReach();
    ExpressionReach(const ExpressionReach&) = delete;
    ExpressionReach& operator=(const ExpressionReach&) = delete;

    // What was heard, in the order parsed, as the expression writes it.
    const std::vector<std::string>& Heard() const { return mHeard; }

    // The parser tells what it met; nothing happens while no one listens.
    static void Hear(const std::string& what);
    // Whether an attribute reference's designator or path names a note other than the one
    // the expression runs on: anything but none, "this" and ".".
    static bool NamesAnotherNote(const std::string& designator);

private:
    std::vector<std::string> mHeard;
    ExpressionReach* mOuter;
    static inline ExpressionReach* sInnermost = nullptr;
};
