#include "foundation/XMLWriter.h"

#include "foundation/UTF8Text.h"
#include "platform/PColor.h"
#include "platform/SRect.h"

#include <ostream>

Unicoder XMLWriter::outputConverter(kUnicodeUTF8Format, kTextEncodingMacRoman);

namespace {

// Whether the text needs more than copying: a character to escape, a line break or tab an
// attribute value would lose, or text an XML document cannot hold.
bool NeedsWork(const std::string& text, bool attribute) {
    bool beyondASCII = false;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || c == '\r')
            return true;
        if (c < 0x20 && (attribute || (c != '\t' && c != '\n')))
            return true;
        beyondASCII = beyondASCII || c >= 0x80;
    }
    return beyondASCII && !UTF8Text::IsXMLText(text);
}

// Readers turn a raw tab or line break in an attribute value into a space, and a raw
// return anywhere into a line feed; written as references, each reads back as itself.
std::string Escape(const std::string& given, bool keepQuotes, bool attribute) {
    if (given.empty() || given == "1" || given == "0" || !NeedsWork(given, attribute))
        return given;
    const std::string text = UTF8Text::ToXMLText(given);
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 8);
    for (char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '"':
            out += keepQuotes ? "\"" : "&quot;";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            break;
        case '\n':
            out += attribute ? "&#10;" : "\n";
            break;
        default:
            out += ch;
        }
    }
    return out;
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
    out << ToXML(name) << "=\"" << ToXMLAttribute(value) << "\" ";
}

void XMLWriter::Put(std::ostream& out, const std::string& name, long value) {
    Put(out, name, std::to_string(value));
}

void XMLWriter::PutUnsigned(std::ostream& out, const std::string& name, unsigned long value) {
    Put(out, name, std::to_string(value));
}

void XMLWriter::PutBoolean(std::ostream& out, const std::string& name, bool value) {
    out << ToXML(name) << "=\"" << (value ? '1' : '0') << "\" ";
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
    return Escape(text, keepQuotes, false);
}

std::string XMLWriter::ToXMLAttribute(const std::string& value) {
    return Escape(value, false, true);
}

std::string XMLWriter::ToUnicode(const std::string& text) {
    return outputConverter.ToUnicode(text);
}
