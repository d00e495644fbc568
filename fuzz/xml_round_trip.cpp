// Whatever the program holds as element names, attribute values and text, written with the
// XML writer, must read back as it was (with U+FFFD where XML cannot hold a character), at
// the first try, in memory and as a stream. The input is cut at NUL bytes into name, value
// and text, element after element.

#include "foundation/UTF8Text.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "foundation/XMLWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A name XML allows, made from any bytes: letters, digits and a few marks, never the
// reserved "xml" start nor a namespace prefix.
std::string AsName(const std::string& bytes) {
    std::string name;
    for (const char c : bytes)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
            (!name.empty() && ((c >= '0' && c <= '9') || c == '-' || c == '.')))
            name += c;
    if (name.size() < 3 || (name[0] | 0x20) == 'x')
        name = "n" + name;
    return name;
}

struct Element {
    std::string name, value, text;
};

void Check(const XMLReader& reader, const std::vector<Element>& elements) {
    if (reader.GetRoot() == nullptr || reader.HeldInvalidText() ||
        reader.GetRoot()->Children().size() != elements.size())
        std::abort();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const XMLItem& item = *reader.GetRoot()->Children()[i];
        if (item.Kind() != elements[i].name ||
            item.Get(elements[i].name) != UTF8Text::ToXMLText(elements[i].value) ||
            item.UnicodeText() != UTF8Text::ToXMLText(elements[i].text))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            fields.emplace_back();
        else
            fields.back() += char(data[i]);
    }
    std::vector<Element> elements;
    for (std::size_t i = 0; i < fields.size(); i += 3)
        elements.push_back({AsName(fields[i]), i + 1 < fields.size() ? fields[i + 1] : "",
                            i + 2 < fields.size() ? fields[i + 2] : ""});

    XMLWriter writer;
    std::ostringstream out;
    writer.XMLHeader(out);
    writer.Open(out, "root");
    writer.EndTag(out, false);
    for (const Element& e : elements) {
        writer.Open(out, e.name);
        writer.Put(out, e.name, e.value);
        writer.EndTag(out, true);
        out << XMLWriter::ToXML(e.text, e.text.size() % 2 == 0);
        writer.Close(out, e.name);
    }
    writer.Close(out, "root");
    const std::string xml = out.str();

    XMLReader fromText;
    if (!fromText.Parse(xml))
        std::abort();
    Check(fromText, elements);
    XMLReader fromStream;
    std::istringstream in(xml);
    if (!fromStream.Parse(in, long(xml.size())))
        std::abort();
    Check(fromStream, elements);
    return 0;
}
