#include "foundation/XMLWriter.h"

#include "platform/PColor.h"
#include "platform/SRect.h"

#include <ostream>

Unicoder XMLWriter::outputConverter(kUnicodeUTF8Format, kTextEncodingMacRoman);

namespace {

// A character no XML document may hold.
bool IsForbiddenControl(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

bool NeedsWork(const std::string& text) {
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '&' || c == '<' || c == '>' || c == '"' || c == '\'' || IsForbiddenControl(c))
            return true;
    }
    return false;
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
    out << ToXML(name) << "=\"" << ToXML(value) << "\" ";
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
    if (text.empty() || text == "1" || text == "0" || !NeedsWork(text))
        return text;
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
            if (keepQuotes)
                out += ch;
            else
                out += "&quot;";
            break;
        default:
            if (!IsForbiddenControl(static_cast<unsigned char>(ch)))
                out += ch;
        }
    }
    return out;
}

std::string XMLWriter::ToUnicode(const std::string& text) {
    return outputConverter.ToUnicode(text);
}
