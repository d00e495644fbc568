/*
 * Yields the designated note's name passed through TextFilter; Eval holds when that note exists
 * and its name is not empty. A missing note exports as an empty name.
 */
#include "export/codes/MarkupTitle.h"

#include "model/Node.h"

bool MarkupTitle::Eval(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = GetNode(node, tmpl, false);
    return designated != nullptr && !designated->Name().empty();
}

std::string MarkupTitle::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = GetNode(node, tmpl, false);
    return TextFilter(designated ? designated->Name() : std::string(), node, tmpl);
}
