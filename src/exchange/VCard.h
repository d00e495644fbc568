#pragma once
// An electronic business card read from text, as the address book hands it out in drags and
// on the clipboard, and the filling of a note with the person's details. Properties are
// found by name in any case, whatever parameters their keys carry; quoted-printable values
// are decoded, soft line breaks joined; a line too long for a card is passed over.

#include <map>
#include <string>

class Node;

class VCard {
public:
    explicit VCard(const std::string& text);

    // The value of a "BEGIN" line is "VCARD".
    bool IsValid() const;
    std::string FullName() const;
    std::string Org() const;
    std::string EMail() const;
    // The preferred telephone ("PREF" among its types), else the first.
    std::string Telephone() const;
    std::string HomeTelephone() const;
    std::string Address() const;
    std::string AIM() const;
    // The address book's own identifier, white space removed and escapes undone.
    std::string ABUID() const;

    // The value of the first key, in key order, that contains the text, or both texts;
    // empty when none does. Matching is case-sensitive.
    std::string FirstContaining(const std::string& text) const;
    std::string FirstContaining(const std::string& text, const std::string& also) const;

    // Gives a note the card's fields; nothing for a card that is not valid.
    void For(Node* note) const;

    static constexpr std::size_t kLongestLine = 511;

private:
    void Parse();
    // The line from `start`, which moves past its line end.
    std::string NextLine(std::size_t& start) const;
    // The value of the first key, in key order, of the property (in capitals), with the type
    // among its types when one is given.
    std::string First(const std::string& property, const std::string& type = {}) const;

    std::string mText;
    // Keys keep their parameters: "TEL;type=WORK" is one key.
    std::map<std::string, std::string> mFields;
};
