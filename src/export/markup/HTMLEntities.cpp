/*
 * Turns text into what HTML can hold: character references, escaped angle brackets and quotes, and
 * attribute values. EntityFilter walks UTF-16 units and feeds each to a TagState, which tells it
 * whether the unit lies inside a code element. TextFilter and AttributeValue build on the same
 * rule that an ampersand already starting a reference stays as it is.
 */
#include "export/markup/HTMLMarkup.h"

#include "foundation/UTF8Text.h"
#include "toolbox/text/TextUnits.h"

#include <ostream>

namespace {

// The first iterator must stand on the ampersand, since the scan starts one past it. The form
// alone is tested, not the name: "&foo;" and "&#233;" pass, "&b=2" fails at the "=".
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

bool IsSurrogate(unsigned long c) { return c >= 0xD800 && c <= 0xDFFF; }

// The references of characters above ASCII, written straight into the buffer; a surrogate
// standing alone is no character and is written as the replacement character.
void AppendEntity(std::string& out, unsigned long c) {
    if (IsSurrogate(c))
        c = 0xFFFD;
    if (c == '&') {
        out += "&amp;";
    } else if (c < 127) {
        out += static_cast<char>(c);
    } else {
        static const char kDigits[] = "0123456789abcdef";
        // Two hexadecimal digits for each byte, so the largest value fits.
        char digits[2 * sizeof c];
        int n = 0;
        // Digits come out lowest first and are written back in reverse: 0xE9 stores "9", "e" and
        // becomes "&#xe9;".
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

// Text that ends partway through the pattern counts as a match, so a tag cut off at the end is
// still recognised.
bool HTMLMarkup::TagState::Match(const std::u16string& s, iterator at, iterator end) const {
    for (const char16_t c : s) {
        if (at == end)
            return true;
        if (*at++ != c)
            return false;
    }
    return true;
}

// Call once for each unit, in order. In "<code>x</code>" the first "<" gives kOpening, its ">"
// kOpened, "x" kInside, the next "<" kClosing and the last ">" kOutside; the brackets of the tags
// themselves are thus never seen as inside.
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
        // An empty element closes right after its opening tag.
        mState = Match(mClose, at, end) ? kClosing : kInside;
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

// Returns the place just past the ">" of the closing tag, or end if there is none. A state that
// starts outside needs at to stand on an opening tag, or the loop stops after one unit.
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
        code.Scan(at, units.end());
        const char16_t c = *at;
        // Without quoteAll, brackets pass as HTML except within a code element, where "a<b"
        // becomes "a&lt;b". The unit must be scanned first, so that the "<" of the closing tag no
        // longer counts as inside.
        const bool escape = quoteAll || code.GetState() == TagState::kInside;
        if (c == '<')
            out += escape ? "&lt;" : "<";
        else if (c == '>')
            out += escape ? "&gt;" : ">";
        else if (c == '&')
            out += keepAmpersands || EntityAt(at, units.end()) ? "&" : "&amp;";
        else if (c >= 0xD800 && c <= 0xDBFF && at + 1 != units.end() && at[1] >= 0xDC00 &&
                 at[1] <= 0xDFFF) {
            // One reference for the whole character, never one for each half.
            AppendEntity(out, 0x10000 + ((unsigned long)(c - 0xD800) << 10) + (at[1] - 0xDC00));
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written
            // "&#x1f600;". Its second half is stepped over here but still scanned, which keeps the
            // state at one call for each unit.
            ++at;
            code.Scan(at, units.end());
        } else
            AppendEntity(out, c);
    }
    return out;
}

std::string HTMLMarkup::EncodeQuotes(const std::string& text) {
    return Replace(text, '"', "&quot;");
}

// Ampersands go first, so a literal "&lt;" becomes "&amp;lt;" and shows as typed; EntityFilter
// then leaves "&amp;" alone. In the other order the references it writes would be escaped again.
std::string HTMLMarkup::TextFilter(const std::string& text) {
    return EntityFilter(EncodeAmpersands(text), false, true);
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

// A reference already present is kept, so filtering a value twice changes nothing more: "?a=1&b=2"
// becomes "?a=1&amp;b=2" and stays so. Characters above ASCII are not turned into references here.
std::string HTMLMarkup::AttributeValue(const std::string& given) {
    // Bytes that are no character, and controls, have no place in an attribute.
    const std::string value = UTF8Text::IsXMLText(given) ? given : UTF8Text::ToXMLText(given);
    std::string out;
    out.reserve(value.size() + value.size() / 5);
    for (auto at = value.begin(); at != value.end(); ++at) {
        switch (*at) {
        case '&':
            out += EntityAt(at, value.end()) ? "&" : "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += *at;
        }
    }
    return out;
}

// The range is in UTF-16 units with end exclusive. It needs start within the text, or substr
// throws, and end not below start, or the count wraps to a huge one.
std::string HTMLMarkup::UTF8(const std::u16string& text, long start, long end) {
    return toolbox::text::TextUnits::ToUTF8(
        std::u16string_view(text).substr(std::size_t(start), std::size_t(end - start)));
}
