/*
 * Pairs a token's text with the element chosen for it and passes the parsing calls on to that
 * element. Joining two tokens joins their texts and names the element afresh, so "<" and "="
 * together become less-or-equal.
 */
#include "language/ExpressionToken.h"

#include "foundation/CharacterClass.h"

#include <cstring>

ExpressionToken::ExpressionToken() : ExpressionToken(std::string()) {}

ExpressionToken::ExpressionToken(const std::string& text)
    : mText(text), mElement(ExpressionElement::Create(text)) {}

// Cloned, not created again: Create could tell ExpressionReach a second time.
ExpressionToken::ExpressionToken(const ExpressionToken& other)
    : mText(other.mText), mElement(other.mElement->Clone()) {}

ExpressionToken::~ExpressionToken() = default;

ExpressionToken& ExpressionToken::operator=(const ExpressionToken& other) {
    if (this != &other) {
        mText = other.mText;
        mElement = other.mElement->Clone();
    }
    return *this;
}

ExpressionToken ExpressionToken::operator+(const std::string& text) const {
    return ExpressionToken(mText + text);
}

ExpressionToken ExpressionToken::operator+(const ExpressionToken& other) const {
    return ExpressionToken(mText + other.mText);
}

AAValue* ExpressionToken::Parse(AgentActionExpressionParser* parser) const {
    return mElement->Parse(*parser);
}

AAValue* ExpressionToken::Parse2(AgentActionExpressionParser* parser, AAValue* root) const {
    return mElement->Parse2(*parser, root);
}

bool ExpressionToken::CanBeParsed() const { return mElement->CanBeParsed(); }
bool ExpressionToken::IsBinaryOperator() const { return mElement->IsBinaryOperator(); }

// Spaces are skipped wherever they stand, so "1 000" counts, as does "-.5"; "-", ".", "5-",
// "1.2.3" and "1e5" do not.
bool ExpressionToken::IsNumber() const {
    if (mText.empty())
        return false;
    bool first = true;
    bool dot = false;
    bool digit = false;
    for (char c : mText) {
        if (ascii::IsSpace(static_cast<unsigned char>(c)))
            continue;
        if (c == '-' && first) {
        } else if (c == '.' && !dot) {
            dot = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
        } else {
            return false;
        }
        first = false;
    }
    return digit;
}

// Judged by the first character, so "-5" is an operator here and a number above.
bool ExpressionToken::IsOperator() const {
    return !mText.empty() && std::strchr("+-*/|&~!`,<>=", mText[0]) != nullptr;
}
