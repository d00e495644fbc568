#pragma once
// What a card line's key says: the property's name (a group such as "item1." dropped), its
// types ("TEL;WORK;VOICE;PREF", "TEL;type=work,pref", "TEL;PREF=1") and its encoding and
// character set, every name and type in capitals, as cards of every version write them.

#include <string>
#include <vector>

class VCardKey {
public:
    explicit VCardKey(const std::string& key);

    const std::string& Property() const { return mProperty; }
    // Whether the types include this one, given in capitals.
    bool HasType(const std::string& type) const;
    bool IsQuotedPrintable() const { return mEncoding == "QUOTED-PRINTABLE"; }
    // Empty when the key names none.
    const std::string& Charset() const { return mCharset; }

private:
    std::string mProperty;
    std::vector<std::string> mTypes;
    std::string mEncoding;
    std::string mCharset;
};
