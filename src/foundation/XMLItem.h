#pragma once
// One element of an XML document as read: its name, attributes, character data and the
// elements inside it. An item owns its children.

#include "foundation/Unicoder.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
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

class XMLItem;

// The elements inside an element, in order, owned by it: a sequence of unique pointers with
// the operations of a standard one. Most elements hold one element or none: one is kept in
// place, and a block is made only for a second.
class XMLChildList {
public:
    using value_type = std::unique_ptr<XMLItem>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = value_type&;
    using const_reference = const value_type&;
    using pointer = value_type*;
    using const_pointer = const value_type*;
    using iterator = value_type*;
    using const_iterator = const value_type*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    XMLChildList() noexcept : mOne() {}
    XMLChildList(XMLChildList&& other) noexcept;
    XMLChildList& operator=(XMLChildList&& other) noexcept;
    XMLChildList(const XMLChildList&) = delete;
    XMLChildList& operator=(const XMLChildList&) = delete;
    ~XMLChildList();

    iterator begin() noexcept { return Data(); }
    iterator end() noexcept { return Data() + mSize; }
    const_iterator begin() const noexcept { return Data(); }
    const_iterator end() const noexcept { return Data() + mSize; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    size_type size() const noexcept { return mSize; }
    bool empty() const noexcept { return mSize == 0; }
    reference operator[](size_type i) { return Data()[i]; }
    const_reference operator[](size_type i) const { return Data()[i]; }
    // Raises std::out_of_range past the end.
    reference at(size_type i);
    const_reference at(size_type i) const;
    reference front() { return Data()[0]; }
    const_reference front() const { return Data()[0]; }
    reference back() { return Data()[mSize - 1]; }
    const_reference back() const { return Data()[mSize - 1]; }

    void reserve(size_type count);
    // Room for one more, the room doubling when full.
    void MakeRoomForOne();
    // Takes ownership once there is room; when none can be had, the item stays the caller's.
    void push_back(value_type&& item);
    // The same for an item by its address.
    void emplace_back(XMLItem* item) {
        value_type owned(item);
        try {
            push_back(std::move(owned));
        } catch (...) {
            (void)owned.release();
            throw;
        }
    }
    // Frees the elements; the room stays.
    void clear() noexcept;

private:
    bool InPlace() const noexcept { return mCapacity <= 1; }
    pointer Data() noexcept { return InPlace() ? &mOne : mMany; }
    const_pointer Data() const noexcept { return InPlace() ? &mOne : mMany; }
    void Release() noexcept;

    union {
        value_type mOne;
        value_type* mMany;
    };
    std::uint32_t mSize = 0;
    std::uint32_t mCapacity = 1;
};

class XMLItem {
public:
    using ChildList = XMLChildList;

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

    bool Is(const std::string& kind) const { return mName->kind == kind; }
    const std::string& Kind() const { return mName->kind; }
    const std::string& Namespace() const;
    // The character data directly inside, in Mac Roman and as UTF-8.
    const std::string& Text() const;
    const std::string& UnicodeText() const { return mTexts != nullptr ? mTexts->utf8 : kNoText; }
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
    // The same for an attribute's text as the parser hands it: white space skipped, a sign
    // taken, digits read as far as they go; none, or a number out of range, gives 0. An
    // unsigned number read with a minus sign wraps, as a stream reads it.
    static long LeadingLong(const char* text);
    static unsigned long LeadingUnsigned(const char* text);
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
    friend class XMLNameStore;
    // Appends the text, taking its bytes when this element has none yet.
    void TakeText(std::string& text);

    // An element's name, shared by every element of that name.
    struct Name {
        // The name as the parser gives it, "namespace*kind" or "kind".
        std::string key;
        std::string kind;
        std::string nameSpace;
        // Made for one element alone, which frees it.
        bool owned = false;
    };
    // The character data: as read, and in Mac Roman when asked for, which points at the text
    // as read while that is ASCII (the same in both) and is none until made otherwise.
    struct Texts {
        std::string utf8;
        std::string* macRoman;
    };

    XMLItem(const Name* name, XMLItem* parent);
    static const Name* NameOf(const char* key, std::size_t length);
    Texts& OwnTexts();
    static const std::string kNoText;

    XMLItem* mParent;
    XMLItem* mBrother = nullptr;
    XMLItem* mElderBrother = nullptr;
    ChildList mChildren;
    XMLAttributes mAttributes;
    // Names recur from element to element: each is kept once for the whole program, and an
    // element has a name of its own only when the common store is full or does not take it
    // (a very long name).
    const Name* mName;
    // None until the first character data: most elements hold only other elements.
    Texts* mTexts = nullptr;
};
