/*
 * Writes a list of links from whatever bundle the subclass returns from GetLinks. ExportValue
 * makes each link the template's current one before evaluating that item's texts, and puts the
 * earlier link back when it leaves. Target and URL are virtual, so a subclass can list another end
 * of the link without changing the loop.
 */
#include "export/codes/MarkupLinkList.h"

#include "export/ExportTemplate.h"
#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"

MarkupLinkList::MarkupLinkList(const std::string& name, const std::string& arguments)
    : MarkupList(name, arguments), mLinkType(TrimQuotes(mItems.at(4))) {}

const LinkManager* MarkupLinkList::LinksOf(const Node* node) {
    const Hypertext* document = node != nullptr ? node->GetHypertext() : nullptr;
    return document != nullptr ? document->Links() : nullptr;
}

LinkBundle MarkupLinkList::OfType(const LinkBundle& links) const {
    return links.OmitPrototypes().OnPath(mLinkType);
}

// Links without a target count here, although ExportValue writes no item for them.
bool MarkupLinkList::Eval(const Node* node, const ExportTemplate*) {
    return node != nullptr && !GetLinks(node).empty();
}

Node* MarkupLinkList::Target(const Link* link) const {
    return link != nullptr ? link->DestNode() : nullptr;
}

std::string MarkupLinkList::URL(const Link* link, const Node* node, const ExportTemplate* tmpl) {
    const Node* target = Target(link);
    return target != nullptr && tmpl != nullptr ? tmpl->URLFor(target, node) : std::string();
}

std::string MarkupLinkList::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    if (node == nullptr || tmpl == nullptr)
        return {};
    const LinkBundle links = GetLinks(node);
    if (links.empty())
        return {};
    // The link being listed is given back on every path, also when an item text throws.
    struct StForLink {
        const ExportTemplate* tmpl;
        // Read before the loop changes it, so a list written inside another list's item hands the
        // outer link back.
        const Link* before;
        ~StForLink() { tmpl->ForLink(before); }
    } forLink{tmpl, tmpl->ForLink()};
    // Evaluated before the loop, while the outer link is still the current one.
    std::string list = EvaluateArgument(Prefix(node), node, tmpl);
    // The item texts are fetched once but evaluated again for each link, since their result may
    // depend on the current link.
    const std::string itemPrefix = ItemPrefix(node);
    const std::string itemSuffix = ItemSuffix(node);
    for (Link* link : links) {
        const Node* target = Target(link);
        if (target == nullptr)
            continue;
        // Must come before the item's texts are evaluated, or they would still see the link before
        // this one.
        tmpl->ForLink(link);
        list += EvaluateArgument(itemPrefix, node, tmpl);
        list += ExportLink(link, URL(link, node, tmpl));
        // Closes the element that ExportLink opened.
        list += TextFilter(target->Name(), node, tmpl) + "</a>";
        list += EvaluateArgument(itemSuffix, node, tmpl);
    }
    // The suffix is evaluated while the last listed link is still current; the destructor of
    // forLink runs only after the result is built.
    return list + EvaluateArgument(Suffix(node), node, tmpl);
}
