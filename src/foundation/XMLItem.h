#pragma once
// One element of an XML document as read: its name, attributes, character data and the
// elements inside it. An item owns its children.

#include "foundation/Unicoder.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class PColor;

// An element's attributes by name, in byte-wise name order, one value per name. Elements
// have few attributes, so they are kept in one sorted block.
class XMLAttributes {
public:
    using Map = std::vector<std::pair<std::string, std::string>>;

    XMLAttributes() = default;
    virtual ~XMLAttributes() = default;

    // Adds the pairs in order; nothing when the lists differ in length.
    virtual void Add(const std::vector<std::string>& names, const std::vector<std::string>& values);
    // Replaces an existing value.
    virtual void Add(const std::string& name, const std::string& value);
    // Empty when absent.
    virtual const std::string& Get(const std::string& name) const;
    virtual bool Has(const std::string& name) const;

    Map::iterator begin() { return mMap.begin(); }
    Map::iterator end() { return mMap.end(); }
    Map::const_iterator begin() const { return mMap.begin(); }
    Map::const_iterator end() const { return mMap.end(); }
    virtual const Map& GetAttributeList() const { return mMap; }
    void Reserve(std::size_t count) { mMap.reserve(count); }

private:
    Map::const_iterator Find(const std::string& name) const;

    Map mMap;
};

class XMLItem {
public:
    using ChildList = std::vector<std::unique_ptr<XMLItem>>;

    // Links itself as the last child of parent, which then owns it.
    XMLItem(std::string nameSpace, std::string kind, XMLItem* parent);
    // An element as the parser gives it: its name "namespace*kind" or "kind", and its name
    // and value pairs up to a terminating null.
    static XMLItem* ForParsed(const char* name, const char** attributes, XMLItem* parent);
    XMLItem(const XMLItem&) = delete;
    XMLItem& operator=(const XMLItem&) = delete;
    virtual ~XMLItem();

    // Elements are made in great numbers and mostly freed with their whole tree: they are
    // cut from shared blocks rather than allocated one by one.
    static void* operator new(std::size_t size);
    static void operator delete(void* item, std::size_t size);

    virtual XMLItem* Parent() const { return mParent; }
    virtual bool IsRoot() const { return mParent == nullptr; }
    virtual XMLItem* Son() const;
    virtual XMLItem* Brother() const { return mBrother; }
    virtual XMLItem* ElderBrother() const { return mElderBrother; }
    virtual XMLItem* LastChild() const;
    // The first child of exactly that kind.
    virtual XMLItem* First(const std::string& kind) const;
    // The next following sibling of exactly that kind.
    virtual XMLItem* Next(const std::string& kind) const;
    // Every element below this one, at any depth.
    virtual long Descendants() const;
    virtual const ChildList& Children() const { return mChildren; }
    // Frees the elements below this one, once a reader has taken all it needs from them.
    void ReleaseChildren();

    virtual bool Is(const std::string& kind) const { return mKind == kind; }
    virtual const std::string& Kind() const { return mKind; }
    virtual std::string Kind() { return mKind; }
    const std::string& Namespace() const;
    // The character data directly inside, in Mac Roman and as UTF-8.
    virtual const std::string& Text() const;
    virtual const std::string& UnicodeText() const { return mUnicodeText; }
    virtual long TextAsInt() const;

    // Name and value pairs up to a terminating null.
    virtual void SetAttributes(const char** attributes);
    virtual void AddAttribute(const std::string& name, const std::string& value);
    // Appends a run of UTF-8 character data to both texts.
    virtual void AddText(const char* chars, unsigned long length);
    virtual void AddText(const std::string& text);

    virtual bool Has(const std::string& name) const { return mAttributes.Has(name); }
    virtual const std::string& Get(const std::string& name) const { return mAttributes.Get(name); }
    // The leading number of the value as a standard stream reads it; 0 when none.
    virtual long GetLong(const std::string& name) const;
    virtual unsigned long GetUnsignedLong(const std::string& name) const;
    virtual double GetDouble(const std::string& name) const;
    // The colour of the value's text form.
    virtual PColor GetColor(const std::string& name) const;
    // "true" and "1" are true, "false" and "0" false, a number is true when not 0.
    virtual bool GetBoolean(const std::string& name) const;
    virtual void Set(const std::string& name, const std::string& value);
    virtual XMLAttributes& Attributes() { return mAttributes; }
    virtual const XMLAttributes& Attributes() const { return mAttributes; }

    // Takes ownership of child and links it after the last child. The child's parent is the
    // constructor's business.
    virtual void AddChild(XMLItem* child);

    // UTF-8 to Mac Roman, for the texts of every item.
    static Unicoder inputConverter;

private:
    // The reader hands a long text over without copying it.
    friend class XMLReader;
    // Appends the text, taking its bytes when this element has none yet.
    void TakeText(std::string& text);

    XMLItem* mParent;
    XMLItem* mBrother = nullptr;
    XMLItem* mElderBrother = nullptr;
    ChildList mChildren;
    XMLAttributes mAttributes;
    std::string mKind;
    // Most elements have no namespace: none is kept for them.
    std::unique_ptr<std::string> mNamespace;
    std::string mUnicodeText;
    // Made from the UTF-8 text when first asked for, and none until then. ASCII reads the
    // same in both, and most text is ASCII.
    mutable std::unique_ptr<std::string> mText;
    bool mASCII = true;
};
