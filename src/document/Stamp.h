#pragma once
// A stamp: a named action the user applies to notes in one step.

#include <string>

class HypertextView;
class Node;
class NodeVector;

class Stamp {
public:
    Stamp() = default;
    Stamp(const std::string& name, const std::string& action) : mName(name), mAction(action) {}
    Stamp(const Stamp&) = default;
    Stamp& operator=(const Stamp&) = default;
    virtual ~Stamp() = default;

    virtual std::string GetName() const { return mName; }
    virtual std::string GetAction() const { return mAction; }
    virtual std::string GetAttribute() const { return mAttribute; }
    // Nothing for no note.
    virtual void ApplyTo(Node* note);
    // The whole list inside one change batch; after each note the view, when given, handles
    // pending events so that a long stamping keeps its window responsive.
    virtual void ApplyTo(const NodeVector& notes, HypertextView* view);
    // Runs the action on the note and reports it changed, even when the action is empty.
    virtual void DoApply(Node* note);
    // Runs the action on the note.
    virtual void Run(Node* note);
    // The text without its white space, each backslash dropped and the character after it
    // kept.
    virtual std::string Unescape(const std::string& text);

private:
    std::string mName;
    std::string mAttribute;
    std::string mAction;
};
