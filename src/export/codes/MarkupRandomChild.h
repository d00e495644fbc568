#pragma once
// ^randomchildof(name)^, ^randomchildof(name, template)^: one child, drawn at random, of the
// first visible note bearing the name exactly (the note itself when it has no children),
// rendered as ^include^ renders its note.

#include "export/codes/MarkupInclude.h"

class MarkupRandomChild : public MarkupInclude {
public:
    using MarkupInclude::MarkupInclude;
    Node* ChosenNode(const Node* node, const ExportTemplate* tmpl) const override;
};
