/*
 * Takes apart the key of a card line, the text before the colon, into a property name, its types,
 * an encoding and a character set. The constructor does all the work: it splits at semicolons,
 * takes the first part as the name and sorts the others by what they say. Everything is stored in
 * capitals, so names and types have to be asked for in capitals.
 */
#include "exchange/VCardKey.h"

#include "foundation/CharacterClass.h"

#include <algorithm>

namespace {

std::string Upper(std::string text) {
    for (char& c : text)
        c = char(ascii::ToUpper(static_cast<unsigned char>(c)));
    return text;
}

// The parts of the text between the separators.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // For the last part `end` is npos, and substr cuts the huge length down to what remains.
        // Even an empty text gives one part, so the constructor's front() has something to refer
        // to.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

std::string Unquoted(const std::string& text) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"'
               ? text.substr(1, text.size() - 2)
               : text;
}

} // namespace

VCardKey::VCardKey(const std::string& key) {
    std::vector<std::string> parts = Split(key, ';');
    const std::string& name = parts.front();
    const std::size_t dot = name.rfind('.');
    // A group prefix is dropped: "item1.TEL" is the property TEL.
    mProperty = Upper(dot == std::string::npos ? name : name.substr(dot + 1));
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string parameter = Upper(parts[i]);
        const std::size_t equals = parameter.find('=');
        if (equals == std::string::npos) {
            // Older cards write the types and the encoding bare.
            if (parameter == "QUOTED-PRINTABLE" || parameter == "BASE64" || parameter == "8BIT")
                mEncoding = parameter;
            else
                mTypes.push_back(parameter);
            continue;
        }
        const std::string what = parameter.substr(0, equals);
        const std::string value = Unquoted(parameter.substr(equals + 1));
        if (what == "TYPE") {
            // The quotes are already off, so type="home,work" gives the two types HOME and WORK.
            for (const std::string& type : Split(value, ','))
                mTypes.push_back(type);
        } else if (what == "PREF") {
            // The value is ignored: PREF=1 and PREF=2 both count as the bare type PREF.
            mTypes.push_back("PREF");
        } else if (what == "ENCODING") {
            mEncoding = value;
        } else if (what == "CHARSET") {
            mCharset = value;
        }
    }
}

bool VCardKey::HasType(const std::string& type) const {
    return std::find(mTypes.begin(), mTypes.end(), type) != mTypes.end();
}
