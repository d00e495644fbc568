#pragma once
// ^inboundlinks^: the plain links ending at the current note, each to its source.

#include "export/codes/MarkupLinkList.h"

class MarkupInboundLinks : public MarkupLinkList {
public:
    using MarkupLinkList::MarkupLinkList;
    LinkBundle GetLinks(const Node* node) const override;
    Node* Target(const Link* link) const override;
};
