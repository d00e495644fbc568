#pragma once
// ^url^, ^url(designator)^: the URL of the designated note's page as seen from the page being
// written. ^parenturl^, ^childurl^ and the other fixed forms are this code with their
// designator in place of any argument.

#include "export/codes/MarkupPath.h"

class MarkupURL : public MarkupPath {
public:
    using MarkupPath::MarkupPath;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
