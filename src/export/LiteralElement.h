#pragma once
// One run of a template's literal text, written as it stands. As the first element of a
// condition it is true as an attribute, a query or any text that is not blank.

#include "export/ExportElement.h"

class LiteralElement : public ExportElement {
public:
    explicit LiteralElement(std::string text) : mText(std::move(text)) {}

    int Type() const override { return kLiteral; }
    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    int Export(std::ostream& out, const Node* node, const ExportTemplate* tmpl,
               AbstractHTMLView* view) override;
    std::string ExportValue(const Node*, const ExportTemplate*) override { return mText; }

    const std::string& Text() const { return mText; }

private:
    std::string mText;
};
