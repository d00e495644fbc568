#pragma once
// ^setroot(path)^: writes nothing; for the rest of the page every URL is the path followed by
// the target's path inside the export folder, and ^root^ writes the path. The path is taken
// as written, quotes and carets kept.

#include "export/MarkupExportElement.h"

class MarkupSetRoot : public MarkupExportElement {
public:
    MarkupSetRoot(const std::string& name, const std::string& arguments);
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;

private:
    std::string mRootPath;
};
