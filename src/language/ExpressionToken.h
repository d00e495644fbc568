/*
 * Behaves as a value: copies are deep, since each token owns its element, and assignment replaces
 * text and element together so that they match. Parsing goes through the element; the text answers
 * the plain questions.
 */
#pragma once
// One token of an expression and the element it names.

#include "language/ExpressionElement.h"

class ExpressionToken {
public:
    ExpressionToken();
    explicit ExpressionToken(const std::string& text);
    ExpressionToken(const ExpressionToken& other);
    virtual ~ExpressionToken();

    virtual ExpressionToken& operator=(const ExpressionToken& other);
    // Gives a new token; neither operand changes.
    virtual ExpressionToken operator+(const std::string& text) const;
    virtual ExpressionToken operator+(const ExpressionToken& other) const;
    virtual std::string AsString() const { return mText; }
    virtual bool empty() const { return mText.empty(); }
    virtual bool StartsWith(char c) const { return !mText.empty() && mText[0] == c; }
    virtual AAValue* Parse(AgentActionExpressionParser* parser) const;
    virtual AAValue* Parse2(AgentActionExpressionParser* parser, AAValue* root) const;
    virtual bool CanBeParsed() const;
    virtual bool IsBinaryOperator() const;
    virtual bool IsNumber() const;
    virtual bool IsBoolean() const { return mText == "true" || mText == "false"; }
    virtual bool IsOperator() const;

private:
    std::string mText;
    // Filled by Create or Clone, and so used without a null test.
    std::unique_ptr<ExpressionElement> mElement;
};
