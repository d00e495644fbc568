#pragma once
// A code that changes the letter case of its evaluated argument or cuts it to one word, by
// the string transform it owns. Its truth is whether it writes anything.

#include "export/MarkupExportElement.h"

#include <memory>

class Transformer;

class MarkupFilter : public MarkupExportElement {
public:
    MarkupFilter(const std::string& name, const std::string& arguments,
                 std::unique_ptr<Transformer> transform);
    ~MarkupFilter() override;

    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;
    // Takes the transform over, in place of the one it held.
    virtual void SetTransform(std::unique_ptr<Transformer> transform);
    // The first argument item as written, quotes kept, evaluated; empty without arguments.
    virtual std::string GetArgument(const Node* node, const ExportTemplate* tmpl) const;
    // The text unchanged without a transform.
    virtual std::string Transform(const std::string& text) const;

private:
    std::unique_ptr<Transformer> mTransform;
};
