#pragma once
// ^include(designator)^, ^include(designator, template)^: another note rendered through its
// own template, or the one named.

#include "export/MarkupExportElement.h"

class MarkupInclude : public MarkupExportElement {
public:
    MarkupInclude(const std::string& name, const std::string& arguments);

    int Type() const override { return kInclusion; }
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    virtual Node* ChosenNode(const Node* node, const ExportTemplate* tmpl) const;

protected:
    // The designator as written: the whole argument text, or its first item.
    const std::string& Designator() const { return mDesignator; }

private:
    std::string CircularText(const ExportTemplate* tmpl) const;

    std::string mDesignator;
    std::string mTemplateName;
};
