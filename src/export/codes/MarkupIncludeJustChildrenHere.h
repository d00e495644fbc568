#pragma once
// ^children^, ^children(template)^, ^children(template, limit)^: the exportable children of
// the current note, in sibling order, rendered as ^descendants^ renders its notes.

#include "export/codes/MarkupIncludeChildrenHere.h"

class MarkupIncludeJustChildrenHere : public MarkupIncludeChildrenHere {
public:
    using MarkupIncludeChildrenHere::MarkupIncludeChildrenHere;
    Node* Next(const Node* node) const override;
};
