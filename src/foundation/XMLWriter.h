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
    // Every typed writer goes through this one.
    virtual void Put(std::ostream& out, const std::string& name, const std::string& value);
    virtual void Put(std::ostream& out, const std::string& name, long value);
    virtual void PutUnsigned(std::ostream& out, const std::string& name, unsigned long value);
    virtual void PutBoolean(std::ostream& out, const std::string& name, bool value);
    virtual void PutRect(std::ostream& out, const std::string& name, const Rect& r);
    virtual void Put(std::ostream& out, const std::string& name, const RGBColor& color);
    virtual void Put(std::ostream& out, const std::string& name, const SRect& r);
    virtual std::string StripControlCharacters(std::string& text) const;

    const std::string& GetOpenTag() const { return mOpenTag; }

    // The text with "&", "<", ">", "'" and (unless keepQuotes) '"' escaped; control
    // characters other than tab, line feed and return, which XML cannot carry, are left out.
    static std::string ToXML(const std::string& text, bool keepQuotes = false);
    // Mac Roman to UTF-8.
    static std::string ToUnicode(const std::string& text);

    static Unicoder outputConverter;

protected:
    char mLineEnd = '\n';
    std::string mOpenTag;
};
