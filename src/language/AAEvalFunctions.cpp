#include "language/AAEvalFunctions.h"

#include "foundation/ArgList.h"
#include "foundation/Parser.h"
#include "foundation/STime.h"
#include "foundation/SetList.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Macro.h"
#include "language/Action.h"
#include "language/AgentActionExpressionParser.h"
#include "language/FunctionArguments.h"
#include "language/LogicalResult.h"
#include "language/Lynx.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/PColor.h"

#include <iomanip>
#include <sstream>

using functionarguments::At;
using functionarguments::Text;

AAExport::AAExport(const std::string& designator, AAValue* expression)
    : mDesignator(designator), mExpression(expression) {}

void AAExport::TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) {
    AAValue::TakeOperands(into);
    into.push_back(std::move(mExpression));
}

// Until a template can render the note, nothing is stored: an empty result must not wipe
// the attribute it is assigned to.
std::string AAExport::Do(Node* target, Node*, const std::string& attribute,
                         std::vector<std::string>& groups) {
    return Get(target, attribute, groups);
}

std::string AAExport::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!note || !mExpression)
        return kFalse;
    mTemplateName = mExpression->Get(note, std::string(), groups);
    return kFalse;
}

AAEval::AAEval(const std::string& designator, AAValue* expression)
    : AAUnaryOperator(expression), mDesignator(designator) {}

std::string AAEval::Get(Node* note, const std::string& attribute,
                        std::vector<std::string>& groups) {
    if (!mValue)
        return kFalse;
    Node* subject = mDesignator.empty() ? note : HTPath(mDesignator, false).Get(note);
    if (!subject)
        return kFalse;
    const StEvaluation evaluation;
    if (evaluation.TooDeep())
        return kFalse;
    const std::string text = mValue->Get(subject, attribute, groups);
    std::unique_ptr<AAValue> tree(AgentActionExpressionParser::Parse(text, false));
    if (!tree)
        return kFalse;
    return tree->Get(subject, attribute, groups);
}

std::string AAFormat::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!functionarguments::Given(mValue.get()))
        return kFalse;
    int kind = mValue->AttributeType(note);
    if (kind == -1 || kind == 0)
        kind = WhatKind(note, Text(mValue.get(), note, groups));
    switch (kind) {
    case 1:
        return FormatColor(note, groups);
    case 2:
    case 6:
        return FormatNumber(note, groups);
    case 5:
        return FormatDate(note, groups);
    case 8:
        return FormatSet(note, groups);
    default:
        return kFalse;
    }
}

int AAFormat::WhatKind(Node* note, const std::string& text) {
    if (const int own = AttributeType(note); own != -1)
        return own;
    if (text.find(';') != std::string::npos)
        return 8;
    RGBColor rgb{};
    if (PColor::FromString(text, rgb))
        return 1;
    bool exponent = false, point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'e') {
            if (exponent)
                return 5;
            exponent = true;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            return 5;
        } else if (c == '-' && i > 0 && text[i - 1] != 'e') {
            return -1;
        } else if (c == '.') {
            if (point)
                return -1;
            point = true;
        }
    }
    return 2;
}

std::string AAFormat::FormatSet(Node* note, std::vector<std::string>& groups) {
    AAValue* separator = At(mValue.get(), 1);
    if (!separator)
        return kFalse;
    const SetList set(Text(mValue.get(), note, groups), ';');
    AAValue* itemPrefix = At(mValue.get(), 2);
    AAValue* itemSuffix = At(mValue.get(), 3);
    AAValue* suffix = At(mValue.get(), 4);
    if (!suffix)
        return set.ToString(Text(separator, note, groups));
    const auto escaped = [&](AAValue* v) {
        return Parser::EscapeCharacters(Text(v, note, groups));
    };
    const std::string before = escaped(itemPrefix), after = escaped(itemSuffix);
    std::string out = escaped(separator);
    for (const std::string& member : set.GetList()) {
        out += before;
        out += member;
        out += after;
        if (out.size() > kLongestResult)
            return std::string();
    }
    out += escaped(suffix);
    return out.size() > kLongestResult ? std::string() : out;
}

std::string AAFormat::FormatNumber(Node* note, std::vector<std::string>& groups) {
    const double number = ReadDouble(Text(mValue.get(), note, groups));
    AAValue* decimalsArgument = At(mValue.get(), 1);
    AAValue* widthArgument = At(mValue.get(), 2);
    const long decimals =
        std::max(0L, decimalsArgument ? decimalsArgument->GetNum(note, std::string(), groups) : 0L);
    const long width = widthArgument ? widthArgument->GetNum(note, std::string(), groups) : 0L;
    // Either would make the text longer than the longest result: nothing is built.
    if (std::size_t(decimals) > kLongestResult || width > long(kLongestResult))
        return std::string();
    std::ostringstream out;
    out << std::fixed << std::setprecision(int(decimals));
    if (width > 0)
        out << std::setw(int(width));
    out << number;
    std::string text = out.str();
    return text.size() > kLongestResult ? std::string() : text;
}

std::string AAFormat::FormatDate(Node* note, std::vector<std::string>& groups) {
    AAValue* format = At(mValue.get(), 1);
    if (!format)
        return kFalse;
    const STime date = mValue->GetDate(note, std::string(), groups);
    return date.AsExportString(Text(format, note, groups));
}

std::string AAFormat::FormatColor(Node* note, std::vector<std::string>& groups) {
    if (!note)
        return kFalse;
    return note->TranslateColor(Text(mValue.get(), note, groups)).AsString();
}

bool AASimilar::Test(const Node* note, const Node* target, int count) const {
    return mRanking.Has(note, target, count);
}

std::string AAMacro::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!functionarguments::Given(mValue.get()))
        return kFalse;
    ArgList arguments;
    for (AAValue* argument = mValue.get(); argument; argument = argument->GetNextValue())
        arguments.Add(Text(argument, note, groups), ';');
    const std::string name = Text(mValue.get(), note, groups);
    const Hypertext* document = note ? note->GetHypertext() : nullptr;
    const std::string text = document ? document->GetMacro(name) : std::string();
    return Macro(text).Do(arguments);
}

AAIfExpression::AAIfExpression(const std::string& condition, const std::string& then,
                               const std::string& otherwise)
    : mCondition(condition), mThen(then), mElse(otherwise),
      mConditionValue(AgentActionExpressionParser::Parse(condition, false)),
      mThenValue(AgentActionExpressionParser::Parse(then, false)),
      mElseValue(AgentActionExpressionParser::Parse(otherwise, false)) {}

void AAIfExpression::TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) {
    AAValue::TakeOperands(into);
    into.push_back(std::move(mConditionValue));
    into.push_back(std::move(mThenValue));
    into.push_back(std::move(mElseValue));
}

std::string AAIfExpression::Do(Node* target, Node*, const std::string& attribute,
                               std::vector<std::string>& groups) {
    const std::string value = Get(target, attribute, groups);
    if (target && target->GetHypertext())
        target->Set(attribute, value);
    return value;
}

std::string AAIfExpression::Get(Node* note, const std::string& attribute,
                                std::vector<std::string>& groups) {
    std::string condition;
    if (mConditionValue && mConditionValue->IsValid())
        condition = mConditionValue->Get(note, std::string(), groups);
    AAValue* chosen = LogicalResult(condition).IsTrue() ? mThenValue.get() : mElseValue.get();
    return chosen ? chosen->Get(note, attribute, groups) : kFalse;
}
