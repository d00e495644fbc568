#pragma once
// The tree of a parsed export template: containers, literal text runs and caret codes. A
// plain element is a container, the root of a template or one clause of a condition.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class AbstractHTMLView;
class ExportTemplate;
class Node;

class ExportElement {
public:
    // What an element is, as a preview window hears it.
    enum Kind { kOther = 0, kText = 1, kChildren = 2, kInclusion = 3, kLiteral = 4 };

    ExportElement() = default;
    ExportElement(const ExportElement&) = delete;
    ExportElement& operator=(const ExportElement&) = delete;
    virtual ~ExportElement();

    virtual int Type() const { return kOther; }
    // The truth of the first child; true without children.
    virtual bool Eval(const Node* node, const ExportTemplate* tmpl);
    // Writes the children in order; stops at the first that answers non-zero.
    virtual int Export(std::ostream& out, const Node* node, const ExportTemplate* tmpl,
                       AbstractHTMLView* view);
    // The children's values, one after the other.
    virtual std::string ExportValue(const Node* node, const ExportTemplate* tmpl);
    // The first non-zero number of the children.
    virtual long AsNumber(const Node* node, const ExportTemplate* tmpl) const;
    virtual bool IsElse() const { return false; }
    virtual bool IsEndif() const { return false; }
    virtual bool HasElse() const;
    // Takes the element over; none is ignored.
    virtual void Add(ExportElement* element);
    virtual void AddTrueClause(ExportElement* clause);
    virtual void AddFalseClause(ExportElement* clause);

    const std::vector<std::unique_ptr<ExportElement>>& Children() const { return mChildren; }
    std::vector<std::unique_ptr<ExportElement>> TakeChildren() { return std::move(mChildren); }

    // The whole stream parsed as a template; none when the stream failed before its first
    // character.
    static std::unique_ptr<ExportElement> FromStream(std::istream& stream);

    // Argument evaluations in progress, one inside the other, across the program.
    static int EvaluationNesting;

protected:
    // Writes the element's value, telling the preview window, and answers 0.
    int WriteValue(std::ostream& out, const Node* node, const ExportTemplate* tmpl,
                   AbstractHTMLView* view);

    std::vector<std::unique_ptr<ExportElement>> mChildren;
};
