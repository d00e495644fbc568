#pragma once
// ^encode(text)^: the text, its codes evaluated first, made safe for an HTML or XML
// attribute value when the template uses entities. The base of the other encoders, which
// share its input: the whole argument, trimmed and unquoted, then evaluated.

#include "export/MarkupExportElement.h"

class MarkupEncode : public MarkupExportElement {
public:
    MarkupEncode(const std::string& name, const std::string& arguments);

    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    // Trimmed of white space, then of one pair of surrounding quotes.
    std::string TrimQuotes(const std::string& text) const override;
    // Leading blanks, tabs and line ends, and trailing white space, removed.
    virtual std::string Trim(const std::string& text) const;

protected:
    // The text to encode; empty without an argument.
    std::string Input(const Node* node, const ExportTemplate* tmpl) const;

    std::string mArgumentText;
};
