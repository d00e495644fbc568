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
// have few attributes, so they are kept in one sorted block, and most have none: the block is
// made with the first.
class XMLAttributes {
public:
    using Map = std::vector<std::pair<std::string, std::string>>;

    XMLAttributes() = default;
    XMLAttributes(const XMLAttributes& other);
    XMLAttributes& operator=(const XMLAttributes& other);
    XMLAttributes(XMLAttributes&&) noexcept = default;
    XMLAttributes& operator=(XMLAttributes&&) noexcept = default;
    ~XMLAttributes() = default;

    // Adds the pairs in order; nothing when the lists differ in length.
    void Add(const std::vector<std::string>& names, const std::vector<std::string>& values);
    // Replaces an existing value.
    void Add(const std::string& name, const std::string& value);
    // Empty when absent.
    const std::string& Get(const std::string& name) const;
    bool Has(const std::string& name) const;

    Map::iterator begin() { return mMap ? mMap->begin() : Map::iterator(); }
    Map::iterator end() { return mMap ? mMap->end() : Map::iterator(); }
    Map::const_iterator begin() const { return GetAttributeList().begin(); }
    Map::const_iterator end() const { return GetAttributeList().end(); }
    const Map& GetAttributeList() const;
    void Reserve(std::size_t count);

private:
    friend class XMLItem;
    // The parser's name and value pairs, count of them.
    void AddPairs(const char** pairs, std::size_t count);
    Map::const_iterator Find(const std::string& name) const;

    std::unique_ptr<Map> mMap;
};

namespace xml_detail {
// Child lists are small and made in great numbers with their tree: the small ones are cut
// from shared blocks, as the elements are.
void* AllocateList(std::size_t bytes);
void FreeList(void* list, std::size_t bytes);

template <typename T> struct ListAllocator {
    using value_type = T;
    ListAllocator() = default;
    template <typename U> ListAllocator(const ListAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateList(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { FreeList(p, n * sizeof(T)); }
    template <typename U> bool operator==(const ListAllocator<U>&) const { return true; }
    template <typename U> bool operator!=(const ListAllocator<U>&) const { return false; }
};
} // namespace xml_detail

class XMLItem {
public:
    using ChildList =
        std::vector<std::unique_ptr<XMLItem>, xml_detail::ListAllocator<std::unique_ptr<XMLItem>>>;

    // Links itself as the last child of parent, which then owns it.
    XMLItem(std::string nameSpace, std::string kind, XMLItem* parent);
    // An element as the parser gives it: its name "namespace*kind" or "kind", and its name
    // and value pairs up to a terminating null.
    static XMLItem* ForParsed(const char* name, const char** attributes, XMLItem* parent);
    XMLItem(const XMLItem&) = delete;
    XMLItem& operator=(const XMLItem&) = delete;
    ~XMLItem();

    // Elements are made in great numbers and mostly freed with their whole tree: they are
    // cut from shared blocks rather than allocated one by one.
    static void* operator new(std::size_t size);
    static void operator delete(void* item, std::size_t size);

    XMLItem* Parent() const { return mParent; }
    bool IsRoot() const { return mParent == nullptr; }
    XMLItem* Son() const;
    XMLItem* Brother() const { return mBrother; }
    XMLItem* ElderBrother() const { return mElderBrother; }
    XMLItem* LastChild() const;
    // The first child of exactly that kind.
    XMLItem* First(const std::string& kind) const;
    // The next following sibling of exactly that kind.
    XMLItem* Next(const std::string& kind) const;
    // Every element below this one, at any depth.
    long Descendants() const;
    const ChildList& Children() const { return mChildren; }
    // Frees the elements below this one, once a reader has taken all it needs from them.
    void ReleaseChildren();

    bool Is(const std::string& kind) const { return *mKind == kind; }
    const std::string& Kind() const { return *mKind; }
    const std::string& Namespace() const;
    // The character data directly inside, in Mac Roman and as UTF-8.
    const std::string& Text() const;
    const std::string& UnicodeText() const {
        return mUnicodeText != nullptr ? *mUnicodeText : kNoText;
    }
    long TextAsInt() const;

    // Name and value pairs up to a terminating null.
    void SetAttributes(const char** attributes);
    void AddAttribute(const std::string& name, const std::string& value);
    // Appends a run of UTF-8 character data to both texts.
    void AddText(const char* chars, unsigned long length);
    void AddText(const std::string& text);

    bool Has(const std::string& name) const { return mAttributes.Has(name); }
    const std::string& Get(const std::string& name) const { return mAttributes.Get(name); }
    // The leading number of the value as a standard stream reads it; 0 when none.
    long GetLong(const std::string& name) const;
    unsigned long GetUnsignedLong(const std::string& name) const;
    double GetDouble(const std::string& name) const;
    // The colour of the value's text form.
    PColor GetColor(const std::string& name) const;
    // "true" and "1" are true, "false" and "0" false, a number is true when not 0.
    bool GetBoolean(const std::string& name) const;
    void Set(const std::string& name, const std::string& value);
    XMLAttributes& Attributes() { return mAttributes; }
    const XMLAttributes& Attributes() const { return mAttributes; }

    // Takes ownership of child and links it after the last child. The child's parent is the
    // constructor's business.
    void AddChild(XMLItem* child);

    // UTF-8 to Mac Roman, for the texts of every item.
    static Unicoder inputConverter;

private:
    // The reader hands a long text over without copying it.
    friend class XMLReader;
    // Appends the text, taking its bytes when this element has none yet.
    void TakeText(std::string& text);
    // The UTF-8 text, made empty first when there is none.
    std::string& OwnText();
    static const std::string kNoText;

    XMLItem(const char* nameSpace, std::size_t nameSpaceLength, const char* kind,
            std::size_t kindLength, XMLItem* parent);
    void SetNames(const char* nameSpace, std::size_t nameSpaceLength, const char* kind,
                  std::size_t kindLength);

    XMLItem* mParent;
    XMLItem* mBrother = nullptr;
    XMLItem* mElderBrother = nullptr;
    ChildList mChildren;
    XMLAttributes mAttributes;
    // Names recur from element to element: each is kept once for the whole program, and an
    // element points at its own copy only when the common store is full.
    const std::string* mKind = nullptr;
    // None for most elements, which have no namespace.
    const std::string* mNamespace = nullptr;
    // None until the first character data: most elements hold only other elements.
    std::string* mUnicodeText = nullptr;
    // Made from the UTF-8 text when first asked for, and none until then. ASCII reads the
    // same in both, and most text is ASCII.
    mutable std::unique_ptr<std::string> mText;
    bool mASCII = true;
    bool mOwnsKind = false;
    bool mOwnsNamespace = false;
};
