#pragma once
// Writes XML text to a stream: the declaration, start and end tags, empty elements and
// attributes, escaped. It keeps no model: callers emit elements in order, nest them, and
// write character data (escaped with ToXML) between the tags.
//
// An element is Open, attribute writers, then Close(out) for an empty element, or EndTag,
// the content and Close(out, tag).

#include "foundation/Unicoder.h"
#include "toolbox/framework/MacTypes.h"

#include <iosfwd>
#include <string>

class SRect;

class XMLWriter {
public:
    XMLWriter() = default;
    virtual ~XMLWriter() = default;

    virtual void XMLHeader(std::ostream& out);
    virtual void Open(std::ostream& out, const std::string& tag);
    // Ends the start tag; noLineEnd keeps the element's text on the same line.
    virtual void EndTag(std::ostream& out, bool noLineEnd);
    virtual void Close(std::ostream& out, const std::string& tag);
    // Ends an empty element.
    virtual void Close(std::ostream& out);
    // name="value" and a space; numbers and booleans are written straight, without escaping.
    virtual void Put(std::ostream& out, const std::string& name, const std::string& value);
    virtual void Put(std::ostream& out, const std::string& name, long value);
    virtual void PutUnsigned(std::ostream& out, const std::string& name, unsigned long value);
    virtual void PutBoolean(std::ostream& out, const std::string& name, bool value);
    virtual void PutRect(std::ostream& out, const std::string& name, const Rect& r);
    virtual void Put(std::ostream& out, const std::string& name, const RGBColor& color);
    virtual void Put(std::ostream& out, const std::string& name, const SRect& r);
    // A whole element of one attribute and character data, as Open, Put, EndTag(out, true),
    // WriteXML and Close(out, tag) write it, handed to the stream in as few pieces as it fits.
    virtual void PutElement(std::ostream& out, const std::string& tag, const std::string& name,
                            const std::string& value, const std::string& text);

    const std::string& GetOpenTag() const { return mOpenTag; }

    // Character data: the text with "&", "<", ">", "'" and (unless keepQuotes) '"' escaped
    // and a return written as "&#13;", so that it reads back as written. Whatever an XML
    // document cannot hold (invalid UTF-8, controls but tab and line feed, U+FFFE, U+FFFF)
    // is written as U+FFFD, so that a written file always reads.
    static std::string ToXML(const std::string& text, bool keepQuotes = false);
    // An attribute value: as ToXML, with tab and line feed written as "&#9;" and "&#10;" too,
    // which readers would otherwise turn into spaces.
    static std::string ToXMLAttribute(const std::string& value);
    // The same two, written straight to the stream.
    static void WriteXML(std::ostream& out, const std::string& text, bool keepQuotes = false);
    static void WriteXMLAttribute(std::ostream& out, const std::string& value);
    // Mac Roman to UTF-8.
    static std::string ToUnicode(const std::string& text);

    static Unicoder outputConverter;

protected:
    char mLineEnd = '\n';
    std::string mOpenTag;
};
