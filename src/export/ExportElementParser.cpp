/*
 * Turns template text into a tree of elements by recursive descent over one shared stream. The
 * main loop looks at the next character: a caret leads to a markup element, anything else to a run
 * of literal text. Short-lived parsers for names, arguments, literals and conditions read from the
 * same stream, so each must leave it exactly where the next one starts. The loops end when a read
 * fails, not when the last character has been taken.
 */
#include "export/ExportElementParser.h"

#include "export/LiteralElement.h"
#include "export/MarkupExportElement.h"

#include <istream>

namespace {

constexpr char kCaret = '^';

bool IsBlank(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

int ExportElementParser::sNesting = 0;

ExportElementParser::ExportElementParser(std::istream& stream) : Parser(stream) {}

int ExportElementParser::Peek() const {
    if (!mStream.good() || mStream.rdbuf() == nullptr)
        return std::char_traits<char>::eof();
    // Looking into the buffer leaves the stream's state alone, so Failed stays false at the end of
    // the text until a real read fails. A template that ends with a code's closing caret therefore
    // gets one more, empty literal, whose read ends the loop.
    return mStream.rdbuf()->sgetc();
}

std::unique_ptr<ExportElement> ExportElementParser::Parse() {
    if (Failed())
        return nullptr;
    auto root = std::make_unique<ExportElement>();
    while (!Failed()) {
        if (Peek() == kCaret)
            ParseMarkupElement(root.get());
        else
            AddLiteralElementTo(root.get());
    }
    return root;
}

std::unique_ptr<ExportElement> ExportElementParser::CreateExportElement() {
    ExportElement holder;
    AddExportElementTo(&holder);
    // The children are moved out before the holder goes, since it would delete them.
    auto children = holder.TakeChildren();
    return children.empty() ? nullptr : std::move(children.front());
}

std::string ExportElementParser::ParentheticalExpression() {
    if (Peek() != '(')
        return {};
    ParenParser paren(mStream);
    std::string text = paren.Token();
    if (!paren.OK())
        Error(paren.GetError());
    return text;
}

ExportElement* ExportElementParser::Create(const std::string& name, const std::string& arguments) {
    return MarkupExportElement::Create(name, arguments).release();
}

ExportElement* ExportElementParser::AddLiteralElementTo(ExportElement* parent) {
    LiteralElementParser literal(mStream);
    auto* element = new LiteralElement(literal.Token());
    parent->Add(element);
    return element;
}

ExportElement* ExportElementParser::AddExportElementTo(ExportElement* parent) {
    ExportElementNameParser names(mStream);
    const std::string name = names.Token();
    const std::string arguments = ParentheticalExpression();
    ExportElement* element = Create(name, arguments);
    parent->Add(element);
    // A condition that Create answered as a literal gets no clauses; the text after it is then
    // read as ordinary content of the parent.
    if (name == "if" && element->Type() != ExportElement::kLiteral) {
        IfParser clauses(mStream);
        clauses.Parse(element);
    }
    return element;
}

ExportElement* ExportElementParser::ParseMarkupElement(ExportElement* parent) {
    mStream.get(); // the caret
    const int next = Peek();
    if (next == kCaret) {
        // The first caret goes back because the literal reader must see the pair to turn it into
        // one caret.
        mStream.unget();
        return AddLiteralElementTo(parent);
    }
    if (next != std::char_traits<char>::eof() && IsBlank(next)) {
        mStream.get();
        return AddLiteralElementTo(parent);
    }
    return AddExportElementTo(parent);
}

std::unique_ptr<ExportElement> IfParser::Parse() {
    auto clause = std::make_unique<ExportElement>();
    while (!Failed()) {
        ExportElement* last =
            Peek() == '^' ? ParseMarkupElement(clause.get()) : AddLiteralElementTo(clause.get());
        // A nested condition reads its own else and endif inside ParseMarkupElement, so a mark
        // seen here belongs to this level. For "x^else^y^endif^z" the first clause takes x and the
        // else, the second y and the endif, and z is left to the caller.
        if (last != nullptr && (last->IsElse() || last->IsEndif()))
            break;
    }
    return clause;
}

void IfParser::Parse(ExportElement* condition) {
    StNested nested;
    if (Failed())
        return;
    std::unique_ptr<ExportElement> whenTrue = Parse();
    // Asked before the clause is handed over, as the condition may delete it at once.
    const bool hasElse = whenTrue->HasElse();
    condition->AddTrueClause(whenTrue.release());
    if (hasElse && !Failed())
        condition->AddFalseClause(Parse().release());
}

std::string ExportElementNameParser::Token() {
    while (mStream.good() && IsBlank(mStream.peek()))
        mStream.get();
    std::string name;
    char c;
    while (mStream.get(c)) {
        if (IsNameCharacter(c)) {
            name += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
            continue;
        }
        // A closing caret is swallowed, while any other character goes back: the "(" of an
        // argument must still be there for ParentheticalExpression.
        if (c != kCaret)
            mStream.unget();
        break;
    }
    return name;
}

bool ExportElementNameParser::IsNameCharacter(char c) const {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::unique_ptr<ExportElement> LiteralElementParser::Parse() {
    return std::make_unique<LiteralElement>(Token());
}

std::string LiteralElementParser::Token() {
    std::string run;
    char c;
    while (mStream.get(c)) {
        if (c != kCaret) {
            run += c;
            continue;
        }
        if (mStream.peek() == kCaret) {
            mStream.get();
            run += kCaret;
            continue;
        }
        // Peeking past a caret that ends the text sets the end flag; it is cleared so that the
        // caret can go back and be read as markup.
        mStream.clear(mStream.rdstate() & ~std::ios::eofbit);
        mStream.unget();
        break;
    }
    return run;
}
