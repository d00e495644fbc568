#pragma once
// ^basiclinks^, ^outboundlinks^: the plain links starting at the current note, web links left out,
// each to its destination.

#include "export/codes/MarkupLinkList.h"

class MarkupBasicLinks : public MarkupLinkList {
public:
    using MarkupLinkList::MarkupLinkList;
    LinkBundle GetLinks(const Node* node) const override;
};
