/*
 * Rewrites 8-bit text by case or by word; each transform is a stateless function object that
 * returns a new string. Create picks one by sort key name and gives the caller ownership. The case
 * changes go through MapBytes, while the word transforms split where IsSpace says, the last word
 * being a first-word search on reversed text.
 */
#include "foundation/Transformer.h"

#include "foundation/CharacterClass.h"

#include <algorithm>

namespace {

// The cast keeps bytes from 0x80 up positive where char is signed.
bool IsSpace(char c) { return ascii::IsSpace(static_cast<unsigned char>(c)); }

template <typename Map> std::string MapBytes(const std::string& text, Map map) {
    std::string out(text);
    for (char& c : out)
        c = char(map(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

Transformer::~Transformer() = default;

std::string Transformer::operator()(const std::string& text) const { return text; }

std::unique_ptr<Transformer> Transformer::Create(const std::string& name) {
    if (name == "lowercase" || name == "case-insensitive")
        return std::make_unique<TransformerLowerCase>();
    if (name == "last word")
        return std::make_unique<TransformerLastWord>();
    return std::make_unique<Transformer>();
}

std::string TransformerLowerCase::operator()(const std::string& text) const {
    return MapBytes(text, [](int c) { return ascii::ToLower(c); });
}

std::string TransformerUpperCase::operator()(const std::string& text) const {
    return MapBytes(text, [](int c) { return ascii::ToUpper(c); });
}

std::string TransformerCapitalize::operator()(const std::string& text) const {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i]))
            ++i;
        if (i == text.size())
            break;
        // Written only ahead of a later word, so "  red   FOX " becomes "Red FOX", the rest of
        // each word keeping its case.
        if (!out.empty())
            out += ' ';
        out += char(ascii::ToUpper(static_cast<unsigned char>(text[i++])));
        while (i < text.size() && !IsSpace(text[i]))
            out += text[i++];
    }
    return out;
}

std::string TransformerFirstWord::operator()(const std::string& text) const {
    const auto begin = std::find_if_not(text.begin(), text.end(), IsSpace);
    return std::string(begin, std::find_if(begin, text.end(), IsSpace));
}

std::string TransformerLastWord::operator()(const std::string& text) const {
    // "red fox " reversed is " xof der", whose first word "xof" turns back into "fox".
    std::string reversed(text.rbegin(), text.rend());
    reversed = TransformerFirstWord()(reversed);
    return std::string(reversed.rbegin(), reversed.rend());
}
