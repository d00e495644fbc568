/*
 * Lists the basic links to the note, filters them by type and only then keeps one for each source,
 * so a link of another type cannot displace one that fits.
 */
#include "export/codes/MarkupInboundBasicLinks.h"

#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"

LinkBundle MarkupInboundBasicLinks::GetLinks(const Node* node) const {
    const LinkManager* links = LinksOf(node);
    if (links == nullptr)
        return {};
    return OfType(links->ListBasicLinksTo(node, false)).WithUniqueSources();
}

Node* MarkupInboundBasicLinks::Target(const Link* link) const {
    return link != nullptr ? link->SourceNode() : nullptr;
}
