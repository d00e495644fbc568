#pragma once
// ^opmlencode(text)^: the text as an OPML attribute value, its line ends as
// "&#10;" so that paragraphs stay on one line.

#include "export/codes/MarkupEncode.h"

class MarkupOPMLEncode : public MarkupEncode {
public:
    using MarkupEncode::MarkupEncode;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
