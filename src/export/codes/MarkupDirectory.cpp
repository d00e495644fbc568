/*
 * Cuts the path after its last slash: "a/b/page.html" gives "a/b/".
 */
#include "export/codes/MarkupDirectory.h"

#include "export/ExportTemplate.h"

std::string MarkupDirectory::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr)
        return {};
    const std::string path = tmpl->PathName(GetNode(node, tmpl, false));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
