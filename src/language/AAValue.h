#pragma once
// A node of a parsed expression, evaluated for one note. Evaluation always yields a text.

#include <string>
#include <vector>

class Node;

class AAValue {
public:
    AAValue() = default;
    AAValue(const AAValue&) = delete;
    AAValue& operator=(const AAValue&) = delete;
    virtual ~AAValue() = default;

    // The node's value for the note; `attribute` names the attribute being computed and
    // `groups` collects the texts that pattern tests capture.
    virtual std::string Get(Node* note, const std::string& attribute,
                            std::vector<std::string>& groups);

    // The language's two results.
    static const std::string kTrue;
    static const std::string kFalse;
};
