#pragma once
// ^not(condition)^: the negated truth of the condition's first element.

#include "export/codes/MarkupPredicate.h"

class MarkupNot : public MarkupPredicate {
public:
    using MarkupPredicate::MarkupPredicate;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override {
        return !MarkupPredicate::Eval(node, tmpl);
    }
};
