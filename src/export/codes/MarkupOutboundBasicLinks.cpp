/*
 * Supplies the inherited list with the note's outgoing basic links, narrowed to the type asked
 * for.
 */
#include "export/codes/MarkupOutboundBasicLinks.h"

#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"

LinkBundle MarkupOutboundBasicLinks::GetLinks(const Node* node) const {
    const LinkManager* links = LinksOf(node);
    // An empty bundle makes the inherited Eval false.
    if (links == nullptr)
        return {};
    return OfType(links->ListBasicLinksFrom(node, false));
}
