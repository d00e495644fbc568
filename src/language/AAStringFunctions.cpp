#include "language/AAStringFunctions.h"

#include "export/markup/HTMLMarkup.h"
#include "foundation/UTF8Text.h"
#include "foundation/UnicodeString.h"
#include "language/FunctionArguments.h"
#include "language/Lynx.h"
#include "model/Node.h"

#include <algorithm>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The runs of non-white-space of the text, in order.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        while (at < text.size() && IsSpace(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsSpace(text[at]))
            ++at;
        if (at > start)
            words.push_back(text.substr(start, at - start));
    }
    return words;
}

bool IsURLSafe(unsigned char c) {
    return IsLetter(char(c)) || IsDigit(char(c)) ||
           std::string_view("*+-./:?@_").find(char(c)) != std::string_view::npos;
}

} // namespace

std::string AATextFunction::Get(Node* note, const std::string& attribute,
                                std::vector<std::string>& groups) {
    if (!mValue)
        return kFalse;
    const std::string text = mValue->Get(note, attribute, groups);
    return text.empty() ? std::string() : Transform(text);
}

std::string AAUppercase::Transform(const std::string& text) const {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), Upper);
    return out;
}

std::string AALowercase::Transform(const std::string& text) const {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

std::string AACapitalize::Transform(const std::string& text) const {
    std::string out;
    for (std::string word : Words(text)) {
        word[0] = Upper(word[0]);
        if (!out.empty())
            out += ' ';
        out += word;
    }
    return out;
}

std::string AAFirstWord::Transform(const std::string& text) const {
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start]))
        ++start;
    std::size_t end = start;
    while (end < text.size() && !IsSpace(text[end]))
        ++end;
    return text.substr(start, end - start);
}

std::string AALastWord::Transform(const std::string& text) const {
    std::size_t end = text.size();
    while (end > 0 && IsSpace(text[end - 1]))
        --end;
    std::size_t start = end;
    while (start > 0 && !IsSpace(text[start - 1]))
        --start;
    return text.substr(start, end - start);
}

std::string AAURLEncode::Transform(const std::string& text) const {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char b : text) {
        const auto c = static_cast<unsigned char>(b);
        if (IsURLSafe(c)) {
            out += b;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string AAAttributeEncode::Transform(const std::string& text) const {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\r' || c == '\n')
            out += "&#10;";
        else
            out += c;
    }
    return out;
}

std::string AAEscapeHTML::Transform(const std::string& text) const {
    return HTMLMarkup::EncodeQuotes(HTMLMarkup::EntityFilter(text, false, true));
}

// Text from outside may still be Mac Roman; the model's own text is UTF-8 already.
std::string AAUTF8::Transform(const std::string& text) const {
    return UTF8Text::IsValid(text) ? text : UnicodeString::UTF8FromMacRoman(text);
}

std::string AAIDEncode::Transform(const std::string& text) const {
    std::string out;
    out.reserve(text.size() + 1);
    const auto word = [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; };
    if (IsDigit(text[0]))
        out += '_';
    out += word(text[0]) ? text[0] : '_';
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (word(text[i]))
            out += text[i];
        else if (out.back() != '_' || word(text[i - 1]))
            out += '_';
    }
    return out;
}

std::string AASubstring::Get(Node* note, const std::string& attribute,
                             std::vector<std::string>& groups) {
    if (!mValue)
        return kFalse;
    const std::string text = mValue->Get(note, attribute, groups);
    AAValue* startArgument = functionarguments::At(mValue.get(), 1);
    AAValue* lengthArgument = functionarguments::At(mValue.get(), 2);
    const long start =
        std::max(0L, startArgument ? startArgument->GetNum(note, std::string(), groups) : 0L);
    const std::string rest = text.substr(UTF8Text::Prefix(text, std::size_t(start)).size());
    if (!lengthArgument)
        return rest;
    const long length = std::max(0L, lengthArgument->GetNum(note, std::string(), groups));
    return UTF8Text::Prefix(rest, std::size_t(length));
}

std::string AAWord::Get(Node* note, const std::string& attribute,
                        std::vector<std::string>& groups) {
    if (!note || note->IsAlias() || !mValue)
        return kFalse;
    const Lynx* profile = note->GetLynx();
    if (!profile)
        return kFalse;
    return profile->Get(mValue->Get(note, attribute, groups)) != 0 ? kTrue : kFalse;
}
