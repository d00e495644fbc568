#pragma once
// ^any(group, attribute)^, ^any(group, attribute, value)^: whether one note of the group
// passes the test of ^every^.

#include "export/codes/MarkupEvery.h"

class MarkupAny : public MarkupEvery {
public:
    using MarkupEvery::MarkupEvery;
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
};
