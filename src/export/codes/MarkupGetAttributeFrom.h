#pragma once
// ^getfor(designator, attribute)^, ^getfor(designator, attribute, format)^: another note's
// value of an attribute; nothing when the designator names no note.

#include "export/codes/MarkupGetAttribute.h"
#include "export/codes/MarkupNodeRelative.h"

class MarkupGetAttributeFrom : public MarkupNodeRelative {
public:
    MarkupGetAttributeFrom(const std::string& name, const std::string& arguments);

    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    long AsNumber(const Node* node, const ExportTemplate* tmpl) const override;

private:
    Node* Designated(const Node* node, const ExportTemplate* tmpl) const;

    std::string mAttribute;
    std::string mFormat = MarkupGetAttribute::kDefaultDateFormat;
    std::string mDesignator;
};
