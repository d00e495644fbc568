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

    // One level of nested evaluation, counted while it lives.
    class Nesting {
    public:
        Nesting();
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting();
        bool TooDeep() const;
    };

    virtual ~Action();

    // A no-op action for an empty text; the caller owns it.
    static std::unique_ptr<Action> Create(Hypertext* h, const std::string& text);
    static std::string Evaluate(Node* note, const std::string& expression);
    static std::string Evaluate(Node* note, const std::string& expression, bool caseSensitive);

    virtual void Apply(Node* note, std::vector<std::string>& groups);
    virtual bool IsValid() const { return true; }
};

class NoAction : public Action {
public:
    explicit NoAction(Hypertext*) {}
    bool IsValid() const override { return false; }
};

class AgentAction : public Action {
public:
    AgentAction(Hypertext* h, const std::string& text);
    ~AgentAction() override;

    void Apply(Node* note, std::vector<std::string>& groups) override;
    bool IsValid() const override;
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

// A list of expressions, each evaluated for a note as a number.
class ActionArgList : public ArgList {
public:
    ActionArgList(const std::string& text, char separator);
    // 0 for an index outside the list.
    double GetFor(const Node* note, int index) const;
};
