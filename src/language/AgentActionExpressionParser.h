#pragma once
// Parses expression text into a tree of expression nodes.

#include <string>

class AAValue;

class AgentActionExpressionParser {
public:
    // A tree that the caller owns; none on a syntax error.
    static AAValue* Parse(const std::string& text, bool caseSensitive);
};
