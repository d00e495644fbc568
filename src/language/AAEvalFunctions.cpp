/*
 * Evaluates the functions whose work goes beyond a single value: rendering a note through a
 * template, evaluating a text as an expression, formatting a value, running a macro and choosing
 * between two branches. Arguments are expression nodes evaluated for a note, and most failures
 * come back as kFalse, so callers get a text in either case. Templates and evaluated texts can
 * lead back into these functions, so both paths test a depth limit before going further. The
 * formatting code also bounds its output and gives an empty text when a result would exceed
 * kLongestResult.
 */
#include "language/AAEvalFunctions.h"

#include "export/ExportTemplate.h"
#include "export/HTMLExporter.h"
#include "export/STemplateFile.h"
#include "export/TextExporter.h"
#include "foundation/ArgList.h"
#include "foundation/DateTranslator.h"
#include "foundation/Parser.h"
#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "foundation/SetList.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Macro.h"
#include "language/Action.h"
#include "language/AgentActionExpressionParser.h"
#include "language/FunctionArguments.h"
#include "language/LogicalResult.h"
#include "language/Lynx.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/PColor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

using functionarguments::At;
using functionarguments::Text;

AAExport::AAExport(const std::string& designator, AAValue* expression)
    : mDesignator(designator), mExpression(expression) {}

// Ownership of the expression passes to the caller's list. The node is left without one, so a
// later Get answers kFalse.
void AAExport::TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) {
    AAValue::TakeOperands(into);
    into.push_back(std::move(mExpression));
}

// The value is computed for the target, and the second node plays no part. It is stored only when
// the target belongs to a document, but returned in any case.
std::string AAExport::Do(Node* target, Node*, const std::string& attribute,
                         std::vector<std::string>& groups) {
    const std::string value = Get(target, attribute, groups);
    if (target && target->GetHypertext())
        target->Set(attribute, value);
    return value;
}

// The template is looked for in a fixed order: a note at that path, an HTML template file, a text
// template file, and last the evaluated text itself as the template's source. The expression and
// the template are resolved from the note, while the designated note is the one rendered.
std::string AAExport::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!note || !mExpression)
        return kFalse;
    mTemplateName = mExpression->Get(note, std::string(), groups);
    Node* designated = HTPath(mDesignator, false).Get(note);
    if (!designated)
        return kFalse;
    // A template that renders notes through this function again ends where inclusions do.
    if (ExportTemplate::RenderingDepth() >= ExportTemplate::kRenderingLimit)
        return kFalse;
    Hypertext* document = note->GetHypertext();
    const SFile html = STemplateFile::HTMLTemplate(document, mTemplateName);
    const bool htmlFound = html.IsValid() && html.Exists() && !html.IsDirectory();
    // The text template is looked up only when no HTML one exists, so HTML wins when both carry
    // the name.
    const SFile text =
        htmlFound ? NotAFile() : STemplateFile::TextTemplate(document, mTemplateName);
    const bool textFound = text.IsValid() && text.Exists() && !text.IsDirectory();

    // The template is given a bare pointer to the exporter. Declaring the exporter first makes it
    // outlive the template, since locals are destroyed in reverse order.
    std::unique_ptr<Exporter> exporter;
    std::unique_ptr<ExportTemplate> tmpl;
    // An empty name is kept from the path lookup and goes on to the file results.
    const Node* named = mTemplateName.empty() ? nullptr : HTPath(mTemplateName, false).Get(note);
    if (named) {
        tmpl = std::make_unique<ExportTemplate>(named->GetText(), nullptr, nullptr);
    } else if (htmlFound || textFound) {
        if (htmlFound)
            exporter = std::make_unique<HTMLExporter>(document);
        else
            exporter = std::make_unique<TextExporter>(document);
        tmpl = std::make_unique<ExportTemplate>(htmlFound ? html : text, exporter.get(), nullptr);
        // A text template writes text, as the text export writes it.
        tmpl->UseEntities(htmlFound);
    } else {
        exporter = std::make_unique<HTMLExporter>(document);
        tmpl = std::make_unique<ExportTemplate>(Parser::TrimQuotes(mTemplateName), exporter.get(),
                                                nullptr);
    }
    std::ostringstream out;
    tmpl->Export(out, designated, designated, nullptr);
    return Parser::Trim(out.str());
}

AAEval::AAEval(const std::string& designator, AAValue* expression)
    : AAUnaryOperator(expression), mDesignator(designator) {}

// There are two evaluations, both for the subject: the first yields a text, the second runs the
// tree parsed from that text. The tree is built anew on each call and freed on return.
std::string AAEval::Get(Node* note, const std::string& attribute,
                        std::vector<std::string>& groups) {
    if (!mValue)
        return kFalse;
    Node* subject = mDesignator.empty() ? note : HTPath(mDesignator, false).Get(note);
    if (!subject)
        return kFalse;
    // This object lives until the return, so both evaluations take place while it exists. It has
    // to come before the first one for nested calls to be limited.
    const StEvaluation evaluation;
    if (evaluation.TooDeep())
        return kFalse;
    const std::string text = mValue->Get(subject, attribute, groups);
    std::unique_ptr<AAValue> tree(AgentActionExpressionParser::Parse(text, false));
    if (!tree)
        return kFalse;
    return tree->Get(subject, attribute, groups);
}

// The first argument is the value, and its type picks the formatter that reads the remaining
// arguments. Types -1 and 0 say too little, so the kind is then worked out from the text; a kind
// without a formatter gives kFalse.
std::string AAFormat::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!functionarguments::Given(mValue.get()))
        return kFalse;
    int kind = mValue->AttributeType(note);
    // A date attribute is read as a date, every other value as its text, once.
    if (kind == 5)
        return FormatDate(note, mValue->GetDate(note, std::string(), groups), groups);
    const std::string text = Text(mValue.get(), note, groups);
    if (kind == -1 || kind == 0)
        kind = WhatKind(note, text);
    switch (kind) {
    case 1:
        return FormatColor(note, text);
    case 2:
    case 6:
        return FormatNumber(note, text, groups);
    case 5:
        return FormatDate(note, DateTranslator(text).GetTime(), groups);
    case 8:
        return FormatSet(note, text, groups);
    default:
        return kFalse;
    }
}

// The order of the tests matters: a type of the node's own settles it first, then a semicolon
// means a set, then a colour form means a colour. What is left is a date if it has letters other
// than one lowercase e, and otherwise a number or undecided.
int AAFormat::WhatKind(Node* note, const std::string& text) {
    if (const int own = AttributeType(note); own != -1)
        return own;
    if (text.find(';') != std::string::npos)
        return 8;
    RGBColor rgb{};
    if (PColor::FromString(text, rgb))
        return 1;
    bool exponent = false, point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'e') {
            if (exponent)
                return 5;
            exponent = true;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            return 5;
        } else if (c == '-' && i > 0 && text[i - 1] != 'e') {
            // A minus may stand only at the start or right after an e. So "1e-5" passes as a
            // number, while "3-4" is left undecided.
            return -1;
        } else if (c == '.') {
            if (point)
                return -1;
            point = true;
        }
    }
    return 2;
}

std::string AAFormat::FormatSet(Node* note, const std::string& text,
                                std::vector<std::string>& groups) {
    // The second argument has two roles. With fewer than five arguments it is put between the
    // members; with all five it opens the whole result, and nothing is put between the members but
    // their own prefix and suffix.
    AAValue* separator = At(mValue.get(), 1);
    if (!separator)
        return kFalse;
    const SetList set(text, ';');
    AAValue* itemPrefix = At(mValue.get(), 2);
    AAValue* itemSuffix = At(mValue.get(), 3);
    AAValue* suffix = At(mValue.get(), 4);
    if (!suffix)
        return set.ToString(Text(separator, note, groups));
    const auto escaped = [&](AAValue* v) {
        return Parser::EscapeCharacters(Text(v, note, groups));
    };
    const std::string before = escaped(itemPrefix), after = escaped(itemSuffix);
    // With "[", "(", ")" and "]" as the four texts, the set "a;b" becomes "[(a)(b)]".
    std::string out = escaped(separator);
    for (const std::string& member : set.GetList()) {
        out += before;
        out += member;
        out += after;
        // Testing inside the loop stops a large set early instead of building the whole text
        // first.
        if (out.size() > kLongestResult)
            return std::string();
    }
    out += escaped(suffix);
    return out.size() > kLongestResult ? std::string() : out;
}

std::string AAFormat::FormatNumber(Node* note, const std::string& text,
                                   std::vector<std::string>& groups) {
    AAValue* decimalsArgument = At(mValue.get(), 1);
    AAValue* widthArgument = At(mValue.get(), 2);
    // A negative count of decimals is taken as 0, and a missing width as 0, which means no
    // padding.
    const long decimals =
        std::max(0L, decimalsArgument ? decimalsArgument->GetNum(note, std::string(), groups) : 0L);
    const long width = widthArgument ? widthArgument->GetNum(note, std::string(), groups) : 0L;
    return LayOutNumber(ReadDouble(text), decimals, width);
}

// Only decimals that can carry significant digits are produced by the conversion; the rest are
// appended as zeros, so a large count costs little. The width is a minimum: 3.14159 with 2
// decimals and width 8 gives four spaces and "3.14", and a longer number is not cut.
std::string AAFormat::LayOutNumber(double number, long decimals, long width) {
    // Either would make the text longer than the longest result: nothing is built.
    if (std::size_t(decimals) > kLongestResult || width > long(kLongestResult))
        return std::string();
    constexpr int kSignificant = std::numeric_limits<double>::max_digits10;
    // The decimals that hold significant digits: all of them below one, fewer above. The
    // scientific form, rounded as the fixed one will be, tells the number's magnitude.
    long exact = decimals;
    if (std::isfinite(number) && number != 0) {
        char scientific[32];
        const auto written = std::to_chars(scientific, scientific + sizeof scientific, number,
                                           std::chars_format::scientific, kSignificant - 1);
        // The exponent is read from the written characters alone: nothing ends them.
        const char* e = std::find(scientific, written.ptr, 'e');
        const char* from = e == written.ptr ? e : e + 1;
        // from_chars accepts a minus but not a plus, so the plus of an exponent such as e+20 has
        // to be skipped or the exponent would stay 0.
        if (from < written.ptr && *from == '+')
            ++from;
        int exponent = 0;
        std::from_chars(from, written.ptr, exponent);
        // With 17 significant digits, 1234.5 has exponent 3 and keeps at most 13 decimals; asked
        // for 20, it gets 7 appended zeros. At 1e20 the difference is negative and becomes 0.
        exact = std::min(decimals, std::max(0L, long(kSignificant - 1 - exponent)));
    } else if (number == 0) {
        exact = std::min(decimals, long(kSignificant - 1));
    }
    // The largest double has 309 digits before the point, the smallest 1074 after it.
    std::vector<char> digits(std::size_t(exact) + 400);
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number,
                                       std::chars_format::fixed, int(exact));
    const std::size_t length = std::size_t(written.ptr - digits.data());
    const bool finite = std::isfinite(number);
    const std::size_t zeros = finite ? std::size_t(decimals - exact) : 0;
    // A conversion with no decimals writes no point, so one is added before the zeros: 1e20 with 2
    // decimals needs ".00" after its digits. Infinity and NaN get neither point nor zeros.
    const bool point = finite && exact == 0 && decimals > 0;
    const std::size_t body = length + (point ? 1 : 0) + zeros;
    const std::size_t total = std::max(body, std::size_t(std::max(0L, width)));
    // The first test saw only decimals and width; the sign, whole digits and point can still take
    // the text over the limit.
    if (total > kLongestResult)
        return std::string();
    std::string out;
    out.reserve(total);
    out.append(total - body, ' ');
    out.append(digits.data(), length);
    if (point)
        out += '.';
    out.append(zeros, '0');
    return out;
}

std::string AAFormat::FormatDate(Node* note, const STime& date, std::vector<std::string>& groups) {
    AAValue* format = At(mValue.get(), 1);
    if (!format)
        return kFalse;
    // The value is read before the format, in the order they are written.
    return date.AsExportString(Text(format, note, groups));
}

// Colours are resolved through the note, so without one there is no result.
std::string AAFormat::FormatColor(Node* note, const std::string& colour) {
    if (!note)
        return kFalse;
    return note->TranslateColor(colour).AsString();
}

bool AASimilar::Test(const Node* note, const Node* target, int count) const {
    return mRanking.Has(note, target, count);
}

// All arguments are evaluated in written order before the macro runs. Without a note or its
// document the macro text is empty, yet Do is still called with the arguments.
std::string AAMacro::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!functionarguments::Given(mValue.get()))
        return kFalse;
    ArgList arguments;
    std::string name;
    for (AAValue* argument = mValue.get(); argument; argument = argument->GetNextValue()) {
        const std::string text = Text(argument, note, groups);
        if (argument == mValue.get())
            name = text;
        // The name is added as well, so the list's first item is the macro's name and the values
        // passed to it follow.
        arguments.Add(text, ';');
    }
    const Hypertext* document = note ? note->GetHypertext() : nullptr;
    const std::string text = document ? document->GetMacro(name) : std::string();
    return Macro(text).Do(arguments);
}

// The three texts are parsed once, here, and the trees are reused by each evaluation. A part that
// does not parse leaves a null tree, which Get allows for.
AAIfExpression::AAIfExpression(const std::string& condition, const std::string& then,
                               const std::string& otherwise)
    : mCondition(condition), mThen(then), mElse(otherwise),
      mConditionValue(AgentActionExpressionParser::Parse(condition, false)),
      mThenValue(AgentActionExpressionParser::Parse(then, false)),
      mElseValue(AgentActionExpressionParser::Parse(otherwise, false)) {}

// The three trees move to the caller's list, where a part that did not parse arrives as a null
// entry.
void AAIfExpression::TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) {
    AAValue::TakeOperands(into);
    into.push_back(std::move(mConditionValue));
    into.push_back(std::move(mThenValue));
    into.push_back(std::move(mElseValue));
}

std::string AAIfExpression::Do(Node* target, Node*, const std::string& attribute,
                               std::vector<std::string>& groups) {
    const std::string value = Get(target, attribute, groups);
    if (target && target->GetHypertext())
        target->Set(attribute, value);
    return value;
}

// Only the chosen branch is evaluated, so the other has no effect. The condition is evaluated
// without the attribute name, which the branch does receive; a missing branch gives kFalse.
std::string AAIfExpression::Get(Node* note, const std::string& attribute,
                                std::vector<std::string>& groups) {
    std::string condition;
    // A condition that is absent or invalid is not evaluated and is judged as an empty text.
    if (mConditionValue && mConditionValue->IsValid())
        condition = mConditionValue->Get(note, std::string(), groups);
    AAValue* chosen = LogicalResult(condition).IsTrue() ? mThenValue.get() : mElseValue.get();
    return chosen ? chosen->Get(note, attribute, groups) : kFalse;
}
