#pragma once
// The base of the codes that list the links of the current note: after the four list texts,
// a fifth argument is a regular expression the link's type must contain ("*" or nothing for
// every type). Hidden links and prototype links are never listed. While an item is written,
// "source" and "destination" name the ends of its link.

#include "export/codes/MarkupList.h"
#include "model/LinkBundle.h"

class LinkManager;

class MarkupLinkList : public MarkupList {
public:
    MarkupLinkList(const std::string& name, const std::string& arguments);

    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    virtual LinkBundle GetLinks(const Node* node) const = 0;
    // The note an item is written for: the link's destination.
    virtual Node* Target(const Link* link) const;
    virtual std::string URL(const Link* link, const Node* node, const ExportTemplate* tmpl);

protected:
    // The note's document's links, none without one.
    static const LinkManager* LinksOf(const Node* node);
    // The links without prototype links, and of the type asked for.
    LinkBundle OfType(const LinkBundle& links) const;

private:
    std::string mLinkType;
};
