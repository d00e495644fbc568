#pragma once
// Actions change notes: a list of statements separated by ";" (assignments, conditionals,
// expressions run for their side effects, stamps by name). Also the entry points that
// evaluate one expression for a note.

#include "foundation/ArgList.h"

#include <memory>
#include <string>
#include <vector>

class AAToken;
class AAValue;
class Hypertext;
class Node;

class Action {
public:
    static const std::string kTrue;
    static const std::string kFalse;
    // Evaluations nested deeper than this (an expression that evaluates itself) answer "".
    static constexpr int kDeepestEvaluation = 64;

    virtual ~Action();

    // A no-op action for an empty text; the caller owns it.
    static std::unique_ptr<Action> Create(Hypertext* h, const std::string& text);
    static std::string Evaluate(Node* note, const std::string& expression);
    static std::string Evaluate(Node* note, const std::string& expression, bool caseSensitive);

    virtual void Apply(Node* note, std::vector<std::string>& groups);
    virtual bool IsValid() const { return true; }
    // Whether applying it can change nothing at all, so that a caller may pass it by.
    virtual bool DoesNothing() const { return false; }
};

class NoAction : public Action {
public:
    explicit NoAction(Hypertext*) {}
    bool IsValid() const override { return false; }
    bool DoesNothing() const override { return true; }
};

class AgentAction : public Action {
public:
    AgentAction(Hypertext* h, const std::string& text);
    ~AgentAction() override;

    void Apply(Node* note, std::vector<std::string>& groups) override;
    bool IsValid() const override;
    bool DoesNothing() const override { return mStatements.empty(); }
    virtual void Parse();

    std::size_t size() const { return mStatements.size(); }
    const AAToken* Statement(std::size_t i) const { return mStatements[i].get(); }

private:
    std::string mText;
    Hypertext* mHypertext;
    std::vector<std::unique_ptr<AAToken>> mStatements;
    // Cleared when the action is destroyed while one of its statements runs.
    std::shared_ptr<bool> mAlive;
};

// Thrown by a statement whose own action was destroyed while it ran.
class ActionDeletedException {};

// Thrown where a document may not run a command line: the evaluation that met it is
// abandoned, and nothing computed from it is kept.
class CommandRefusedException {};

// Marks an evaluation or action under way for its scope. They nest; a refused command line
// passes through the inner ones to the outermost, which answers as though it never ran.
class StEvaluation {
public:
    StEvaluation();
    ~StEvaluation();
    StEvaluation(const StEvaluation&) = delete;
    StEvaluation& operator=(const StEvaluation&) = delete;

    bool TooDeep() const;
    bool Outermost() const;
    // Whether some evaluation is under way to abandon.
    static bool Active();
};

// A list of expressions, each evaluated for a note as a number.
class ActionArgList : public ArgList {
public:
    ActionArgList(const std::string& text, char separator);
    // 0 for an index outside the list.
    double GetFor(const Node* note, int index) const;
};
