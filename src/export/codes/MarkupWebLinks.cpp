/*
 * Supplies the inherited link list with the web links leaving a note, narrowed by OfType, and
 * gives each its own address. Without a link manager the list is empty.
 */
#include "export/codes/MarkupWebLinks.h"

#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"

LinkBundle MarkupWebLinks::GetLinks(const Node* node) const {
    const LinkManager* links = LinksOf(node);
    if (links == nullptr)
        return {};
    return OfType(links->ListWebLinksFrom(node, false));
}

std::string MarkupWebLinks::URL(const Link* link, const Node*, const ExportTemplate*) {
    return link != nullptr ? link->URL() : std::string();
}
