#pragma once
// The functions that reach the rest of the system from an expression: a note rendered
// through an export template, text evaluated as an expression, values laid out by kind,
// similarity of word profiles, macro expansion, and the conditional expression.

#include "language/AACollectFunctions.h"
#include "language/SimilarRanking.h"

// "exportedString(designator, template)": the designated note rendered through a template
// note, a template file, or the template text itself, trimmed; assigned, it is stored.
class AAExport : public AAValue {
public:
    AAExport(const std::string& designator, AAValue* expression);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    AAValue* GetValue() const override { return mExpression.get(); }
    const std::string& Designator() const { return mDesignator; }

protected:
    void TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) override;

private:
    std::string mDesignator;
    std::string mTemplateName;
    std::unique_ptr<AAValue> mExpression;
};

// "eval([designator,] expression)": the expression's value parsed and evaluated again, for
// the designated note or the current one. Nesting is bounded, so text that evaluates itself
// ends with the false value.
class AAEval : public AAUnaryOperator {
public:
    AAEval(const std::string& designator, AAValue* expression);
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    const std::string& Designator() const { return mDesignator; }

private:
    std::string mDesignator;
};

// "format(value, ...)": a set, number, date or colour laid out by the value's kind. The value
// is evaluated once per call; each layout is given what it gave.
class AAFormat : public AAUnaryOperator {
public:
    // A result longer than this is given as the empty text rather than built.
    static constexpr std::size_t kLongestResult = 16 * 1024 * 1024;

    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    virtual std::string FormatSet(Node* note, const std::string& set,
                                  std::vector<std::string>& groups);
    virtual std::string FormatNumber(Node* note, const std::string& number,
                                     std::vector<std::string>& groups);
    virtual std::string FormatDate(Node* note, const STime& date, std::vector<std::string>& groups);
    virtual std::string FormatColor(Node* note, const std::string& colour);
    // The kind that a text reads as: 8 set, 1 colour, 5 date, 2 number, -1 none.
    virtual int WhatKind(Node* note, const std::string& text);
    // The number with that many decimals, right-aligned in at least width characters;
    // digits past a double's seventeen significant ones are zeros. Empty past the longest
    // result.
    static std::string LayOutNumber(double number, long decimals, long width);
};

// "similarTo(target [, count])": whether the note is among the count notes whose word
// profiles are most like the target's.
class AASimilar : public AAFirst {
public:
    using AAFirst::AAFirst;
    bool Test(const Node* note, const Node* target, int count) const override;

private:
    // Made once for the pass of the agent whose query holds this node.
    mutable SimilarRanking mRanking;
};

// "do(name [, arguments])": the document's macro of that name, expanded; the name is the first
// of the arguments, each evaluated once.
class AAMacro : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};

// "if (condition) {then} else {otherwise}" in an expression: the three texts, each parsed
// when the node is built.
class AAIfExpression : public AAValue {
public:
    AAIfExpression(const std::string& condition, const std::string& then,
                   const std::string& otherwise);
    // The chosen value, evaluated for the note whose attribute is assigned, is stored there.
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    AAValue* Condition() const { return mConditionValue.get(); }
    AAValue* Then() const { return mThenValue.get(); }
    AAValue* Else() const { return mElseValue.get(); }

protected:
    void TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) override;

private:
    std::string mCondition;
    std::string mThen;
    std::string mElse;
    std::unique_ptr<AAValue> mConditionValue;
    std::unique_ptr<AAValue> mThenValue;
    std::unique_ptr<AAValue> mElseValue;
};
