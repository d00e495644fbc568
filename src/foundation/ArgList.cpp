/*
 * Splits separated text into a vector of strings and joins such a vector again. Add wraps the text
 * in a stream and gives it to a tokenizer, and AddTokens appends what comes back; Set clears the
 * list first. ActionList differs just in the tokenizer it uses.
 */
#include "foundation/ArgList.h"

#include "foundation/ArgListParser.h"

#include <algorithm>
#include <sstream>

ArgList::ArgList(bool keepEmpty) : mKeepEmpty(keepEmpty) {}

ArgList::ArgList(const std::string& text, char separator, bool keepEmpty) : mKeepEmpty(keepEmpty) {
    // The token loop runs at least once, so without this test a list that keeps empty items would
    // start with one empty item.
    if (!text.empty())
        Set(text, separator);
}

ArgList::~ArgList() = default;

void ArgList::Set(const std::string& text, char separator) {
    Clear();
    Add(text, separator);
}

void ArgList::Add(const std::string& text, char separator) {
    std::istringstream in(text);
    ArgListParser parser(in, separator);
    AddTokens(in, parser);
}

// The stream must be the one the parser reads, since its fail state ends the loop. With empty
// items kept, "a," gives "a" and "".
void ArgList::AddTokens(std::istream& in, ArgListParser& parser) {
    while (!in.fail()) {
        std::string item = parser.Token();
        if (!item.empty() || mKeepEmpty)
            mItems.push_back(std::move(item));
    }
}

void ArgList::Clear() { mItems.clear(); }

void ArgList::Remove(const std::string& item) { std::erase(mItems, item); }

std::vector<std::string>::const_iterator ArgList::Find(const std::string& item) const {
    return std::find(mItems.begin(), mItems.end(), item);
}

bool ArgList::Has(const std::string& item) const { return Find(item) != mItems.end(); }

int ArgList::size() const { return int(mItems.size()); }
bool ArgList::empty() const { return mItems.empty(); }

std::string ArgList::at(int i) const {
    if (i < 0 || i >= size())
        return {};
    return mItems[std::size_t(i)];
}

void ArgList::push_back(const std::string& item) { mItems.push_back(item); }

std::string& ArgList::operator[](int i) { return mItems[std::size_t(i)]; }

std::string ArgList::ToString(const std::string& separator) const {
    return JoinItems(mItems, separator, false);
}

std::vector<std::string>& ArgList::GetList() { return mItems; }

ActionList::ActionList(bool keepEmpty) : ArgList(keepEmpty) {}

ActionList::ActionList(const std::string& text, char separator, bool keepEmpty)
    : ArgList(keepEmpty) {
    if (!text.empty())
        Set(text, separator);
}

ActionList::~ActionList() = default;

// Repeated from ArgList because Add is not virtual: the inherited Set would call ArgList::Add and
// split braced blocks.
void ActionList::Set(const std::string& text, char separator) {
    Clear();
    Add(text, separator);
}

void ActionList::Add(const std::string& text, char separator) {
    std::istringstream in(text);
    ActionListParser parser(in, separator);
    AddTokens(in, parser);
}

std::string JoinItems(const std::vector<std::string>& items, const std::string& separator,
                      bool quoteItemsHoldingSeparator) {
    std::string out;
    for (const auto& item : items) {
        // Tests the output, not the position: "", "a", "", "b" joined by "," give "a,,b".
        if (!out.empty())
            out += separator;
        // An empty separator is found in every item, so each is then quoted.
        if (quoteItemsHoldingSeparator && item.find(separator) != std::string::npos)
            out += '"' + item + '"';
        else
            out += item;
    }
    return out;
}
