#include "exchange/VCard.h"

#include "foundation/CharacterClass.h"
#include "foundation/Parser.h"
#include "hypertext/BuiltInPrototypes.h"
#include "model/Node.h"

VCard::VCard(const std::string& text) : mText(text) { Parse(); }

void VCard::Parse() {
    std::size_t start = 0;
    while (start < mText.size()) {
        // Lines end at CR, LF or both: a card pasted into a note has its breaks made CRs.
        std::size_t end = mText.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = mText.size();
        const std::string line = mText.substr(start, end - start);
        start = end + 1;
        if (line.size() > kLongestLine)
            return;
        // A line end before any colon leaves the line without a key.
        const std::size_t colon = line.find_first_of(":\r\n");
        if (colon == std::string::npos || line[colon] != ':')
            continue;
        const std::string key = line.substr(0, colon);
        if (key == "END")
            return;
        const std::size_t valueEnd = line.find_first_of("\r\n", colon + 1);
        mFields[key] = line.substr(colon + 1, valueEnd == std::string::npos ? std::string::npos
                                                                            : valueEnd - colon - 1);
    }
}

std::string VCard::Value(const std::string& key) const {
    const auto found = mFields.find(key);
    return found == mFields.end() ? std::string() : found->second;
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

bool VCard::IsValid() const { return Value("BEGIN") == "VCARD"; }

std::string VCard::FullName() const { return Value("FN"); }

std::string VCard::Org() const { return Value("ORG"); }

std::string VCard::EMail() const { return FirstContaining("EMAIL"); }

std::string VCard::Telephone() const {
    const std::string preferred = FirstContaining("TEL;", "type=pref");
    return preferred.empty() ? FirstContaining("TEL;") : preferred;
}

std::string VCard::HomeTelephone() const {
    const std::string home = FirstContaining("TEL;", "type=HOME");
    return home.empty() ? FirstContaining("TEL;") : home;
}

std::string VCard::Address() const { return FirstContaining("ADR;"); }

std::string VCard::AIM() const { return FirstContaining("X-AIM"); }

std::string VCard::ABUID() const {
    std::string packed;
    for (const char c : FirstContaining("X-ABUID")) {
        if (!ascii::IsSpace(static_cast<unsigned char>(c)))
            packed += c;
    }
    std::string id;
    for (std::size_t i = 0; i < packed.size(); ++i) {
        if (packed[i] == '\\' && i + 1 < packed.size())
            ++i;
        id += packed[i];
    }
    return id;
}

void VCard::For(Node* note) const {
    if (!note || !IsValid())
        return;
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
    if (!id.empty())
        note->Set("URL", "addressbook://" + id);
}
