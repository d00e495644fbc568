/*
 * Splits separated text with ArgList and applies the tokens left to right to a vector that keeps
 * insertion order. Additions, removals and toggles go through the virtual do_ methods, which look
 * items up by linear, exact comparison. With ',' as separator, "a,b,~a,+c" leaves b, c.
 */
#include "foundation/SetList.h"

#include "foundation/ArgList.h"

#include <algorithm>

SetList::SetList() = default;

SetList::SetList(const std::string& text, char separator) {
    // During construction the do_ calls reach this class's versions, not a derived class's
    // overrides.
    if (!text.empty())
        Set(text, separator);
}

SetList::~SetList() = default;

void SetList::Set(const std::string& text, char separator) {
    mItems.clear();
    Add(text, separator);
}

void SetList::Add(const std::string& text, char separator) {
    const ArgList tokens(text, separator);
    for (const auto& token : tokens.GetList()) {
        switch (token[0]) {
        case '+':
            do_insert(token.substr(1));
            break;
        case '~':
            do_toggle(token.substr(1));
            break;
        case '-':
            // "-5" is inserted whole, so only Remove or a toggle can take out the item "5"; "-x"
            // removes "x".
            if (token.size() > 1 && token[1] >= '0' && token[1] <= '9')
                do_insert(token);
            else
                do_remove(token.substr(1));
            break;
        default:
            do_insert(token);
            break;
        }
    }
}

void SetList::Remove(const std::string& text, char separator) {
    const ArgList tokens(text, separator, true);
    // Prefixes have no meaning here: "-5" removes the item "-5".
    for (const auto& token : tokens.GetList())
        do_remove(token);
}

void SetList::Toggle(const std::string& text, char separator) {
    const ArgList tokens(text, separator);
    for (const auto& token : tokens.GetList())
        do_toggle(token);
}

std::vector<std::string>::const_iterator SetList::Find(const std::string& item) const {
    return std::find(mItems.begin(), mItems.end(), item);
}

bool SetList::Has(const std::string& item) const { return Find(item) != mItems.end(); }

int SetList::size() const { return int(mItems.size()); }
bool SetList::empty() const { return mItems.empty(); }

std::string SetList::ToString(const std::string& separator) const {
    return JoinItems(mItems, separator, true);
}

// Edits through this reference bypass the duplicate check in do_insert, so the caller must keep
// items unique.
std::vector<std::string>& SetList::GetList() { return mItems; }

void SetList::do_insert(const std::string& item) {
    if (!Has(item))
        mItems.push_back(item);
}

void SetList::do_remove(const std::string& item) { std::erase(mItems, item); }

// An item toggled off and on again moves to the end.
void SetList::do_toggle(const std::string& item) {
    if (Has(item))
        do_remove(item);
    else
        mItems.push_back(item);
}
