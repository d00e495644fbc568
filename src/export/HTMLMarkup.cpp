/*
 * Turns text into HTML by walking it unit by unit and replacing what needs an entity. EntityFilter
 * works on UTF-16 and runs a TagState alongside, whose state decides whether angle brackets are
 * escaped; EncodeQuotes and EncodeAmpersands replace a single character in the bytes. A TagState
 * remembers its place between calls, so it must be fed consecutive positions of one text.
 */
#include "export/HTMLMarkup.h"

#include "foundation/UTF8Text.h"

#include <ostream>

namespace {

// The range must not be empty, as the scan starts one past first. "&amp;" is accepted at its ";",
// "& b" is turned down at the space, and "&amp" without a ";" runs to the end and is turned down
// too.
template <typename Iterator> bool EntityAt(Iterator first, Iterator last) {
    for (Iterator at = first + 1; at != last; ++at) {
        const auto c = *at;
        if (c == ';')
            return true;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '#')
            return false;
    }
    return false;
}

std::string Replace(const std::string& text, char c, const char* with) {
    std::string out;
    out.reserve(text.size());
    for (const char b : text) {
        if (b == c)
            out += with;
        else
            out += b;
    }
    return out;
}

// The references of code units above ASCII, written straight into the buffer.
void AppendEntity(std::string& out, unsigned long c) {
    if (c == '&') {
        out += "&amp;";
    } else if (c < 127) {
        out += static_cast<char>(c);
    } else {
        static const char kDigits[] = "0123456789abcdef";
        char digits[2 * sizeof c];
        int n = 0;
        // Digits come out lowest first and are written back in reverse: 0xE9 yields "9", then "e",
        // and ends as "&#xe9;".
        for (unsigned long v = c; v; v >>= 4)
            digits[n++] = kDigits[v & 0xF];
        out += "&#x";
        while (n > 0)
            out += digits[--n];
        out += ';';
    }
}

} // namespace

HTMLMarkup::TagState::TagState(const std::string& open, const std::string& close)
    : mOpen(open.begin(), open.end()), mClose(close.begin(), close.end()) {}

bool HTMLMarkup::TagState::Match(const std::u16string& s, iterator at, iterator end) const {
    for (const char16_t c : s) {
        if (at == end)
            return true;
        if (*at++ != c)
            return false;
    }
    return true;
}

void HTMLMarkup::TagState::Scan(iterator at, iterator end) {
    if (at == end)
        return;
    switch (mState) {
    case kOutside:
        if (Match(mOpen, at, end))
            mState = kOpening;
        break;
    case kOpening:
        if (*at == '>')
            mState = kOpened;
        break;
    case kOpened:
        mState = kInside;
        break;
    case kInside:
        if (Match(mClose, at, end))
            mState = kClosing;
        break;
    case kClosing:
        if (*at == '>')
            mState = kOutside;
        break;
    }
}

// Starts from the current state. If the element has not been entered and the first unit does not
// open it, the loop stops after that one unit.
HTMLMarkup::TagState::iterator HTMLMarkup::TagState::EndOfTag(iterator at, iterator end) {
    while (at != end) {
        Scan(at, end);
        ++at;
        if (mState == kOutside)
            break;
    }
    return at;
}

std::string HTMLMarkup::EntityFilter(const std::string& text, bool keepAmpersands, bool quoteAll) {
    const std::u16string units = UTF8Text::ToUTF16(text);
    std::string out;
    out.reserve(text.size() + text.size() / 5);
    TagState code("<code", "</code");
    for (auto at = units.begin(); at != units.end(); ++at) {
        // Scanned before the unit is judged, so the tags themselves stay markup. In
        // "<code>a<b</code>" the first ">" only moves to kOpened and "a" to kInside, so the "<"
        // before "b" becomes "&lt;"; the "<" of "</code" has already moved to kClosing and passes
        // unchanged.
        code.Scan(at, units.end());
        const char16_t c = *at;
        const bool escape = quoteAll || code.GetState() == TagState::kInside;
        if (c == '<')
            out += escape ? "&lt;" : "<";
        else if (c == '>')
            out += escape ? "&gt;" : ">";
        else if (c == '&')
            out += keepAmpersands || EntityAt(at, units.end()) ? "&" : "&amp;";
        else
            AppendEntity(out, c);
    }
    return out;
}

std::string HTMLMarkup::EncodeQuotes(const std::string& text) {
    return Replace(text, '"', "&quot;");
}

std::string HTMLMarkup::EncodeAmpersands(const std::string& text) {
    return Replace(text, '&', "&amp;");
}

void HTMLMarkup::AsEntity(std::ostream& out, long c) {
    std::string one;
    AppendEntity(one, static_cast<unsigned long>(c));
    out << one;
}

bool HTMLMarkup::IsEntity(std::string::const_iterator first, std::string::const_iterator last) {
    return EntityAt(first, last);
}
