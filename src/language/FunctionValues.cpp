#include "language/FunctionValues.h"

#include "foundation/Parser.h"
#include "language/AgentActionExpressionParser.h"

AAEval::AAEval(const std::string& designator, AAValue* expression)
    : AAUnaryOperator(expression), mDesignator(designator) {}

AALinkTo::AALinkTo(AAValue* arguments) : mFirst(arguments) {}

std::string AALinkTo::Do(Node* target, Node* context, const std::string& attribute,
                         std::vector<std::string>& groups) {
    (void)target;
    return Get(context, attribute, groups);
}

AALinks::AALinks(const std::string& designator, const std::string& specification)
    : mDesignator(designator), mSpecification(specification) {}

std::string AALinks::Do(Node* target, Node* context, const std::string& attribute,
                        std::vector<std::string>& groups) {
    (void)target;
    return Get(context, attribute, groups);
}

AACollect::AACollect(const ArgList& arguments, AAValue* expression)
    : mArguments(arguments), mExpression(expression) {}

std::string AACollect::Do(Node* target, Node*, const std::string& attribute,
                          std::vector<std::string>& groups) {
    return Get(target, attribute, groups);
}

AASumIf::AASumIf(const ArgList& arguments, const std::string& condition, AAValue* expression)
    : AASum(arguments, expression), mCondition(condition) {}

AACollectIf::AACollectIf(const ArgList& arguments, const std::string& condition,
                         AAValue* expression)
    : AACollect(arguments, expression), mCondition(condition) {}

AAEvery::AAEvery(const ArgList& arguments, const std::string& condition)
    : AACollect(arguments, nullptr), mCondition(Parser::TrimQuotes(condition)) {}

AAExport::AAExport(const std::string& designator, AAValue* expression)
    : mDesignator(designator), mExpression(expression) {}

std::string AAExport::Do(Node* target, Node*, const std::string& attribute,
                         std::vector<std::string>& groups) {
    return Get(target, attribute, groups);
}

AAIfExpression::AAIfExpression(const std::string& condition, const std::string& then,
                               const std::string& otherwise)
    : mCondition(condition), mThen(then), mElse(otherwise),
      mConditionValue(AgentActionExpressionParser::Parse(condition, false)),
      mThenValue(AgentActionExpressionParser::Parse(then, false)),
      mElseValue(AgentActionExpressionParser::Parse(otherwise, false)) {}

std::string AAIfExpression::Do(Node* target, Node* context, const std::string& attribute,
                               std::vector<std::string>& groups) {
    (void)target;
    return Get(context, attribute, groups);
}
