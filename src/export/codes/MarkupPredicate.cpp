/*
 * Parses the argument once, at construction, and writes the result of the virtual Eval as a word,
 * so a subclass can change the test alone.
 */
#include "export/codes/MarkupPredicate.h"

MarkupPredicate::MarkupPredicate(const std::string& name, const std::string& arguments)
    : MarkupExportElement(name, arguments) {
    ParseArgument();
}

std::string MarkupPredicate::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    return Eval(node, tmpl) ? " true " : " false ";
}
