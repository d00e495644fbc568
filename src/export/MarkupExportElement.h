#pragma once
// The base of every caret code: its name, its raw argument text and the argument items, and
// what the codes share: evaluating arguments, the notes designators name, entity filtering
// and the templates other notes are rendered with.

#include "export/ExportElement.h"
#include "foundation/ArgList.h"

#include <memory>
#include <string>

class ExportTemplate;
class SFile;

class MarkupExportElement : public ExportElement {
public:
    MarkupExportElement(const std::string& name, const std::string& arguments);

    int Export(std::ostream& out, const Node* node, const ExportTemplate* tmpl,
               AbstractHTMLView* view) override;
    // The code's own name, for a code that writes nothing else.
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;

    virtual bool AlreadyIncluded(const Node* node, const ExportTemplate* tmpl) const;
    // The note a designator names from the note: "current", "source" and "destination" with
    // a template, else a path; a path naming nothing gives none when strict, else the note.
    virtual Node* GetNodeNamed(const Node* node, const std::string& name,
                               const ExportTemplate* tmpl, bool strict) const;
    // The same, looked for first by name among the notes inside within.
    virtual Node* GetNodeNamed(const Node* node, const Node* within, const std::string& name,
                               const ExportTemplate* tmpl, bool strict) const;
    virtual const Node* GetCurrentNode(const ExportTemplate* tmpl) const;
    virtual Node* Next(const Node* node) const;
    virtual Node* Previous(const Node* node) const;
    virtual Node* NextSibling(const Node* node) const;
    virtual Node* PrevSibling(const Node* node) const;
    virtual bool EncodeEntities(const Node* node) const;
    virtual bool UsingEntities(const ExportTemplate* tmpl) const;
    // A name or another value that goes into the page as text: its markup characters are
    // always encoded (EntityFilter leaves them to "HTMLQuoteHTML"); a note without
    // "HTMLEntities", and a text export, take it as EntityFilter does.
    std::string TextFilter(const std::string& text, const Node* node,
                           const ExportTemplate* tmpl) const;
    virtual std::string EntityFilter(const std::string& text, const Node* node,
                                     const ExportTemplate* tmpl) const;
    virtual SFile ExportTemplateFor(const Node* node) const;
    virtual SFile ExportTemplateFor(const std::string& name, const Node* node, const Node* current,
                                    const ExportTemplate* tmpl) const;
    // A new template for rendering another note; the caller checks IsValid.
    virtual std::unique_ptr<ExportTemplate> LoadExportTemplate(const std::string& name,
                                                               const Node* node,
                                                               const Node* current,
                                                               const ExportTemplate* tmpl) const;
    virtual std::unique_ptr<ExportTemplate> LoadExportTemplate(const Node* node,
                                                               const ExportTemplate* tmpl) const;
    virtual Node* ExportTemplateInNote(const Node* node) const;
    // The template note that renders the note in place of a template file; none when a file
    // does.
    const Node* TemplateNoteFor(const Node* node, const ExportTemplate* tmpl) const;
    // The argument with the caret codes in it evaluated; unchanged past kArgumentNestingLimit
    // evaluations inside one another, empty when evaluating fails.
    virtual std::string EvaluateArgument(const std::string& arg, const Node* node,
                                         const ExportTemplate* tmpl) const;
    virtual void Including(const Node* node, const ExportTemplate* tmpl);
    virtual std::string TrimQuotes(const std::string& text) const;

    // The element a code name makes; an unknown name makes its literal form. The caller
    // owns it.
    static std::unique_ptr<ExportElement> Create(const std::string& name,
                                                 const std::string& arguments);
    // One code, the stream standing just after its caret.
    static std::unique_ptr<ExportElement> FromStream(std::istream& stream);
    static std::string lowercase(const std::string& text);

    const std::string& Name() const { return mName; }
    const std::string& Arguments() const { return mArguments; }
    const ArgList& Items() const { return mItems; }

    // Each argument inside another is one level of the template's own nesting: arguments are
    // evaluated as deep as codes are read (ExportElementParser::kNestingLimit).
    static constexpr int kArgumentNestingLimit = 200;

protected:
    // The raw argument text parsed into the children.
    void ParseArgument();

    std::string mName;
    std::string mArguments;
    ArgList mItems;
};
