/*
 * Parses an import template into a tree and writes it out against a map of field values. ParseInto
 * looks at the next byte and calls the field parser for a caret, the literal parser for anything
 * else; both draw on one shared ImportReader, so each must leave it where the next element begins.
 * A field parses its own argument text through the same loop, one level deeper. When the tree is
 * run, a literal gives its text and a field the map's value, while the field's children are not
 * written.
 */
#include "exchange/ImportElement.h"

#include "exchange/ImportMap.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <iterator>
#include <ostream>

// The template's bytes, read one character at a time: a backslash takes the next byte in its
// place, "\n" and "\r" being a carriage return; a character can be put back once.
class ImportReader {
public:
    // Bytes are handed out as unsigned values, 0 to 255, so -1 cannot be mistaken for one of them.
    static constexpr int kEnd = -1;

    explicit ImportReader(std::string text) : mText(std::move(text)) {}

    // Shows the raw byte: escapes are resolved only in ReadChar, so a backslash appears here as
    // itself.
    int PeekByte() const {
        if (mPushed != kEnd)
            return mPushed;
        return mAt < mText.size() ? static_cast<unsigned char>(mText[mAt]) : kEnd;
    }
    int GetByte() {
        if (mPushed != kEnd) {
            const int c = mPushed;
            mPushed = kEnd;
            return c;
        }
        return mAt < mText.size() ? static_cast<unsigned char>(mText[mAt++]) : kEnd;
    }
    int ReadChar() {
        int c = GetByte();
        if (c == '\\') {
            c = GetByte(); // a backslash at the very end ends the reading
            if (c == 'n' || c == 'r')
                c = '\r';
        }
        return c;
    }
    // There is a single slot, and a character put back passes ReadChar's escape test again.
    // Callers put back only a caret or white space, which that test leaves alone.
    void PutBack(int c) { mPushed = c; }
    bool AtEnd() const { return PeekByte() == kEnd; }

private:
    std::string mText;
    std::size_t mAt = 0;
    int mPushed = kEnd;
};

namespace {

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

void SkipSpace(ImportReader& reader) {
    while (IsSpace(reader.PeekByte()))
        reader.GetByte();
}

} // namespace

ImportElement::~ImportElement() = default;

std::unique_ptr<ImportElement> ImportElement::FromStream(std::istream& in) {
    return FromText(std::string(std::istreambuf_iterator<char>(in), {}));
}

std::unique_ptr<ImportElement> ImportElement::FromText(const std::string& text) {
    ImportReader reader(text);
    auto element = std::make_unique<ImportElement>();
    element->ParseInto(reader, 0);
    return element;
}

void ImportElement::ParseInto(ImportReader& reader, int depth) {
    while (!reader.AtEnd()) {
        if (reader.PeekByte() != '^') {
            Add(LiteralImport::FromReader(reader).release());
        } else {
            reader.GetByte();
            Add(ImportFieldElement::FromReader(reader, depth).release());
        }
    }
}

// What earlier children wrote stays in the stream when a later one stops the sequence.
int ImportElement::Import(std::ostream& out, ImportMap& map, const ImportTemplate* owner) {
    for (const auto& child : mChildren)
        if (const int result = child->Import(out, map, owner); result != 0)
            return result;
    return 0;
}

std::string ImportElement::ImportValue(ImportMap& map, const ImportTemplate* owner) {
    std::string value;
    for (const auto& child : mChildren)
        value += child->ImportValue(map, owner);
    return value;
}

// Only the first child decides, and an empty sequence is true. Fields inherit this, so a field is
// judged by its parsed arguments and not by the map's value.
bool ImportElement::Eval(ImportMap& map, const ImportTemplate* owner) {
    return mChildren.empty() || mChildren.front()->Eval(map, owner);
}

bool ImportElement::HasElse() const { return !mChildren.empty() && mChildren.back()->IsElse(); }

void ImportElement::Add(ImportElement* element) {
    if (element != nullptr)
        mChildren.emplace_back(element);
}

std::unique_ptr<LiteralImport> LiteralImport::FromReader(ImportReader& reader) {
    std::string text;
    for (int c = reader.ReadChar(); c != ImportReader::kEnd; c = reader.ReadChar()) {
        if (c == '^') {
            if (reader.PeekByte() == '^') {
                reader.GetByte();
                text += '^';
                continue;
            }
            reader.PutBack('^'); // it opens the next field
            break;
        }
        text += static_cast<char>(c);
    }
    return std::make_unique<LiteralImport>(std::move(text));
}

int LiteralImport::Import(std::ostream& out, ImportMap&, const ImportTemplate*) {
    out.write(mText.data(), std::streamsize(mText.size()));
    return 0;
}

std::string LiteralImport::ImportValue(ImportMap&, const ImportTemplate*) { return mText; }

bool LiteralImport::Eval(ImportMap&, const ImportTemplate*) { return !mText.empty(); }

ImportFieldElement::ImportFieldElement(std::string name, std::string arguments, int depth)
    : mName(std::move(name)), mArguments(std::move(arguments)) {
    // Parsing recurses from here through ParseInto and FromReader back to this constructor; at
    // depth 32 the chain ends, with mArguments kept and no children made.
    if (depth >= kMaxDepth)
        return;
    // The argument text had its escapes resolved once when it was collected and goes through them
    // again here, so a backslash meant for the nested template has to be doubled.
    ImportReader reader(mArguments);
    SkipSpace(reader);
    ParseInto(reader, depth + 1);
}

std::unique_ptr<ImportFieldElement> ImportFieldElement::FromReader(ImportReader& reader,
                                                                   int depth) {
    SkipSpace(reader);
    std::string name;
    std::string arguments;
    for (;;) {
        const int c = reader.ReadChar();
        // A name cut off by the end still makes a field, so a final "^title" acts like "^title^".
        // A lone caret at the end makes none, and Add passes over the null.
        if (c == ImportReader::kEnd) {
            if (name.empty())
                return nullptr;
            break;
        }
        if (c == '^')
            break;
        if (IsSpace(c)) {
            reader.PutBack(c); // it starts the next literal run
            break;
        }
        if (c == '(') {
            // Collects up to the matching bracket: "(a(b)c)" gives the arguments "a(b)c". Brackets
            // between quotes are not counted, and the quotes are kept. Carets are ordinary
            // characters here, so nested fields reach the constructor intact. Without a closing
            // bracket the rest of the template becomes argument text.
            int depth = 1;
            for (int a = reader.ReadChar(); a != ImportReader::kEnd; a = reader.ReadChar()) {
                if (a == '"' || a == '\'') {
                    arguments += static_cast<char>(a);
                    for (int q = reader.ReadChar(); q != ImportReader::kEnd;
                         q = reader.ReadChar()) {
                        arguments += static_cast<char>(q);
                        if (q == a)
                            break;
                    }
                    continue;
                }
                if (a == '(')
                    ++depth;
                else if (a == ')' && --depth == 0)
                    break;
                arguments += static_cast<char>(a);
            }
            // The closing caret is optional after the bracket, but one that is there must be
            // consumed, or it would open another field.
            if (reader.PeekByte() == '^')
                reader.GetByte();
            break;
        }
        name += static_cast<char>(c);
    }
    return std::make_unique<ImportFieldElement>(std::move(name), std::move(arguments), depth);
}

int ImportFieldElement::Import(std::ostream& out, ImportMap& map, const ImportTemplate*) {
    // The value where the map keeps it, without a copy.
    const auto found = map.find(mName);
    // A name the map lacks writes nothing and does not stop the sequence.
    if (found != map.end())
        out.write(found->second.data(), std::streamsize(found->second.size()));
    return 0;
}

std::string ImportFieldElement::ImportValue(ImportMap& map, const ImportTemplate*) {
    const auto found = map.find(mName);
    return found == map.end() ? std::string() : found->second;
}

// Ignores case and matches anywhere in the argument text, not just whole words: "art" is found in
// "Start". An empty word always matches.
bool ImportFieldElement::HasArgument(const std::string& word) const {
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    return lower(mArguments).find(lower(word)) != std::string::npos;
}
