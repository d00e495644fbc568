/*
 * Reads a business card into a map from key to value and copies its details to a note. The
 * constructor parses the text once, and the accessors search the map afterwards, reading each key
 * through VCardKey so that group prefixes, parameters and letter case do not get in the way. For
 * refuses a card that is not valid, then fills the note's text, name and attributes from those
 * accessors.
 */
#include "exchange/VCard.h"

#include "exchange/MailText.h"
#include "exchange/VCardKey.h"
#include "foundation/CharacterClass.h"
#include "foundation/Parser.h"
#include "hypertext/BuiltInPrototypes.h"
#include "model/Node.h"

VCard::VCard(const std::string& text) : mText(text) { Parse(); }

std::string VCard::NextLine(std::size_t& start) const {
    // Lines end at CR, LF or both: a card pasted into a note has its breaks made CRs.
    std::size_t end = mText.find_first_of("\r\n", start);
    // The last line may lack a line end. `start` then ends up one past the text, so callers must
    // check it against the size before asking for another line.
    if (end == std::string::npos)
        end = mText.size();
    std::string line = mText.substr(start, end - start);
    start = mText.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    return line;
}

void VCard::Parse() {
    std::size_t start = 0;
    while (start < mText.size()) {
        const std::string line = NextLine(start);
        // A longer line (a photo written unfolded) is passed over, and the card read on.
        if (line.size() > kLongestLine)
            continue;
        // The first colon ends the key, so a value may hold colons of its own, as a web address
        // does.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string key = line.substr(0, colon);
        const VCardKey property(key);
        // Reading stops at the first card's end; later cards in the same text are not read.
        if (property.Property() == "END")
            return;
        std::string value = line.substr(colon + 1);
        if (property.IsQuotedPrintable()) {
            // A soft line break: the "=" that ends a line joins the next line to it.
            std::string joined = value;
            // Tests the line just read, not the joined text, so joining stops at the first line
            // without a final "=". The "=" and the line feed stay in `joined` for the decoder:
            // "caf=" and "e" go to it as "caf=", a line feed and "e".
            while (!value.empty() && value.back() == '=' && start < mText.size()) {
                value = NextLine(start);
                joined += "\n" + value;
            }
            value = MailText::ToUTF8(MailText::QuotedPrintable(joined), property.Charset());
        }
        // Lines whose keys are spelled exactly alike share one entry, and the later value stays.
        // "TEL;type=HOME" and "TEL;type=WORK" are two entries.
        mFields[key] = value;
    }
}

std::string VCard::First(const std::string& property, const std::string& type) const {
    // The map is sorted by key, so the first match is not necessarily the first in the card:
    // "TEL;type=HOME" is met before "TEL;type=WORK" in whatever order they were written.
    for (const auto& [key, value] : mFields) {
        const VCardKey read(key);
        if (read.Property() == property && (type.empty() || read.HasType(type)))
            return value;
    }
    return std::string();
}

std::string VCard::FirstContaining(const std::string& text) const {
    for (const auto& [key, value] : mFields) {
        if (key.find(text) != std::string::npos)
            return value;
    }
    return std::string();
}

std::string VCard::FirstContaining(const std::string& text, const std::string& also) const {
    for (const auto& [key, value] : mFields) {
        if (key.find(text) != std::string::npos && key.find(also) != std::string::npos)
            return value;
    }
    return std::string();
}

// The property name may be in any case, but the value must be "VCARD" in capitals.
bool VCard::IsValid() const { return First("BEGIN") == "VCARD"; }

std::string VCard::FullName() const { return First("FN"); }

std::string VCard::Org() const { return First("ORG"); }

std::string VCard::EMail() const { return First("EMAIL"); }

std::string VCard::Telephone() const {
    const std::string preferred = First("TEL", "PREF");
    return preferred.empty() ? First("TEL") : preferred;
}

std::string VCard::HomeTelephone() const {
    const std::string home = First("TEL", "HOME");
    return home.empty() ? First("TEL") : home;
}

std::string VCard::Address() const { return First("ADR"); }

std::string VCard::AIM() const { return First("X-AIM"); }

std::string VCard::ABUID() const {
    std::string packed;
    for (const char c : First("X-ABUID")) {
        if (!ascii::IsSpace(static_cast<unsigned char>(c)))
            packed += c;
    }
    std::string id;
    for (std::size_t i = 0; i < packed.size(); ++i) {
        // A backslash gives way to the character after it, so "A\:B" becomes "A:B"; one at the
        // very end is kept.
        if (packed[i] == '\\' && i + 1 < packed.size())
            ++i;
        id += packed[i];
    }
    return id;
}

void VCard::For(Node* note) const {
    if (!note || !IsValid())
        return;
    // Text the note already has is kept, as is a title below; the attributes are set regardless.
    if (note->GetText().empty())
        note->SetText(Parser::CRLF(mText));
    note->Set("RawData", mText);
    if (note->IsUntitled())
        note->SetName(FullName());
    note->Set("FullName", FullName());
    note->Set("Email", EMail());
    note->Set("Organization", Org());
    note->Set("Telephone", Telephone());
    note->Set("Address", Address());
    note->Set("AIM", AIM());
    BuiltInPrototypes prototypes(note->GetHypertext());
    if (Node* person = prototypes.HasPersonPrototype())
        note->SetPrototype(person, false);
    else
        note->Set("KeyAttributes", "FullName;Organization;Address;Telephone;Email;URL;");
    const std::string id = ABUID();
    // Without an identifier the note's URL is left as it was.
    if (!id.empty())
        note->Set("URL", "addressbook://" + id);
}
