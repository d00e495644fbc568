#include "export/codes/MarkupDocumentTitle.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"

std::string MarkupDocumentTitle::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || node->GetHypertext() == nullptr)
        return {};
    // A file name is the document's, not markup of a page.
    return TextFilter(node->GetHypertext()->GetDocumentTitle(), node, tmpl);
}
