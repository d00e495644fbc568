// Finding notes by their text, and the model's answers about words and attributes.

#include "hypertext/Larch.h"

#include "model/Attribute.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "model/Props.h"
#include "model/Value.h"

#include <boost/regex.hpp>

// Appends to `found`, in GetAllNodes() order, the notes other than the root that pass both tests,
// and returns how many it added, not the size of `found`. A null keyword drops the keyword test.
int Larch::Find(const char* pattern, Attribute* keyword, unsigned char caseSensitive,
                NodeVector& found) const {
    const std::string text = pattern ? pattern : "";
    boost::regex expression;
    try {
        const boost::regex::flag_type flags =
            caseSensitive == 0 ? boost::regex::perl | boost::regex::icase : boost::regex::perl;
        expression.assign(text, flags);
    } catch (const std::exception&) {
        // A malformed pattern gives the same 0 as no match, with `found` untouched.
        return 0;
    }
    // Matched into a list of its own first: a search that fails midway adds nothing.
    std::vector<Node*> matched;
    try {
        for (Node* note : GetAllNodes()) {
            if (note == nullptr || note == Root())
                continue;
            // An empty pattern matches at any text, even none, so notes without text stay in; with
            // a keyword, the search then lists all notes that have it.
            if (!text.empty() && !note->HasText())
                continue;
            if (keyword && !note->HasKeyword(keyword))
                continue;
            const std::string body = note->GetText();
            if (boost::regex_search(body, expression))
                matched.push_back(note);
        }
    } catch (const std::exception&) {
        // Too complex to match in bounded time, among others.
        return 0;
    }
    for (Node* note : matched)
        found.push_back(note);
    return int(matched.size());
}

// ASCII letters only, with a capital past the first letter and a lowercase one anywhere:
// "LarchTree" and "larchTree" pass, "Larch", "LARCH", "Larch2" and an empty word fail.
bool Larch::IsWikiWord(const std::string& word) const {
    bool upperAfterFirst = false;
    bool lower = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        const bool isUpper = c >= 'A' && c <= 'Z';
        const bool isLower = c >= 'a' && c <= 'z';
        if (!isUpper && !isLower)
            return false;
        upperAfterFirst = upperAfterFirst || (isUpper && i > 0);
        lower = lower || isLower;
    }
    return upperAfterFirst && lower;
}

int Larch::KeywordCount() const {
    const Attribute* user = Attributes()->GetAttribute("User");
    return user && user->IsValid() ? CountAttributesIn(user) : 0;
}

// An empty result can mean an unknown or invalid attribute, no default value, or a default whose
// XML is empty.
std::string Larch::GetDefaultValueOf(const std::string& name) const {
    const Attribute* attribute = GetAttribute(name);
    if (attribute == nullptr || !attribute->IsValid())
        return std::string();
    const Value* value = attribute->GetDefaultValue(Root());
    return value ? value->AsXML() : std::string();
}
