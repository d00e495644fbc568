#pragma once
// A parsed action text: statements applied to a note.

#include <string>
#include <vector>

class Hypertext;
class Node;

class Action {
public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    virtual void Apply(Node* note, std::vector<std::string>& arguments) = 0;

    // A new action that the caller owns: one that does nothing for the empty text; none for
    // a text that does not parse.
    static Action* Create(Hypertext* hypertext, const std::string& text);

    static const std::string kTrue;
    static const std::string kFalse;
};

// The action of the empty text.
class NoAction : public Action {
public:
    void Apply(Node*, std::vector<std::string>&) override {}
};
