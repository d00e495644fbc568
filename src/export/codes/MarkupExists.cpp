/*
 * Reads the argument as a link word first, then as a note designator, and last as a boolean
 * attribute.
 */
#include "export/codes/MarkupExists.h"

#include "hypertext/Hypertext.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"

bool MarkupExists::Eval(const Node* node, const ExportTemplate* tmpl) {
    if (mItems.size() == 0)
        return false;
    // Compared in lower case, so "ChildLinks" works as well. A link word returns its answer at
    // once, and a note or attribute of the same name is not tried.
    const std::string word = lowercase(mItems.at(0));
    const LinkManager* links =
        node && node->GetHypertext() ? node->GetHypertext()->Links() : nullptr;
    if (word == "childlinks")
        return node != nullptr && node->HasChildren();
    if (word == "basiclinks")
        return links != nullptr && !links->ListBasicLinksFrom(node, false).empty();
    if (word == "inboundlinks")
        return links != nullptr && !links->ListBasicLinksTo(node, false).empty();
    if (GetNode(node, tmpl, true) != nullptr)
        return true;
    // The attribute name is the whole argument text, not its first item.
    return node != nullptr && node->HasAttribute(mArguments) && node->GetBoolean(mArguments);
}

std::string MarkupExists::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    // Without a note the text is empty, whatever Eval would find for the designator.
    return node != nullptr && Eval(node, tmpl) ? "true" : "";
}
