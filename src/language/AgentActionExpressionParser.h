#pragma once
// Turns the text of a query, condition, assigned value or display expression into a tree of
// nodes. Never throws: problems are recorded and show as invalid nodes in the tree.

#include "foundation/Parser.h"

class AAValue;
class ExpressionToken;

class AgentActionExpressionParser : public Parser {
public:
    // Parses nested deeper than this give up with an invalid node; each prefix operator counts
    // as a level.
    static constexpr int kDeepestNesting = 100;

    // Counts levels of nesting for as long as it lives.
    class StNesting {
    public:
        explicit StNesting(int levels = 1);
        StNesting(const StNesting&) = delete;
        StNesting& operator=(const StNesting&) = delete;
        ~StNesting();
        bool TooDeep() const;

    private:
        int mLevels;
    };

    AgentActionExpressionParser(std::istream& stream, bool caseSensitive);

    // Always a tree, owned by the caller.
    static AAValue* Parse(const std::string& text, bool caseSensitive);

    virtual std::string Token();
    virtual AAValue* Parse();
    virtual AAValue* Create(const std::string& token);
    virtual AAValue* Create(const ExpressionToken& token);
    virtual AAValue* Compose(AAValue* node);
    virtual void CaseSensitive(bool on) { mCaseSensitive = on; }
    virtual bool CaseSensitive() const { return mCaseSensitive; }
    // The inside of a parenthesised group that follows, after white space; else empty.
    virtual std::string GetArguments();
    virtual bool AtStartOfExpression() const { return mRoot == nullptr; }
    // Ends the current item of an argument list: the rest of the input is the next item.
    void StartNextItem() { mNextItem = true; }

    void SkipSpace();

private:
    std::string Word();
    // One item of an argument list: an operand and the operators that follow it.
    AAValue* ParseItem();

    AAValue* mRoot = nullptr;
    bool mCaseSensitive;
    bool mNextItem = false;
};
