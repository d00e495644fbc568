#pragma once
// A window that previews an export: it hears every element a page writes, with its text.

#include <string>

class ExportElement;

class AbstractHTMLView {
public:
    virtual ~AbstractHTMLView() = default;
    virtual void Add(const ExportElement* element, const std::string& text) = 0;
};
