#pragma once
// ^inboundbasiclinks^: the plain links ending at the current note, one for each source note, each
// to its source.

#include "export/codes/MarkupLinkList.h"

class MarkupInboundBasicLinks : public MarkupLinkList {
public:
    using MarkupLinkList::MarkupLinkList;
    LinkBundle GetLinks(const Node* node) const override;
    Node* Target(const Link* link) const override;
};
