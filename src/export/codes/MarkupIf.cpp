/*
 * Parses the condition once, on construction, then evaluates it for each note and joins the output
 * of the chosen clause list in order.
 */
#include "export/codes/MarkupIf.h"

MarkupIf::MarkupIf(const std::string& name, const std::string& arguments)
    : MarkupExportElement(name, arguments) {
    ParseArgument();
}

bool MarkupIf::Eval(const Node* node, const ExportTemplate* tmpl) {
    return ExportElement::Eval(node, tmpl);
}

std::string MarkupIf::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    std::string value;
    for (const auto& clause : Eval(node, tmpl) ? mTrue : mFalse)
        value += clause->ExportValue(node, tmpl);
    return value;
}

// Takes ownership: the clause must come from new and must not be deleted by the caller. A null
// clause is ignored.
void MarkupIf::AddTrueClause(ExportElement* clause) {
    if (clause != nullptr)
        mTrue.emplace_back(clause);
}

void MarkupIf::AddFalseClause(ExportElement* clause) {
    if (clause != nullptr)
        mFalse.emplace_back(clause);
}
