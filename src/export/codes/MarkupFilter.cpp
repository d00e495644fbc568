/*
 * Evaluates the first argument item and passes it through the owned transform. Eval takes the same
 * path and looks at the resulting text, so a condition costs a full evaluation.
 */
#include "export/codes/MarkupFilter.h"

#include "foundation/Transformer.h"

MarkupFilter::MarkupFilter(const std::string& name, const std::string& arguments,
                           std::unique_ptr<Transformer> transform)
    : MarkupExportElement(name, arguments), mTransform(std::move(transform)) {}

// Defined here, where Transformer is a complete type: the unique_ptr must be able to delete it,
// and the header only declares the class.
MarkupFilter::~MarkupFilter() = default;

bool MarkupFilter::Eval(const Node* node, const ExportTemplate* tmpl) {
    return !ExportValue(node, tmpl).empty();
}

std::string MarkupFilter::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    return Transform(GetArgument(node, tmpl));
}

void MarkupFilter::SetTransform(std::unique_ptr<Transformer> transform) {
    if (transform != mTransform)
        mTransform = std::move(transform);
}

std::string MarkupFilter::GetArgument(const Node* node, const ExportTemplate* tmpl) const {
    if (mArguments.empty() || mItems.size() == 0)
        return {};
    return EvaluateArgument(mItems.at(0), node, tmpl);
}

std::string MarkupFilter::Transform(const std::string& text) const {
    return mTransform ? (*mTransform)(text) : text;
}
