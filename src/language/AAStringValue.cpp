#include "language/AAStringValue.h"

#include <cctype>
#include <sstream>

namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

} // namespace

AAStringValue::AAStringValue(const std::string& text, char quote)
    : AAValue(text), mQuote(quote), mText(text), mHasDollar(text.find('$') != std::string::npos) {}

AAStringValue::~AAStringValue() = default;

std::string AAStringValue::Get(Node* note, const std::string&, std::vector<std::string>& groups) {
    if (!mHasDollar)
        return mText;
    std::istringstream in(mText);
    in >> std::noskipws;
    std::string out;
    char c;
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

std::string AAStringValue::Interpolate(std::istream& in, Node*, std::vector<std::string>&) {
    std::string name;
    std::string after;
    char c;
    while (in.get(c)) {
        if (IsNameCharacter(c)) {
            name += c;
            continue;
        }
        if (c == '(') {
            std::string path;
            while (in.get(c) && c != ')')
                path += c;
        } else if (c != '$' && !IsSpace(c)) {
            // Running punctuation ends the name and stays in the text after the value.
            after = c;
        }
        break;
    }
    return "$" + name + after;
}

std::string AAStringValue::Do(Node* target, Node*, const std::string& attribute,
                              std::vector<std::string>& groups) {
    (void)target;
    (void)attribute;
    (void)groups;
    return mText;
}

int AAStringValue::AttributeType(Node*) { return 0; }

AANumber::AANumber(const std::string& token) : AAStringValue(token, 0) {}

long AANumber::GetNum(Node*, const std::string&, std::vector<std::string>&) {
    if (!mParsed) {
        mValue = ReadLong(mToken);
        mParsed = true;
    }
    return mValue;
}

AABoolean::AABoolean(const std::string& token) : AAStringValue(token, 0) {}

AADefaultValue::AADefaultValue() = default;

std::string AADefaultValue::Get(Node*, const std::string&, std::vector<std::string>&) { return {}; }

std::string AADefaultValue::Do(Node*, Node*, const std::string&, std::vector<std::string>&) {
    return {};
}

AAInvalid::AAInvalid() : AAStringValue(std::string(), 0) {}
AAInvalid::AAInvalid(const std::string& text) : AAStringValue(text, 0) {}
