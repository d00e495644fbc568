/*
 * Evaluates the argument as one piece, then runs the result through three nested encoders, unless
 * the template does not use entities and takes the text as it is.
 */
#include "export/codes/MarkupEncode.h"

#include "export/markup/HTMLMarkup.h"
#include "foundation/Parser.h"

MarkupEncode::MarkupEncode(const std::string& name, const std::string& arguments)
    : MarkupExportElement(name, arguments), mArgumentText(arguments) {}

std::string MarkupEncode::Input(const Node* node, const ExportTemplate* tmpl) const {
    if (mArgumentText.empty())
        return {};
    // Quotes come off before evaluation, so quotes that the evaluated codes produce stay in the
    // text and get encoded with it.
    return EvaluateArgument(TrimQuotes(mArgumentText), node, tmpl);
}

std::string MarkupEncode::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    const std::string input = Input(node, tmpl);
    if (!UsingEntities(tmpl))
        return input;
    // The calls run from the inside out, so the ampersand pass comes last and receives what the
    // other two have written.
    return HTMLMarkup::EncodeAmpersands(
        HTMLMarkup::EncodeQuotes(HTMLMarkup::EntityFilter(input, false, true)));
}

std::string MarkupEncode::TrimQuotes(const std::string& text) const {
    const std::string trimmed = Trim(text);
    return trimmed.empty() ? trimmed : Parser::TrimQuotes(trimmed);
}

std::string MarkupEncode::Trim(const std::string& text) const { return Parser::Trim(text); }
