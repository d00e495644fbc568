#pragma once
// ^outboundweblinks^: the web links starting at the current note, each to its own web address, the
// destination's name as its text.

#include "export/codes/MarkupLinkList.h"

class MarkupWebLinks : public MarkupLinkList {
public:
    using MarkupLinkList::MarkupLinkList;
    LinkBundle GetLinks(const Node* node) const override;
    std::string URL(const Link* link, const Node* node, const ExportTemplate* tmpl) override;
};
