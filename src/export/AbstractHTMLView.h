#pragma once
// A window that previews an export: it hears every piece of text a page writes, with the
// element that produced it, and the start of each note's rendering. Both do nothing here.

#include <string>

class ExportElement;
class Node;

class AbstractHTMLView {
public:
    virtual ~AbstractHTMLView() = default;
    virtual void Add(const ExportElement* /*element*/, const std::string& /*text*/) {}
    virtual void Exporting(const Node* /*note*/) {}
};
