/*
 * Turns a token's text into the element that knows how to read on, and lets that element build its
 * evaluation node. Parse builds an operand, Parse2 an infix operator whose left side is still
 * null. Both pull further tokens from the parser they are given, so the order of the reads is the
 * order of the text. What reaches beyond the note is reported to ExpressionReach on the way.
 */
#include "language/ExpressionElement.h"

#include "language/AAAttributeValue.h"
#include "language/AABinaryOperator.h"
#include "language/AAStringValue.h"
#include "language/AAUnaryOperator.h"
#include "language/AgentActionExpressionParser.h"
#include "language/ExpressionReach.h"
#include "language/ExpressionToken.h"
#include "language/Functions.h"

#include <map>
#include <vector>

namespace {

// The text between a token's first character and its closing one, when that is present.
std::string Inside(const std::string& token, char close) {
    // The token must hold at least its opening character, as substr throws on empty text. "(a,b)"
    // gives a,b and so does the unclosed "(a,b".
    std::string text = token.substr(1);
    if (!text.empty() && text.back() == close)
        text.pop_back();
    return text;
}

using Factory = std::unique_ptr<ExpressionElement> (*)();

template <class E> std::unique_ptr<ExpressionElement> Make() { return std::make_unique<E>(); }

// Tokens match whole, so "<=" must arrive as one token. "-" has no row because Create answers it
// before looking here.
const std::map<std::string, Factory>& Operators() {
    static const std::map<std::string, Factory> table = {
        {",", Make<CommaFunction>},
        {"+", Make<AdditionOperator>},
        {"*", Make<MultiplicationOperator>},
        {"/", Make<DivisionOperator>},
        {"|", Make<OrOperator>},
        {"&", Make<AndOperator>},
        {"<", Make<LessOperator>},
        {"<=", Make<LessEqualOperator>},
        {">", Make<GreaterOperator>},
        {">=", Make<GreaterEqualOperator>},
        {"=", Make<EqualOperator>},
        {"==", Make<EqualOperator>},
        {"!=", Make<NotEqualOperator>},
    };
    return table;
}

} // namespace

ExpressionElement::~ExpressionElement() = default;

// The order of the tests decides: a bare word that is a function's name makes that function even
// without parentheses, while in quotes it is a string. Whatever no test claims becomes a
// MysteryElement, so the answer is never null.
std::unique_ptr<ExpressionElement> ExpressionElement::Create(const std::string& token) {
    if (token.empty())
        return std::make_unique<StringElement>(std::string(), 0);
    if (token == "!" || token == "~")
        return std::make_unique<NotFunction>();
    if (token == "-")
        return std::make_unique<NegateFunction>();
    if (auto function = CreateFunction(token))
        return function;
    if (auto op = Operators().find(token); op != Operators().end())
        return op->second();
    // A lone $ falls through to a plain word; $1 makes a MatchElement and $Name an
    // AttributeElement.
    if (token.size() > 1 && token[0] == '$') {
        if (token[1] >= '0' && token[1] <= '9')
            return std::make_unique<MatchElement>(token);
        return std::make_unique<AttributeElement>(token);
    }
    if (token[0] == '"')
        return std::make_unique<StringElement>(Inside(token, '"'), '"');
    if (token[0] == '(')
        return std::make_unique<ParentheticalElement>(Inside(token, ')'));
    // Told here and not in Parse, so the token counts as soon as it is made.
    if (token[0] == '^') {
        ExpressionReach::Hear(token);
        return std::make_unique<ExportTemplateElement>();
    }
    if (token[0] == '`') {
        ExpressionReach::Hear(token);
        return std::make_unique<ShellElement>();
    }
    return std::make_unique<MysteryElement>(token);
}

// Null stands for a form the element does not have; an infix operator such as "+" keeps this
// answer.
AAValue* ExpressionElement::Parse(AgentActionExpressionParser&) { return nullptr; }

AAValue* ExpressionElement::Parse2(AgentActionExpressionParser&, AAValue*) { return nullptr; }

// Words, references and literals

std::unique_ptr<ExpressionElement> MysteryElement::Clone() const {
    return std::make_unique<MysteryElement>(*this);
}

AAValue* MysteryElement::Parse(AgentActionExpressionParser& parser) {
    // The parenthesis is looked for first, so 12(3) is a pattern test and not a number.
    if (parser.NextCharIs('(')) {
        const std::string pattern = parser.GetArguments();
        return new AARegexValue(mText, pattern, parser.CaseSensitive());
    }
    const ExpressionToken token(mText);
    if (token.IsNumber())
        return new AANumber(mText);
    if (token.IsBoolean())
        return new AABoolean(mText);
    return new AAStringValue(mText, 0);
}

std::unique_ptr<ExpressionElement> AttributeElement::Clone() const {
    return std::make_unique<AttributeElement>(*this);
}

AAValue* AttributeElement::Parse(AgentActionExpressionParser& parser) {
    const std::string path = parser.GetArguments();
    // $Name(this) and $Name(.) stay on the note; $Name(x) is heard, written back in that form.
    if (ExpressionReach::NamesAnotherNote(path))
        ExpressionReach::Hear(mText + "(" + path + ")");
    return new AAAttributeValue(mText, path);
}

std::unique_ptr<ExpressionElement> MatchElement::Clone() const {
    return std::make_unique<MatchElement>(*this);
}

AAValue* MatchElement::Parse(AgentActionExpressionParser&) { return new AAMatchValue(mText); }

std::unique_ptr<ExpressionElement> StringElement::Clone() const {
    return std::make_unique<StringElement>(*this);
}

AAValue* StringElement::Parse(AgentActionExpressionParser&) {
    return new AAStringValue(mText, mQuote);
}

std::unique_ptr<ExpressionElement> ParentheticalElement::Clone() const {
    return std::make_unique<ParentheticalElement>(*this);
}

AAValue* ParentheticalElement::Parse(AgentActionExpressionParser& parser) {
    return new AAParenthetical(AgentActionExpressionParser::Parse(mText, parser.CaseSensitive()));
}

std::unique_ptr<ExpressionElement> ExportTemplateElement::Clone() const {
    return std::make_unique<ExportTemplateElement>(*this);
}

AAValue* ExportTemplateElement::Parse(AgentActionExpressionParser& parser) {
    // The element stores no text, so the caret its token took is put back before the rest.
    return new AATemplateValue("^" + parser.Rest());
}

std::unique_ptr<ExpressionElement> ShellElement::Clone() const {
    return std::make_unique<ShellElement>(*this);
}

AAValue* ShellElement::Parse(AgentActionExpressionParser& parser) {
    return new AAShellValue(parser.Create(parser.Rest()));
}

// Argument forms of the functions

void UnaryFunction::GetArguments(AgentActionExpressionParser& parser) {
    if (!parser.NextCharIs('('))
        return;
    const std::string group = parser.Token();
    mArguments.Set(Inside(group, ')'), ',');
}

AAValue* UnaryFunction::SingleArgument(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    // sqrt alone therefore reads as sqrt(0), and abs(3,4) uses just the 3.
    return AgentActionExpressionParser::Parse(mArguments.empty() ? "0" : mArguments.at(0), false);
}

AAValue* UnaryFunction::PathArgument(AgentActionExpressionParser& parser) {
    GetArguments(parser);
    if (mArguments.empty())
        return AgentActionExpressionParser::Parse(std::string(), false);
    // Left unparsed so that a slash or minus in a path is not taken for an operator.
    return new AAStringValue(mArguments.at(0), 0);
}

AAValue* UnaryFunction::Arguments(AgentActionExpressionParser& parser) {
    if (!parser.NextCharIs('('))
        return AgentActionExpressionParser::Parse(std::string(), false);
    const std::string group = parser.Token();
    // The parser's case rule carries into the group, whereas SingleArgument passes false whatever
    // the parser uses.
    return AgentActionExpressionParser::Parse(Inside(group, ')'), parser.CaseSensitive());
}

// Operators

std::unique_ptr<ExpressionElement> NegateFunction::Clone() const {
    return std::make_unique<NegateFunction>(*this);
}

AAValue* NegateFunction::Parse(AgentActionExpressionParser& parser) {
    return ParsePrefixes(parser, false);
}

AAValue* NegateFunction::ParsePrefixes(AgentActionExpressionParser& parser, bool firstIsNot) {
    // A run of prefix operators is read in one loop, each counting as a level of nesting, so
    // a long run ends in the invalid node rather than deep recursion.
    std::vector<bool> nots{firstIsNot};
    std::string token = parser.Token();
    while (token == "-" || token == "!" || token == "~") {
        nots.push_back(token != "-");
        token = parser.Token();
    }
    // Held until the return, so the operand is created while the whole run still counts towards
    // the depth.
    AgentActionExpressionParser::StNesting nesting(int(nots.size()));
    if (nesting.TooDeep())
        return new AAInvalid();
    AAValue* value = parser.Create(token);
    // For -!-5 the list holds false, true, false. The 5 is wrapped from the last entry to the
    // first, giving a negation of a not of a negation, since the operator nearest the operand
    // applies first.
    for (auto n = nots.rbegin(); n != nots.rend(); ++n)
        value = *n ? static_cast<AAValue*>(new AANot(value)) : new AANegate(value);
    return value;
}

AAValue* NegateFunction::Parse2(AgentActionExpressionParser& parser, AAValue*) {
    return new AAMinus(nullptr, parser.Create(parser.Token()));
}

// Needed although the base has one: the inherited copy would be a NegateFunction and lose the not.
std::unique_ptr<ExpressionElement> NotFunction::Clone() const {
    return std::make_unique<NotFunction>(*this);
}

AAValue* NotFunction::Parse(AgentActionExpressionParser& parser) {
    return ParsePrefixes(parser, true);
}

std::unique_ptr<ExpressionElement> CommaFunction::Clone() const {
    return std::make_unique<CommaFunction>(*this);
}

AAValue* CommaFunction::Parse2(AgentActionExpressionParser& parser, AAValue* root) {
    // The finished item is handed back unchanged, where the other infix forms ignore root and
    // return a new node.
    parser.StartNextItem();
    return root;
}

template <class Op>
AAValue* OperatorElement<Op>::Parse2(AgentActionExpressionParser& parser, AAValue*) {
    return new Op(nullptr, parser.Create(parser.Token()));
}

// The template's body lives in this file, where the node classes are complete; its header merely
// declares them. A new operator needs its line here as well as its alias and its row in Operators,
// or it does not link.
template class OperatorElement<AAPlus>;
template class OperatorElement<AAMultiply>;
template class OperatorElement<AADivide>;
template class OperatorElement<AAOr>;
template class OperatorElement<AAAnd>;
template class OperatorElement<AAEqual>;
template class OperatorElement<AANotEqual>;
template class OperatorElement<AALess>;
template class OperatorElement<AALessEqual>;
template class OperatorElement<AAGreater>;
template class OperatorElement<AAGreaterEqual>;
