#pragma once
// ^outboundbasiclinks^: the plain links starting at the current note, web links kept, each to its
// destination.

#include "export/codes/MarkupLinkList.h"

class MarkupOutboundBasicLinks : public MarkupLinkList {
public:
    using MarkupLinkList::MarkupLinkList;
    LinkBundle GetLinks(const Node* node) const override;
};
