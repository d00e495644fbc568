#pragma once
// The tokenizers of the template language: a whole template or one caret code, the clauses
// of a condition, a code's name and a run of literal text. They never fail: what is not well
// formed becomes literal text or an empty element.

#include "foundation/Parser.h"

#include <memory>
#include <string>

class ExportElement;

class ExportElementParser : public Parser {
public:
    explicit ExportElementParser(std::istream& stream);

    // The whole stream as a root element; none when the stream failed before its start.
    virtual std::unique_ptr<ExportElement> Parse();
    // One code, the stream standing just after its caret.
    virtual std::unique_ptr<ExportElement> CreateExportElement();
    // A code's argument text, when a "(" follows.
    virtual std::string ParentheticalExpression();
    virtual ExportElement* Create(const std::string& name, const std::string& arguments);
    virtual ExportElement* AddLiteralElementTo(ExportElement* parent);
    // Reads one code (name, arguments and, for a condition, its clauses) into parent.
    virtual ExportElement* AddExportElementTo(ExportElement* parent);
    // What a caret starts: a doubled caret, a vanishing caret and blank, or a code.
    virtual ExportElement* ParseMarkupElement(ExportElement* parent);

    // A read found nothing: looking at the end of the text does not count.
    bool Failed() const { return mStream.fail(); }
    // The next character without reading it; EOF at the end.
    int Peek() const;

    // Codes nested deeper than this, inside conditions or arguments, read as literal text,
    // so that no input can exhaust the stack.
    static constexpr int kNestingLimit = 200;
    static int Nesting() { return sNesting; }

    // Counts one level of nesting for its scope.
    class StNested {
    public:
        StNested() { ++sNesting; }
        ~StNested() { --sNesting; }
        StNested(const StNested&) = delete;
        StNested& operator=(const StNested&) = delete;
    };

private:
    static int sNesting;
};

// The true and the false clause that follow a condition.
class IfParser : public ExportElementParser {
public:
    using ExportElementParser::ExportElementParser;

    std::unique_ptr<ExportElement> Parse() override;
    // Reads the clauses into the condition.
    virtual void Parse(ExportElement* condition);
};

// A code's name: letters, digits and "_", lower-cased; a caret ending it is consumed.
class ExportElementNameParser : public Parser {
public:
    using Parser::Parser;
    virtual std::string Token();
    virtual bool IsNameCharacter(char c) const;
};

// A run of literal text up to a single caret; a doubled caret stands for one.
class LiteralElementParser : public Parser {
public:
    using Parser::Parser;
    virtual std::unique_ptr<ExportElement> Parse();
    virtual std::string Token();
};
