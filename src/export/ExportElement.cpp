/*
 * Gives a plain template element its behaviour by passing requests on to its children, so
 * evaluating and writing a template are recursive walks of the tree. An element owns its children:
 * Add and the two clause methods take over the raw pointers they are given. FromStream builds the
 * tree, and WriteValue serves elements that write one computed value.
 */
#include "export/ExportElement.h"

#include "export/AbstractHTMLView.h"
#include "export/ExportElementParser.h"

#include <ostream>

int ExportElement::EvaluationNesting = 0;

ExportElement::~ExportElement() = default;

bool ExportElement::Eval(const Node* node, const ExportTemplate* tmpl) {
    return mChildren.empty() ? true : mChildren.front()->Eval(node, tmpl);
}

int ExportElement::Export(std::ostream& out, const Node* node, const ExportTemplate* tmpl,
                          AbstractHTMLView* view) {
    for (const auto& child : mChildren)
        if (const int result = child->Export(out, node, tmpl, view))
            return result;
    return 0;
}

std::string ExportElement::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    std::string value;
    for (const auto& child : mChildren)
        value += child->ExportValue(node, tmpl);
    return value;
}

long ExportElement::AsNumber(const Node* node, const ExportTemplate* tmpl) const {
    for (const auto& child : mChildren)
        if (const long number = child->AsNumber(node, tmpl))
            return number;
    return 0;
}

// Only the last child needs a look: reading a clause stops right after its else or endif, which
// stays in the clause as its last child.
bool ExportElement::HasElse() const { return !mChildren.empty() && mChildren.back()->IsElse(); }

void ExportElement::Add(ExportElement* element) {
    if (element != nullptr)
        mChildren.emplace_back(element);
}

// A plain element has no place for a clause, so it frees the one handed over; the caller must not
// use it afterwards.
void ExportElement::AddTrueClause(ExportElement* clause) { delete clause; }

void ExportElement::AddFalseClause(ExportElement* clause) { delete clause; }

std::unique_ptr<ExportElement> ExportElement::FromStream(std::istream& stream) {
    ExportElementParser parser(stream);
    return parser.Parse();
}

int ExportElement::WriteValue(std::ostream& out, const Node* node, const ExportTemplate* tmpl,
                              AbstractHTMLView* view) {
    const std::string value = ExportValue(node, tmpl);
    if (view != nullptr)
        view->Add(this, value);
    out << value;
    return 0;
}
