#include "export/codes/MarkupTitle.h"

#include "export/markup/HTMLMarkup.h"
#include "model/Node.h"

bool MarkupTitle::Eval(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = GetNode(node, tmpl, false);
    return designated != nullptr && !designated->Name().empty();
}

std::string MarkupTitle::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const Node* designated = GetNode(node, tmpl, false);
    std::string name = designated ? designated->Name() : std::string();
    if (EncodeEntities(node) && UsingEntities(tmpl))
        name = HTMLMarkup::EncodeAmpersands(name);
    return EntityFilter(name, node, tmpl);
}
