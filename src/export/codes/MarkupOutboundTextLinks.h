#pragma once
// ^outboundtextlinks^: the text links starting at the current note, each to its destination.

#include "export/codes/MarkupLinkList.h"

class MarkupOutboundTextLinks : public MarkupLinkList {
public:
    using MarkupLinkList::MarkupLinkList;
    LinkBundle GetLinks(const Node* node) const override;
};
