/*
 * Evaluates the whole argument text as one expression; Eval reads the exported value as a truth
 * value. With no argument the value is empty and the condition false.
 */
#include "export/codes/MarkupValue.h"

#include "language/Action.h"
#include "language/LogicalResult.h"

bool MarkupValue::Eval(const Node* node, const ExportTemplate* tmpl) {
    return !mArguments.empty() && LogicalResult(ExportValue(node, tmpl)).IsTrue();
}

std::string MarkupValue::ExportValue(const Node* node, const ExportTemplate*) {
    if (mArguments.empty())
        return {};
    return Action::Evaluate(const_cast<Node*>(node), mArguments);
}
