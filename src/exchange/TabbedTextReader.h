#pragma once
// Reads tab-indented text, an outline with one entry per line, into nested child notes of a
// target note: a line's depth is its number of leading tabs. Lines end at carriage returns.

#include "toolbox/framework/MacTypes.h"

#include <string>

class Node;

class TabbedTextReader {
public:
    // The second note is not used.
    TabbedTextReader(Node* target, Node* other);

    // Whether the text reads as an outline, judged from its first 200 lines.
    bool CanRead(const std::string& text) const;
    bool CanRead(Handle text) const;
    // Makes the notes under the target and arranges every level on the map.
    void Parse(const std::string& text);
    void Parse(Handle text);
    // The line's depth; the title is the line after its leading tabs.
    int ParseLine(const char* line, std::string& title) const;
    static bool IsTab(char c) { return c == '\t'; }
    // Arranges the note's children, then those of each of its descendants.
    void Cleanup(Node* note);

    static constexpr int kLinesToJudge = 200;
    static constexpr std::size_t kLongestJudgedLine = 999;
    static constexpr std::size_t kLongestLine = 8999;

private:
    Node* mTarget; // not owned
};
