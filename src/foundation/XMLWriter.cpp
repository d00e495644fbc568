#include "foundation/XMLWriter.h"

#include "foundation/UTF8Text.h"
#include "platform/PColor.h"
#include "platform/SRect.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

Unicoder XMLWriter::outputConverter(kUnicodeUTF8Format, kTextEncodingMacRoman);

namespace {

// What the text needs: escaping, and mending first when it holds what an XML document
// cannot (invalid UTF-8, controls but tab, line feed and return, U+FFFE, U+FFFF).
struct Needs {
    bool escaping = false;
    bool mending = false;
};

// What each byte asks of the text, looked up rather than tested in turn.
enum : unsigned char {
    kPlain = 0,
    kEscaped = 1,         // a reference in text and in attribute values
    kEscapedInValues = 2, // a reference in attribute values only (tab, line feed)
    kMended = 4,          // what no XML document holds
    kBeyondASCII = 8,
};

struct ByteClasses {
    unsigned char of[256];
    constexpr ByteClasses() : of() {
        for (int c = 0; c < 256; ++c) {
            if (c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || c == '\r')
                of[c] = kEscaped;
            else if (c == '\t' || c == '\n')
                of[c] = kEscapedInValues;
            else if (c < 0x20)
                of[c] = kMended;
            else if (c >= 0x80)
                of[c] = kBeyondASCII;
            else
                of[c] = kPlain;
        }
    }
};
constexpr ByteClasses kByteClasses;

// Whether eight bytes are all printable ASCII that stands as itself everywhere: no control,
// nothing beyond ASCII and none of & < > " '. Each test finds whether some byte is below a
// bound, or is zero after a mask, without a false finding.
bool AllPlain(std::uint64_t x) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const auto below = [x](unsigned char bound) { return (x - kOnes * bound) & ~x & kHigh; };
    const auto holds = [x](unsigned char c) {
        const std::uint64_t v = x ^ (kOnes * c);
        return (v - kOnes) & ~v & kHigh;
    };
    return ((x & kHigh) | below(0x20) | holds('&') | holds('<') | holds('>') | holds('"') |
            holds('\'')) == 0;
}

#if defined(__SSE2__)
// The same test over sixteen bytes: as signed bytes, controls and everything beyond ASCII
// are below the space.
bool AllPlain(const char* bytes) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    __m128i found = _mm_cmplt_epi8(v, _mm_set1_epi8(0x20));
    for (const char c : {'&', '<', '>', '"', '\''})
        found = _mm_or_si128(found, _mm_cmpeq_epi8(v, _mm_set1_epi8(c)));
    return _mm_movemask_epi8(found) == 0;
}
#endif

Needs NeedsOf(const std::string& text, bool attribute) {
    unsigned char seen = 0;
    const char* bytes = text.data();
    const std::size_t size = text.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= size; i += 16) {
        if (AllPlain(bytes + i))
            continue;
        for (std::size_t k = i; k < i + 16; ++k)
            seen |= kByteClasses.of[static_cast<unsigned char>(bytes[k])];
    }
#endif
    for (; i + 8 <= size; i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, bytes + i, 8);
        if (AllPlain(eight))
            continue;
        for (std::size_t k = i; k < i + 8; ++k)
            seen |= kByteClasses.of[static_cast<unsigned char>(bytes[k])];
    }
    for (; i < size; ++i)
        seen |= kByteClasses.of[static_cast<unsigned char>(bytes[i])];
    Needs needs;
    needs.escaping = (seen & kEscaped) || (attribute && (seen & kEscapedInValues));
    needs.mending = (seen & kMended) || ((seen & kBeyondASCII) && !UTF8Text::IsXMLText(text));
    needs.escaping = needs.escaping || needs.mending;
    return needs;
}

// The reference a character is written as, or none when it stands as itself.
const char* ReferenceFor(char ch, bool keepQuotes, bool attribute) {
    switch (ch) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '\'':
        return "&apos;";
    case '"':
        return keepQuotes ? nullptr : "&quot;";
    case '\r':
        return "&#13;";
    case '\t':
        return attribute ? "&#9;" : nullptr;
    case '\n':
        return attribute ? "&#10;" : nullptr;
    default:
        return nullptr;
    }
}

// Readers turn a raw tab or line break in an attribute value into a space, and a raw
// return anywhere into a line feed; written as references, each reads back as itself. The
// runs between references are copied whole. Sink takes (bytes, count).
template <typename Sink>
void Escape(const std::string& given, bool keepQuotes, bool attribute, Sink&& sink) {
    const Needs needs = NeedsOf(given, attribute);
    if (!needs.escaping) {
        sink(given.data(), given.size());
        return;
    }
    std::string mended;
    if (needs.mending)
        mended = UTF8Text::ToXMLText(given);
    const std::string& text = needs.mending ? mended : given;
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* reference = ReferenceFor(text[i], keepQuotes, attribute);
        if (!reference)
            continue;
        sink(text.data() + run, i - run);
        sink(reference, std::char_traits<char>::length(reference));
        run = i + 1;
    }
    sink(text.data() + run, text.size() - run);
}

std::string Escaped(const std::string& given, bool keepQuotes, bool attribute) {
    std::string out;
    out.reserve(given.size() + given.size() / 8);
    Escape(given, keepQuotes, attribute,
           [&out](const char* bytes, std::size_t count) { out.append(bytes, count); });
    return out;
}

// Straight into the stream's buffer: the stream's own write checks its state and flushes
// its tie on every call, which for a document is millions of small pieces.
void Emit(std::ostream& out, const char* bytes, std::size_t count) {
    std::streambuf* buffer = out.rdbuf();
    if (!buffer || !out.good()) {
        out.setstate(std::ios::badbit);
        return;
    }
    if (buffer->sputn(bytes, std::streamsize(count)) != std::streamsize(count))
        out.setstate(std::ios::badbit);
}

void Escape(std::ostream& out, const std::string& given, bool keepQuotes, bool attribute) {
    Escape(given, keepQuotes, attribute,
           [&out](const char* bytes, std::size_t count) { Emit(out, bytes, count); });
}

// The pieces of a tag or an attribute gathered and handed to the stream at once: each hand
// over is a call through the stream's buffer, and a document is millions of pieces. A piece
// too long for the gathering goes on its own, in its turn.
class Gathered {
public:
    explicit Gathered(std::ostream& out) : mOut(out) {}
    Gathered(const Gathered&) = delete;
    Gathered& operator=(const Gathered&) = delete;

    void Add(const char* bytes, std::size_t count) {
        if (mUsed + count > sizeof mBytes) {
            Flush();
            if (count > sizeof mBytes) {
                Emit(mOut, bytes, count);
                return;
            }
        }
        std::memcpy(mBytes + mUsed, bytes, count);
        mUsed += count;
    }
    void Add(std::string_view text) { Add(text.data(), text.size()); }
    void AddEscaped(const std::string& text, bool attribute) {
        Escape(text, false, attribute,
               [this](const char* bytes, std::size_t count) { Add(bytes, count); });
    }
    void Flush() {
        if (mUsed)
            Emit(mOut, mBytes, mUsed);
        mUsed = 0;
    }

private:
    std::ostream& mOut;
    char mBytes[240];
    std::size_t mUsed = 0;
};

// name="digits" : numbers need no escaping.
template <typename Number>
void PutNumber(std::ostream& out, const std::string& name, Number value) {
    Gathered gathered(out);
    gathered.AddEscaped(name, false);
    char digits[32] = {'=', '"'};
    const auto end = std::to_chars(digits + 2, digits + sizeof digits - 2, value).ptr;
    end[0] = '"';
    end[1] = ' ';
    gathered.Add(digits, std::size_t(end + 2 - digits));
    gathered.Flush();
}

} // namespace

void XMLWriter::XMLHeader(std::ostream& out) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>" << mLineEnd;
}

void XMLWriter::Open(std::ostream& out, const std::string& tag) {
    Gathered gathered(out);
    gathered.Add("<", 1);
    gathered.Add(tag);
    gathered.Add(" ", 1);
    gathered.Flush();
    mOpenTag = tag;
}

void XMLWriter::EndTag(std::ostream& out, bool noLineEnd) {
    const char end[2] = {'>', mLineEnd};
    Emit(out, end, noLineEnd ? 1 : 2);
    mOpenTag.clear();
}

void XMLWriter::Close(std::ostream& out, const std::string& tag) {
    Gathered gathered(out);
    gathered.Add("</", 2);
    gathered.Add(tag);
    const char end[2] = {'>', mLineEnd};
    gathered.Add(end, 2);
    gathered.Flush();
}

void XMLWriter::Close(std::ostream& out) {
    const char end[4] = {' ', '/', '>', mLineEnd};
    Emit(out, end, 4);
    mOpenTag.clear();
}

void XMLWriter::Put(std::ostream& out, const std::string& name, const std::string& value) {
    Gathered gathered(out);
    gathered.AddEscaped(name, false);
    gathered.Add("=\"", 2);
    gathered.AddEscaped(value, true);
    gathered.Add("\" ", 2);
    gathered.Flush();
}

void XMLWriter::Put(std::ostream& out, const std::string& name, long value) {
    PutNumber(out, name, value);
}

void XMLWriter::PutUnsigned(std::ostream& out, const std::string& name, unsigned long value) {
    PutNumber(out, name, value);
}

void XMLWriter::PutBoolean(std::ostream& out, const std::string& name, bool value) {
    Gathered gathered(out);
    gathered.AddEscaped(name, false);
    gathered.Add(value ? "=\"1\" " : "=\"0\" ", 5);
    gathered.Flush();
}

void XMLWriter::PutRect(std::ostream& out, const std::string& name, const Rect& r) {
    Put(out, name, SRect(r).ToString());
}

void XMLWriter::Put(std::ostream& out, const std::string& name, const RGBColor& color) {
    Put(out, name, PColor::ToString(color));
}

void XMLWriter::Put(std::ostream& out, const std::string& name, const SRect& r) {
    Put(out, name, r.ToString());
}

void XMLWriter::PutElement(std::ostream& out, const std::string& tag, const std::string& name,
                           const std::string& value, const std::string& text) {
    Gathered gathered(out);
    gathered.Add("<", 1);
    gathered.Add(tag);
    gathered.Add(" ", 1);
    gathered.AddEscaped(name, false);
    gathered.Add("=\"", 2);
    gathered.AddEscaped(value, true);
    gathered.Add("\" >", 3);
    gathered.AddEscaped(text, false);
    gathered.Add("</", 2);
    gathered.Add(tag);
    const char end[2] = {'>', mLineEnd};
    gathered.Add(end, 2);
    gathered.Flush();
    mOpenTag.clear();
}

std::string XMLWriter::ToXML(const std::string& text, bool keepQuotes) {
    return Escaped(text, keepQuotes, false);
}

std::string XMLWriter::ToXMLAttribute(const std::string& value) {
    return Escaped(value, false, true);
}

void XMLWriter::WriteXML(std::ostream& out, const std::string& text, bool keepQuotes) {
    Escape(out, text, keepQuotes, false);
}

void XMLWriter::WriteXMLAttribute(std::ostream& out, const std::string& value) {
    Escape(out, value, false, true);
}

std::string XMLWriter::ToUnicode(const std::string& text) {
    return outputConverter.ToUnicode(text);
}
