/*
 * Parses each argument into an element of its own at construction, and exports the result of Eval
 * as a word with a space on either side.
 */
#include "export/codes/MarkupWithArgumentList.h"

#include "export/ExportElementParser.h"

#include <sstream>

MarkupWithArgumentList::MarkupWithArgumentList(const std::string& name,
                                               const std::string& arguments)
    : MarkupExportElement(name, arguments) {
    // Must outlive the loop, so that it is in force while each argument is parsed.
    ExportElementParser::StNested nested;
    for (int i = 0; i < mItems.size(); ++i) {
        std::istringstream item(mItems.at(i));
        Add(ExportElement::FromStream(item).release());
    }
}

std::string MarkupWithArgumentList::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    return Eval(node, tmpl) ? " true " : " false ";
}
