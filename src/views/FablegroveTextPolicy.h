#pragma once
// The text policy that takes margins and paragraph spacing from the note's document
// preferences instead of from the note.

#include "views/TextPolicy.h"

class FablegroveTextPolicy : public TextPolicy {
public:
    using TextPolicy::TextPolicy;
    long LeftMargin(const Node* note) const override;
    long RightMargin(const Node* note) const override;
    long Spacing(const Node* note) const override;
};
