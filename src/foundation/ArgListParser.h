#pragma once
// Cuts a separated list into items, keeping quoted text and parenthesised groups whole.
// The action list's tokenizer keeps braced blocks whole too.

#include "foundation/Parser.h"

class ArgListParser : public Parser {
public:
    ArgListParser(std::istream& stream, char separator);

    // The next item, trimmed.
    virtual std::string Token();
    virtual std::string GetTheQuote(char quote);
    virtual std::string GetParentheticalExpression();
    virtual std::string GetBraceExpression();
    // Whether a backslash before c stands for c alone.
    virtual bool IsEscapable(char c);

protected:
    char mSeparator;
};

class ActionListParser : public ArgListParser {
public:
    ActionListParser(std::istream& stream, char separator);

    std::string GetBraceExpression() override;
    bool IsEscapable(char c) override;
};
