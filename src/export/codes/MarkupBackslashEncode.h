#pragma once
// ^backslashencode(text)^: the text with a backslash before each quote and
// backslash, for a quoted string of a script.

#include "export/codes/MarkupEncode.h"

class MarkupBackslashEncode : public MarkupEncode {
public:
    using MarkupEncode::MarkupEncode;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
};
