#pragma once
// ^if(condition)^ ... ^else^ ... ^endif^: the true or the false clause, by the condition's
// first element.

#include "export/MarkupExportElement.h"

#include <memory>
#include <vector>

class MarkupIf : public MarkupExportElement {
public:
    MarkupIf(const std::string& name, const std::string& arguments);

    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    void AddTrueClause(ExportElement* clause) override;
    void AddFalseClause(ExportElement* clause) override;

private:
    std::vector<std::unique_ptr<ExportElement>> mTrue;
    std::vector<std::unique_ptr<ExportElement>> mFalse;
};
