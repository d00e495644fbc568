#pragma once
// The base of the codes that write a list of links to notes: a list prefix, then for each
// note an item prefix, a link element and an item suffix, then a list suffix. The four texts
// are the first four arguments, quotes removed; one left out or written as the word default
// is the current note's "HTMLListStart", "HTMLListItemStart", "HTMLListItemEnd" or
// "HTMLListEnd".

#include "export/codes/MarkupWithArgumentList.h"

class Link;

class MarkupList : public MarkupWithArgumentList {
public:
    MarkupList(const std::string& name, const std::string& arguments);

    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override = 0;
    virtual std::string Prefix(const Node* node);
    virtual std::string ItemPrefix(const Node* node);
    virtual std::string ItemSuffix(const Node* node);
    virtual std::string Suffix(const Node* node);
    // The opening tag of a link element for the link, with its class, title and target.
    virtual std::string ExportLink(Link* link, const std::string& url) const;

    static constexpr const char* kDefault = "default";

protected:
    // A whole link element to the note, its name as the text.
    std::string Anchor(const std::string& url, const Node* target, const Node* node,
                       const ExportTemplate* tmpl) const;
    // The opening tag of a link element to the URL.
    static std::string OpeningTag(const std::string& url);

private:
    static std::string OrDefault(const std::string& text, const Node* node, const char* attribute);

    std::string mPrefix;
    std::string mItemPrefix;
    std::string mItemSuffix;
    std::string mSuffix;
};
