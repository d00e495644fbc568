/*
 * Evaluates the leaves of an expression for a given note. Reading first asks whether an unquoted
 * word names an attribute of the note, then whether the text holds a "$" to expand, and otherwise
 * gives the text as written. Assigning takes another path, which stores "$" references unexpanded.
 * Since the first two steps depend on the note, one leaf can answer differently from note to note.
 */
#include "language/AAStringValue.h"

#include "foundation/CharacterClass.h"
#include "model/Attribute.h"
#include "model/HTPath.h"
#include "model/Node.h"

#include <sstream>

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsSpace(char c) { return ascii::IsSpace(static_cast<unsigned char>(c)); }

} // namespace

AAStringValue::AAStringValue(const std::string& text, char quote)
    : AAValue(text), mQuote(quote), mText(text), mHasDollar(text.find('$') != std::string::npos),
      mAttribute(text) {}

AAStringValue::~AAStringValue() = default;

// A quoted text is never looked up, so "Width" in quotes stays plain text even for a note that has
// an attribute of that name.
bool AAStringValue::NamesAttributeOf(const Node* note) const {
    if (mQuote != 0 || !note || !note->GetHypertext())
        return false;
    const Attribute* a = mAttribute.For(note);
    return a && a->IsValid() && !a->IsAttributeCategory();
}

std::string AAStringValue::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (NamesAttributeOf(note))
        return note->GetString(mText);
    if (!mHasDollar)
        return mText;
    std::istringstream in(mText);
    in >> std::noskipws;
    std::string out;
    char c;
    // With Price at 12, "cost $Price, or \$5" becomes "cost 12, or $5": Interpolate consumes the
    // name and its comma, and the backslash is dropped only before a "$". Elsewhere it is copied.
    while (in.get(c)) {
        if (c == '$') {
            out += Interpolate(in, note, groups);
        } else if (c == '\\' && in.peek() == '$') {
            in.get(c);
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

std::string AAStringValue::Interpolate(std::istream& in, Node* note, std::vector<std::string>&) {
    std::string name;
    std::string path;
    std::string after;
    char c;
    while (in.get(c)) {
        if (IsNameCharacter(c)) {
            name += c;
            continue;
        }
        if (c == '(') {
            while (in.get(c) && c != ')')
                path += c;
        } else if (c != '$' && !IsSpace(c)) {
            // Running punctuation ends the name and follows the value, so «$Name,» resolves.
            after = c;
        }
        break;
    }
    Node* source = note;
    if (source && !path.empty())
        source = HTPath(path, false).Get(source);
    // The value is read from what Original() returns, not from the note itself. A path that leads
    // to no note falls through to the unresolved case.
    if (source && source->GetHypertext()) {
        Node* original = source->Original();
        if (!name.empty() && original->HasAttribute(name))
            return original->GetString(name) + after;
    }
    // An unresolved name is written back with its "$", so a price in running text survives: "$5."
    // gives the name "5" and the trailing ".", and without an attribute "5" comes out as "$5.".
    return "$" + name + after;
}

STime AAStringValue::GetDate(Node* note, const std::string& attribute,
                             std::vector<std::string>& groups) {
    if (NamesAttributeOf(note))
        return STime(note->GetDate(mText));
    // Text with "$" can differ for each note, so it is translated afresh and bypasses the cache,
    // which holds one date for the whole leaf.
    if (mHasDollar)
        return AAValue::GetDate(note, attribute, groups);
    if (!mDateCache.IsCached())
        mDateCache.Set(AAValue::GetDate(note, attribute, groups));
    return mDateCache.Get();
}

std::string AAStringValue::Do(Node* target, Node*, const std::string& attribute,
                              std::vector<std::string>&) {
    if (!target || !target->GetHypertext())
        return mText;
    // No "$" interpolation: the stored text keeps its references.
    const std::string value = NamesAttributeOf(target) ? target->GetString(mText) : mText;
    const Attribute* a = target->GetAttribute(attribute);
    // For a set, the answer is read back from target after storing. No member of this node is used
    // once SetSet has run.
    if (a && a->IsValid() && a->IsSet()) {
        target->SetSet(attribute, value);
        return target->GetString(attribute);
    }
    // Storing may replace the action this node belongs to: answer from a copy.
    std::string literal = mText;
    target->Set(attribute, value);
    return literal;
}

int AAStringValue::AttributeType(Node* note) {
    if (NamesAttributeOf(note))
        return ResultType(note, mText);
    return 0;
}

AANumber::AANumber(const std::string& token) : AAStringValue(token, 0) {}

long AANumber::GetNum(Node*, const std::string&, std::vector<std::string>&) {
    // Reads the token directly, without the attribute lookup that Get makes, so the note is
    // irrelevant and "42.7" gives 42.
    if (!mParsed) {
        mValue = ReadLong(mToken);
        mParsed = true;
    }
    return mValue;
}

AABoolean::AABoolean(const std::string& token) : AAStringValue(token, 0) {}

AADefaultValue::AADefaultValue() = default;

std::string AADefaultValue::Get(Node* note, const std::string& attribute,
                                std::vector<std::string>&) {
    if (!note || !note->GetHypertext())
        return {};
    return note->GetDefaultAsString(attribute);
}

std::string AADefaultValue::Do(Node* target, Node*, const std::string& attribute,
                               std::vector<std::string>&) {
    if (!target || !target->GetHypertext())
        return {};
    // Removal comes first, so the answer is what the attribute reads as without the note's own
    // value.
    target->Remove(attribute);
    return target->GetString(attribute);
}

AAInvalid::AAInvalid() : AAStringValue(std::string(), 0) {}
AAInvalid::AAInvalid(const std::string& text) : AAStringValue(text, 0) {}
