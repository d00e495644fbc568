#pragma once
// ^similarto(designator, count, prefix, item prefix, item suffix, suffix)^, every argument
// optional: a list of links to the exportable notes whose wording is most like the
// designated note's, best first (one by default, as a bulleted list). True when a similar
// note exists, exportable or not.

#include "export/codes/MarkupNodeRelative.h"

class MarkupSimilar : public MarkupNodeRelative {
public:
    MarkupSimilar(const std::string& name, const std::string& arguments);

    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;

private:
    int mCount = 1;
    std::string mPrefix = "<ul>";
    std::string mItemPrefix = "<li>";
    std::string mItemSuffix = "</li>";
    std::string mSuffix = "</ul>";
};
