/*
 * Gives the list codes their shared parts: the four surrounding texts, read once from the
 * arguments, and the helpers that write link elements. The text methods return their text
 * unevaluated, so a subclass passes it through EvaluateArgument for the note it is writing.
 */
#include "export/codes/MarkupList.h"

#include "export/markup/HTMLMarkup.h"
#include "model/Link.h"
#include "model/Node.h"

MarkupList::MarkupList(const std::string& name, const std::string& arguments)
    : MarkupWithArgumentList(name, arguments), mPrefix(kDefault), mItemPrefix(kDefault),
      mItemSuffix(kDefault), mSuffix(kDefault) {
    // The order of this table is the order of the arguments. With two arguments only the list
    // prefix and the item prefix are replaced, and the other two stay at the default word.
    std::string* texts[] = {&mPrefix, &mItemPrefix, &mItemSuffix, &mSuffix};
    for (int i = 0; i < 4 && i < mItems.size(); ++i)
        *texts[i] = TrimQuotes(mItems.at(i));
}

std::string MarkupList::OrDefault(const std::string& text, const Node* node,
                                  const char* attribute) {
    // Only an exact match falls back to the note's attribute, so an argument given as an empty
    // text stays empty and "Default" is written literally. Without a note the text comes back
    // unchanged.
    return node != nullptr && text == kDefault ? node->GetString(attribute) : text;
}

std::string MarkupList::Prefix(const Node* node) {
    return OrDefault(mPrefix, node, "HTMLListStart");
}

std::string MarkupList::ItemPrefix(const Node* node) {
    return OrDefault(mItemPrefix, node, "HTMLListItemStart");
}

std::string MarkupList::ItemSuffix(const Node* node) {
    return OrDefault(mItemSuffix, node, "HTMLListItemEnd");
}

std::string MarkupList::Suffix(const Node* node) { return OrDefault(mSuffix, node, "HTMLListEnd"); }

// The caller adds the link's text and the closing tag.
std::string MarkupList::OpeningTag(const std::string& url) {
    return "<a href=\"" + HTMLMarkup::AttributeValue(url) + "\">";
}

// A null link gives a tag with the address alone; otherwise only attributes with a value are
// added. Each value is escaped on its own, so a quote in a title cannot end the attribute early.
std::string MarkupList::ExportLink(Link* link, const std::string& url) const {
    std::string tag = "<a href=\"" + HTMLMarkup::AttributeValue(url) + "\"";
    if (link != nullptr) {
        if (const std::string cssClass = link->GetCSSClass(); !cssClass.empty())
            tag += " class=\"" + HTMLMarkup::AttributeValue(cssClass) + "\" ";
        if (const std::string title = link->Title(); !title.empty())
            tag += " title=\"" + HTMLMarkup::AttributeValue(title) + "\"";
        if (const std::string target = link->Target(); !target.empty())
            tag += " target=\"" + HTMLMarkup::AttributeValue(target) + "\"";
    }
    return tag + ">";
}

// The target must not be null. The name is filtered for the current note, not for the target.
std::string MarkupList::Anchor(const std::string& url, const Node* target, const Node* node,
                               const ExportTemplate* tmpl) const {
    return OpeningTag(url) + TextFilter(target->Name(), node, tmpl) + "</a>";
}
