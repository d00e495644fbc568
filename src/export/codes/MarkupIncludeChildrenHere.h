#pragma once
// ^descendants^, ^descendants(template)^, ^descendants(template, limit)^: every exportable note
// inside the current note (the note it stands for, when it is an alias), in outline order,
// each rendered through the template named or its own, up to the limit of notes rendered.
// The walk is a loop over Next; the rendering of a note inside another counts towards the
// limit of renderings inside one another, past which the circular-include text is written.

#include "export/MarkupExportElement.h"

class MarkupIncludeChildrenHere : public MarkupExportElement {
public:
    MarkupIncludeChildrenHere(const std::string& name, const std::string& arguments);

    int Type() const override { return kChildren; }
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    Node* Next(const Node* node) const override;

    // No limit.
    static constexpr int kUnlimited = -1;

private:
    // The whole number the item begins with, sign included; no limit when it begins with no
    // number or the number does not fit in 32 bits.
    static int LimitFrom(const std::string& item);
    std::string CircularText(const Node* note, const ExportTemplate* tmpl) const;

    std::string mTemplateName;
    int mLimit = kUnlimited;
};
