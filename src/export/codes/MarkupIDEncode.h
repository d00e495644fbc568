#pragma once
// ^idencode(text)^: the text made into an identifier of letters, digits and "_".

#include "export/codes/MarkupEncode.h"

class MarkupIDEncode : public MarkupEncode {
public:
    using MarkupEncode::MarkupEncode;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
