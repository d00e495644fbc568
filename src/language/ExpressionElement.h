#pragma once
// The lexical elements of the expression language: what a token names, and how it reads the
// rest of its input from the parser to build its node.

#include "foundation/ArgList.h"

#include <memory>
#include <string>

class AAValue;
class AgentActionExpressionParser;

class ExpressionElement {
public:
    ExpressionElement() = default;
    ExpressionElement(const ExpressionElement&) = default;
    virtual ~ExpressionElement();

    // The element a token names; owned by the caller.
    static std::unique_ptr<ExpressionElement> Create(const std::string& token);

    virtual std::unique_ptr<ExpressionElement> Clone() const = 0;
    virtual bool CanBeParsed() const { return false; }
    virtual bool IsBinaryOperator() const { return false; }
    virtual AAValue* Parse(AgentActionExpressionParser& parser);
    // The infix form: the node with its right operand, the left supplied by the parser.
    virtual AAValue* Parse2(AgentActionExpressionParser& parser, AAValue* root);
};

// An element holding the text of its token.
class TextElement : public ExpressionElement {
public:
    explicit TextElement(const std::string& text) : mText(text) {}
    bool CanBeParsed() const override { return true; }

protected:
    std::string mText;
};

// Any other word: a pattern test when "(" follows, else a number, boolean or string.
class MysteryElement : public TextElement {
public:
    using TextElement::TextElement;
    std::unique_ptr<ExpressionElement> Clone() const override;
    AAValue* Parse(AgentActionExpressionParser& parser) override;
};

class AttributeElement : public TextElement {
public:
    using TextElement::TextElement;
    std::unique_ptr<ExpressionElement> Clone() const override;
    AAValue* Parse(AgentActionExpressionParser& parser) override;
};

class MatchElement : public TextElement {
public:
    using TextElement::TextElement;
    std::unique_ptr<ExpressionElement> Clone() const override;
    AAValue* Parse(AgentActionExpressionParser& parser) override;
};

class StringElement : public TextElement {
public:
    StringElement(const std::string& text, char quote) : TextElement(text), mQuote(quote) {}
    std::unique_ptr<ExpressionElement> Clone() const override;
    AAValue* Parse(AgentActionExpressionParser& parser) override;

private:
    char mQuote;
};

class ParentheticalElement : public TextElement {
public:
    using TextElement::TextElement;
    std::unique_ptr<ExpressionElement> Clone() const override;
    AAValue* Parse(AgentActionExpressionParser& parser) override;
};

// "^": an export snippet taking the whole rest of the input.
class ExportTemplateElement : public ExpressionElement {
public:
    std::unique_ptr<ExpressionElement> Clone() const override;
    bool CanBeParsed() const override { return true; }
    AAValue* Parse(AgentActionExpressionParser& parser) override;
};

// A back-quote: a shell command taking the whole rest of the input.
class ShellElement : public ExpressionElement {
public:
    std::unique_ptr<ExpressionElement> Clone() const override;
    bool CanBeParsed() const override { return true; }
    AAValue* Parse(AgentActionExpressionParser& parser) override;
};

// The base of the named functions, with the ways they read their arguments.
class UnaryFunction : public ExpressionElement {
public:
    bool CanBeParsed() const override { return true; }
    // Splits a following parenthesised group on "," into the argument list.
    virtual void GetArguments(AgentActionExpressionParser& parser);
    // The first argument parsed; "0" parsed when there is none.
    virtual AAValue* SingleArgument(AgentActionExpressionParser& parser);
    // The first argument as literal text; the empty expression when there is none.
    virtual AAValue* PathArgument(AgentActionExpressionParser& parser);
    // The whole parenthesised text parsed as one expression, commas chaining the items.
    virtual AAValue* Arguments(AgentActionExpressionParser& parser);

protected:
    ArgList mArguments;
};

// Prefix "-" (negation) and infix "-" (subtraction).
class NegateFunction : public UnaryFunction {
public:
    std::unique_ptr<ExpressionElement> Clone() const override;
    bool IsBinaryOperator() const override { return true; }
    AAValue* Parse(AgentActionExpressionParser& parser) override;
    AAValue* Parse2(AgentActionExpressionParser& parser, AAValue* root) override;

protected:
    // The run of "-", "!" and "~" after the first, and the operand they apply to.
    static AAValue* ParsePrefixes(AgentActionExpressionParser& parser, bool firstIsNot);
};

// "!" or "~": logical not, never infix.
class NotFunction : public NegateFunction {
public:
    std::unique_ptr<ExpressionElement> Clone() const override;
    bool IsBinaryOperator() const override { return false; }
    AAValue* Parse(AgentActionExpressionParser& parser) override;
};

class BinaryFunction : public ExpressionElement {
public:
    bool IsBinaryOperator() const override { return true; }
};

// ",": the rest of the input becomes the next item of the chain.
class CommaFunction : public BinaryFunction {
public:
    std::unique_ptr<ExpressionElement> Clone() const override;
    AAValue* Parse2(AgentActionExpressionParser& parser, AAValue* root) override;
};

// An infix operator making a node of class Op.
template <class Op> class OperatorElement : public BinaryFunction {
public:
    std::unique_ptr<ExpressionElement> Clone() const override {
        return std::make_unique<OperatorElement>(*this);
    }
    AAValue* Parse2(AgentActionExpressionParser& parser, AAValue* root) override;
};

class AAPlus;
class AAMultiply;
class AADivide;
class AAOr;
class AAAnd;
class AAEqual;
class AANotEqual;
class AALess;
class AALessEqual;
class AAGreater;
class AAGreaterEqual;

using AdditionOperator = OperatorElement<AAPlus>;
using MultiplicationOperator = OperatorElement<AAMultiply>;
using DivisionOperator = OperatorElement<AADivide>;
using OrOperator = OperatorElement<AAOr>;
using AndOperator = OperatorElement<AAAnd>;
using EqualOperator = OperatorElement<AAEqual>;
using NotEqualOperator = OperatorElement<AANotEqual>;
using LessOperator = OperatorElement<AALess>;
using LessEqualOperator = OperatorElement<AALessEqual>;
using GreaterOperator = OperatorElement<AAGreater>;
using GreaterEqualOperator = OperatorElement<AAGreaterEqual>;
