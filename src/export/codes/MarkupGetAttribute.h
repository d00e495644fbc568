#pragma once
// ^get(attribute)^, ^get(attribute, format)^: the note's value of an attribute in export
// form, made safe for HTML; true as the attribute's boolean value.

#include "export/MarkupExportElement.h"

class MarkupGetAttribute : public MarkupExportElement {
public:
    MarkupGetAttribute(const std::string& name, const std::string& arguments);

    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    long AsNumber(const Node* node, const ExportTemplate* tmpl) const override;

    static constexpr const char* kDefaultDateFormat = "d M y t";

private:
    std::string mAttribute;
    std::string mFormat = kDefaultDateFormat;
};
