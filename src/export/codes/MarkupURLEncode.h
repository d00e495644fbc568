#pragma once
// ^urlencode(text)^: the text with every byte a URL cannot hold as "%" and two
// lower-case hexadecimal digits.

#include "export/codes/MarkupEncode.h"

class MarkupURLEncode : public MarkupEncode {
public:
    using MarkupEncode::MarkupEncode;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
