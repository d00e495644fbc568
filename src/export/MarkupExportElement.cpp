/*
 * Evaluates the caret codes in argument strings and resolves the notes and templates those strings
 * name. Note lookup, the entity filters and template lookup by name pass their text through
 * EvaluateArgument, which parses it with FromStream and asks the resulting element for its value,
 * so evaluation can nest; the counter EvaluationNesting bounds that depth. A null template is
 * accepted throughout and means no current note, no link and no exporter. When a template is
 * loaded, a note marked as a template comes before a template file.
 */
#include "export/MarkupExportElement.h"

#include "export/ExportElementParser.h"
#include "export/ExportTemplate.h"
#include "export/Exporter.h"
#include "export/markup/HTMLMarkup.h"
#include "foundation/Parser.h"
#include "foundation/SFile.h"
#include "hypertext/Hypertext.h"
#include "model/HTPath.h"
#include "model/Link.h"
#include "model/Node.h"

#include <sstream>

// The header holds its own copy of the number without including the parser's header; the build
// stops here when only one of the two is changed.
static_assert(MarkupExportElement::kArgumentNestingLimit == ExportElementParser::kNestingLimit);

// Keeps the raw text beside the items made from it with a comma as separator. No children exist
// yet: they appear only once ParseArgument is called.
MarkupExportElement::MarkupExportElement(const std::string& name, const std::string& arguments)
    : mName(name), mArguments(arguments), mItems(arguments, ',', true) {}

int MarkupExportElement::Export(std::ostream& out, const Node* node, const ExportTemplate* tmpl,
                                AbstractHTMLView* view) {
    return WriteValue(out, node, tmpl, view);
}

std::string MarkupExportElement::ExportValue(const Node*, const ExportTemplate*) { return mName; }

bool MarkupExportElement::AlreadyIncluded(const Node* node, const ExportTemplate* tmpl) const {
    return tmpl != nullptr && tmpl->AlreadyIncluded(node);
}

// Quotes come off before evaluation, so quotes that a code yields stay in the designator. A null
// note gives null even when strict is false.
Node* MarkupExportElement::GetNodeNamed(const Node* node, const std::string& name,
                                        const ExportTemplate* tmpl, bool strict) const {
    if (node == nullptr)
        return nullptr;
    const std::string designator = EvaluateArgument(TrimQuotes(name), node, tmpl);
    if (tmpl != nullptr) {
        // The reserved words are tested before the path lookup, so they win over a note of the
        // same name. Their result is returned as it is: the fallback to the note at the end
        // applies to paths only.
        if (designator == "current")
            return const_cast<Node*>(GetCurrentNode(tmpl));
        // "source" and "destination" are special only while the template has a link; otherwise
        // they go on as ordinary paths.
        if (const Link* link = tmpl->ForLink()) {
            if (designator == "source")
                return link->SourceNode();
            if (designator == "destination")
                return link->DestNode();
        }
    }
    if (Node* named = HTPath(designator, true).Get(node))
        return named;
    return strict ? nullptr : const_cast<Node*>(node);
}

// Follows Next from the first child of within and takes the first visible note whose name equals
// the evaluated one exactly. Without within, the evaluated name goes straight to the other
// overload.
Node* MarkupExportElement::GetNodeNamed(const Node* node, const Node* within,
                                        const std::string& name, const ExportTemplate* tmpl,
                                        bool strict) const {
    const std::string evaluated = EvaluateArgument(name, node, tmpl);
    if (within == nullptr)
        return GetNodeNamed(node, evaluated, tmpl, strict);
    for (const Node* inside = within->Son(); inside != nullptr && inside != within;
         inside = inside->Next()) {
        // The first note not descended from within ends the walk; without this it would run on
        // into the notes that follow.
        if (!inside->IsDescendedFrom(within))
            break;
        if (!inside->IsHidden() && inside->Name() == evaluated)
            return const_cast<Node*>(inside);
    }
    // When strict, a miss inside within is final and neither reserved words nor paths are tried.
    // Otherwise the raw name starts over in the other overload, which does its own evaluating.
    return strict ? nullptr : GetNodeNamed(node, name, tmpl, false);
}

const Node* MarkupExportElement::GetCurrentNode(const ExportTemplate* tmpl) const {
    return tmpl != nullptr ? tmpl->Exporting() : nullptr;
}

// Passes over notes that can't be exported only while they lie inside the node. The first note
// beyond it is taken if it can be exported and otherwise ends the search with null.
Node* MarkupExportElement::Next(const Node* node) const {
    if (node == nullptr)
        return nullptr;
    for (Node* next = node->Next(); next != nullptr; next = next->Next()) {
        if (next->CanBeExported())
            return next;
        if (!next->IsDescendedFrom(node))
            return nullptr;
    }
    return nullptr;
}

// Looks one step back only: if that note can't be exported the result is null, whereas the sibling
// searches below go on looking.
Node* MarkupExportElement::Previous(const Node* node) const {
    Node* previous = node != nullptr ? node->Previous() : nullptr;
    return previous != nullptr && previous->CanBeExported() ? previous : nullptr;
}

// Skips siblings that can't be exported; null means there is no further one, or no note was given.
Node* MarkupExportElement::NextSibling(const Node* node) const {
    for (Node* sibling = node ? node->Brother() : nullptr; sibling; sibling = sibling->Brother())
        if (sibling->CanBeExported())
            return sibling;
    return nullptr;
}

Node* MarkupExportElement::PrevSibling(const Node* node) const {
    for (Node* sibling = node ? node->ElderBrother() : nullptr; sibling;
         sibling = sibling->ElderBrother())
        if (sibling->CanBeExported())
            return sibling;
    return nullptr;
}

// A missing note counts as wanting entities, just as a missing template does in UsingEntities.
bool MarkupExportElement::EncodeEntities(const Node* node) const {
    return node == nullptr || node->GetBoolean("HTMLEntities");
}

bool MarkupExportElement::UsingEntities(const ExportTemplate* tmpl) const {
    return tmpl == nullptr || tmpl->UseEntities();
}

// The order of the tests decides what happens to caret codes. A note without "HTMLEntities" gets
// its text back with the codes unevaluated, and without a template they are not evaluated either.
std::string MarkupExportElement::EntityFilter(const std::string& text, const Node* node,
                                              const ExportTemplate* tmpl) const {
    if (!EncodeEntities(node))
        return text;
    if (tmpl == nullptr)
        return HTMLMarkup::EntityFilter(text, false, false);
    // Evaluation comes before encoding, so that what the codes yield is encoded too. A text export
    // still has its codes evaluated and leaves out only the encoding.
    const std::string evaluated = EvaluateArgument(text, node, tmpl);
    const bool quote = node != nullptr && node->GetBoolean("HTMLQuoteHTML");
    return tmpl->UseEntities() ? HTMLMarkup::EntityFilter(evaluated, false, quote) : evaluated;
}

std::string MarkupExportElement::TextFilter(const std::string& text, const Node* node,
                                            const ExportTemplate* tmpl) const {
    // Hands over before evaluating anything, since EntityFilter does its own evaluating and the
    // codes would otherwise run twice.
    if (!EncodeEntities(node) || (tmpl != nullptr && !tmpl->UseEntities()))
        return EntityFilter(text, node, tmpl);
    const std::string evaluated = tmpl != nullptr ? EvaluateArgument(text, node, tmpl) : text;
    return HTMLMarkup::TextFilter(evaluated);
}

SFile MarkupExportElement::ExportTemplateFor(const Node* node) const {
    return ExportTemplate::ExportTemplateFor(node);
}

// Codes in the name are evaluated against current, while node supplies the document to search when
// there is no exporter. A null node gives no file in either case.
SFile MarkupExportElement::ExportTemplateFor(const std::string& name, const Node* node,
                                             const Node* current,
                                             const ExportTemplate* tmpl) const {
    if (node == nullptr)
        return NotAFile();
    const std::string evaluated = EvaluateArgument(name, current, tmpl);
    if (const Exporter* exporter = tmpl ? tmpl->GetExporter() : nullptr)
        return exporter->TemplateFile(evaluated, &ExportTemplate::ExportTemplateFor);
    return ExportTemplate::ExportTemplateFor(evaluated, node->GetHypertext());
}

// An empty name means the note's own template. The result is never null, even when nothing was
// found.
std::unique_ptr<ExportTemplate>
MarkupExportElement::LoadExportTemplate(const std::string& name, const Node* node,
                                        const Node* current, const ExportTemplate* tmpl) const {
    if (name.empty())
        return LoadExportTemplate(node, tmpl);
    const Exporter* exporter = tmpl ? tmpl->GetExporter() : nullptr;
    const std::string evaluated = EvaluateArgument(name, node, tmpl);
    // The exporter resolves the name when there is one, else it is read as a path from the node.
    // Without a node the name can only be a file.
    const Node* named = node == nullptr ? nullptr
                        : exporter      ? exporter->DesignatedNote(evaluated, node)
                                        : HTPath(evaluated, false).Get(node);
    // A note found under the name but not marked as a template is ignored, and the same name is
    // then tried as a file.
    if (named != nullptr && named->IsTemplate())
        return std::make_unique<ExportTemplate>(named->GetText(), exporter, tmpl);
    return std::make_unique<ExportTemplate>(ExportTemplateFor(evaluated, node, current, tmpl),
                                            exporter, tmpl);
}

std::unique_ptr<ExportTemplate>
MarkupExportElement::LoadExportTemplate(const Node* node, const ExportTemplate* tmpl) const {
    const Exporter* exporter = tmpl ? tmpl->GetExporter() : nullptr;
    if (const Node* named = TemplateNoteFor(node, tmpl))
        return std::make_unique<ExportTemplate>(named->GetText(), exporter, tmpl);
    return std::make_unique<ExportTemplate>(ExportTemplateFor(node), exporter, tmpl);
}

// With an exporter the designator goes to DesignatedNote even when it is empty; without one,
// ExportTemplateInNote reads the same attribute and stops at an empty value.
const Node* MarkupExportElement::TemplateNoteFor(const Node* node,
                                                 const ExportTemplate* tmpl) const {
    const Exporter* exporter = tmpl ? tmpl->GetExporter() : nullptr;
    const std::string designator = node ? node->GetString("HTMLExportTemplate") : std::string();
    const Node* named =
        exporter ? exporter->DesignatedNote(designator, node) : ExportTemplateInNote(node);
    return named != nullptr && named->IsTemplate() ? named : nullptr;
}

// Does not test whether the note found is a template; TemplateNoteFor does that for its callers.
Node* MarkupExportElement::ExportTemplateInNote(const Node* node) const {
    if (node == nullptr)
        return nullptr;
    const std::string designator = node->GetString("HTMLExportTemplate");
    return designator.empty() ? nullptr : HTPath(designator, false).Get(node);
}

std::string MarkupExportElement::EvaluateArgument(const std::string& arg, const Node* node,
                                                  const ExportTemplate* tmpl) const {
    // Text without a caret returns at once and uses up no nesting level.
    if (arg.find('^') == std::string::npos)
        return arg;
    // With 200 evaluations already open, the next one raises the counter to 201, lowers it again
    // and returns its text untouched. The way out must lower it too, or the limit would shrink for
    // later calls.
    if (++EvaluationNesting > kArgumentNestingLimit) {
        --EvaluationNesting;
        return arg;
    }
    std::string result;
    try {
        std::istringstream stream(arg);
        if (std::unique_ptr<ExportElement> root = ExportElement::FromStream(stream))
            result = root->ExportValue(node, tmpl);
    } catch (...) {
        // Catching everything lets the decrement below run and keeps one failing code from ending
        // the export. Without it the counter would stay raised, and in time arguments would come
        // back unevaluated.
        result.clear();
    }
    --EvaluationNesting;
    return result;
}

void MarkupExportElement::Including(const Node* node, const ExportTemplate* tmpl) {
    if (tmpl != nullptr)
        tmpl->Including(node);
}

std::string MarkupExportElement::TrimQuotes(const std::string& text) const {
    return text.empty() ? text : Parser::TrimQuotes(text);
}

std::unique_ptr<ExportElement> MarkupExportElement::FromStream(std::istream& stream) {
    ExportElementParser parser(stream);
    return parser.CreateExportElement();
}

// Changes A to Z only, whatever the locale, so the bytes of multibyte UTF-8 characters stay
// intact: "Next" becomes "next".
std::string MarkupExportElement::lowercase(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

// Appends to this element's children, so a second call would add them again. The parser reads from
// the local stream, and characters taken from that stream directly are gone for the parser as
// well.
void MarkupExportElement::ParseArgument() {
    ExportElementParser::StNested nested;
    std::istringstream stream(mArguments);
    ExportElementParser parser(stream);
    for (int c = parser.Peek(); c == ' ' || c == '\t' || c == '\n' || c == '\r'; c = parser.Peek())
        stream.get();
    // There is no separate test for the end of the text: the loop runs until the parser reports
    // failure.
    while (!parser.Failed()) {
        if (parser.Peek() == '^') {
            // The caret is consumed first because a code is read from just after it.
            stream.get();
            parser.AddExportElementTo(this);
        } else {
            parser.AddLiteralElementTo(this);
        }
    }
}
