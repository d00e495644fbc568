#include "foundation/XMLWriter.h"

#include "foundation/UTF8Text.h"
#include "platform/PColor.h"
#include "platform/SRect.h"

#include <ostream>
#include <string>

Unicoder XMLWriter::outputConverter(kUnicodeUTF8Format, kTextEncodingMacRoman);

namespace {

// What the text needs: escaping, and mending first when it holds what an XML document
// cannot (invalid UTF-8, controls but tab, line feed and return, U+FFFE, U+FFFF).
struct Needs {
    bool escaping = false;
    bool mending = false;
};

Needs NeedsOf(const std::string& text, bool attribute) {
    Needs needs;
    bool beyondASCII = false;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || c == '\r')
            needs.escaping = true;
        else if (c < 0x20 && (c == '\t' || c == '\n'))
            needs.escaping = needs.escaping || attribute;
        else if (c < 0x20)
            needs.mending = true;
        beyondASCII = beyondASCII || c >= 0x80;
    }
    needs.mending = needs.mending || (beyondASCII && !UTF8Text::IsXMLText(text));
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

void Escape(std::ostream& out, const std::string& given, bool keepQuotes, bool attribute) {
    Escape(given, keepQuotes, attribute, [&out](const char* bytes, std::size_t count) {
        out.write(bytes, std::streamsize(count));
    });
}

} // namespace

void XMLWriter::XMLHeader(std::ostream& out) {
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>" << mLineEnd;
}

void XMLWriter::Open(std::ostream& out, const std::string& tag) {
    out << '<' << tag << ' ';
    mOpenTag = tag;
}

void XMLWriter::EndTag(std::ostream& out, bool noLineEnd) {
    out << '>';
    if (!noLineEnd)
        out << mLineEnd;
    mOpenTag.clear();
}

void XMLWriter::Close(std::ostream& out, const std::string& tag) {
    out << "</" << tag << '>' << mLineEnd;
}

void XMLWriter::Close(std::ostream& out) {
    out << " />" << mLineEnd;
    mOpenTag.clear();
}

void XMLWriter::Put(std::ostream& out, const std::string& name, const std::string& value) {
    WriteXML(out, name);
    out.write("=\"", 2);
    WriteXMLAttribute(out, value);
    out.write("\" ", 2);
}

void XMLWriter::Put(std::ostream& out, const std::string& name, long value) {
    Put(out, name, std::to_string(value));
}

void XMLWriter::PutUnsigned(std::ostream& out, const std::string& name, unsigned long value) {
    Put(out, name, std::to_string(value));
}

void XMLWriter::PutBoolean(std::ostream& out, const std::string& name, bool value) {
    WriteXML(out, name);
    out << "=\"" << (value ? '1' : '0') << "\" ";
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

std::string XMLWriter::StripControlCharacters(std::string& text) const { return text; }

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
