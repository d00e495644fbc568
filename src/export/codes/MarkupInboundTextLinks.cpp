/*
 * Lists the text links to the note, filters them by type and only then keeps one for each source,
 * so a source with several fitting links appears once.
 */
#include "export/codes/MarkupInboundTextLinks.h"

#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"

LinkBundle MarkupInboundTextLinks::GetLinks(const Node* node) const {
    const LinkManager* links = LinksOf(node);
    if (links == nullptr)
        return {};
    return OfType(links->ListTextLinksTo(node, false)).WithUniqueSources();
}

Node* MarkupInboundTextLinks::Target(const Link* link) const {
    return link != nullptr ? link->SourceNode() : nullptr;
}
