#include "export/codes/MarkupCreator.h"

#include "model/Node.h"

bool MarkupCreator::Eval(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = GetNode(node, tmpl, false);
    return designated != nullptr && !designated->Creator().empty();
}

std::string MarkupCreator::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = GetNode(node, tmpl, false);
    if (designated == nullptr)
        return {};
    // The name comes from whoever made the note, perhaps in a shared document.
    return TextFilter(designated->Creator(), node, tmpl);
}
