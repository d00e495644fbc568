#include "foundation/XMLItem.h"

#include "foundation/SlabPool.h"
#include "platform/PColor.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

Unicoder XMLItem::inputConverter(kUnicodeUTF8Format, kTextEncodingMacRoman);

namespace {

const std::string kEmpty;

// The leading value of the text as a standard stream reads it; 0 when none.
template <typename T> T ReadLeading(const std::string& text) {
    if (text.empty())
        return T(0);
    std::istringstream in(text);
    T value{};
    if (!(in >> value))
        return T(0);
    return value;
}

// Whole numbers are read without a stream.
template <> long ReadLeading<long>(const std::string& text) {
    return XMLItem::LeadingLong(text.c_str());
}

template <> unsigned long ReadLeading<unsigned long>(const std::string& text) {
    return XMLItem::LeadingUnsigned(text.c_str());
}

bool IsASCII(const char* chars, unsigned long length) {
    // Eight bytes at a time: a text is ASCII when no byte has its top bit set.
    constexpr std::uint64_t kTopBits = 0x8080808080808080ull;
    unsigned long i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, chars + i, 8);
        if (word & kTopBits)
            return false;
    }
    for (; i < length; ++i)
        if (static_cast<unsigned char>(chars[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

XMLAttributes::XMLAttributes(const XMLAttributes& other)
    : mMap(other.mMap ? std::make_unique<Map>(*other.mMap) : nullptr) {}

XMLAttributes& XMLAttributes::operator=(const XMLAttributes& other) {
    if (this != &other)
        mMap = other.mMap ? std::make_unique<Map>(*other.mMap) : nullptr;
    return *this;
}

const XMLAttributes::Map& XMLAttributes::GetAttributeList() const {
    static const Map kNone;
    return mMap ? *mMap : kNone;
}

void XMLAttributes::Reserve(std::size_t count) {
    if (count == 0)
        return;
    if (!mMap)
        mMap = std::make_unique<Map>();
    mMap->reserve(count);
}

void XMLAttributes::Add(const std::vector<std::string>& names,
                        const std::vector<std::string>& values) {
    if (names.size() != values.size())
        return;
    for (std::size_t i = 0; i < names.size(); ++i)
        Add(names[i], values[i]);
}

namespace {
bool NameBefore(const std::pair<std::string, std::string>& pair, const std::string& name) {
    return pair.first < name;
}
} // namespace

XMLAttributes::Map::const_iterator XMLAttributes::Find(const std::string& name) const {
    const Map& map = GetAttributeList();
    auto it = std::lower_bound(map.begin(), map.end(), name, NameBefore);
    return it != map.end() && it->first == name ? it : map.end();
}

void XMLAttributes::Add(const std::string& name, const std::string& value) {
    if (!mMap)
        mMap = std::make_unique<Map>();
    auto it = std::lower_bound(mMap->begin(), mMap->end(), name, NameBefore);
    if (it != mMap->end() && it->first == name)
        it->second = value;
    else
        mMap->emplace(it, name, value);
}

void XMLAttributes::AddPairs(const char** pairs, std::size_t count) {
    if (count == 0)
        return;
    if (mMap && !mMap->empty()) {
        for (std::size_t i = 0; i < count; ++i)
            Add(pairs[2 * i], pairs[2 * i + 1]);
        return;
    }
    if (!mMap)
        mMap = std::make_unique<Map>();
    Map& map = *mMap;
    // Each string made once, in place, then put in name order; of one name the last stays,
    // as adding them one by one would leave it.
    map.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        map.emplace_back(std::piecewise_construct, std::forward_as_tuple(pairs[2 * i]),
                         std::forward_as_tuple(pairs[2 * i + 1]));
    const auto byName = [](const Map::value_type& a, const Map::value_type& b) {
        return a.first < b.first;
    };
    constexpr std::size_t kFew = 16;
    if (count <= kFew) {
        for (std::size_t i = 1; i < count; ++i)
            for (std::size_t j = i; j > 0 && byName(map[j], map[j - 1]); --j)
                std::swap(map[j], map[j - 1]);
    } else {
        std::stable_sort(map.begin(), map.end(), byName);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 1 < count && map[i + 1].first == map[i].first)
            continue;
        if (kept != i)
            map[kept] = std::move(map[i]);
        ++kept;
    }
    map.erase(map.begin() + std::ptrdiff_t(kept), map.end());
}

const std::string& XMLAttributes::Get(const std::string& name) const {
    auto it = Find(name);
    return it == GetAttributeList().end() ? kEmpty : it->second;
}

bool XMLAttributes::Has(const std::string& name) const {
    return Find(name) != GetAttributeList().end();
}

namespace {

SlabPool& Pool() {
    thread_local SlabPool pool(sizeof(XMLItem), alignof(XMLItem));
    return pool;
}

// Child lists up to this many bytes come from pools of their size class.
constexpr std::size_t kListClasses[] = {32, 64, 128};

std::size_t ListClass(std::size_t bytes) {
    for (std::size_t size : kListClasses)
        if (bytes <= size)
            return size;
    return 0;
}

SlabPool& ListPool(std::size_t size) {
    thread_local SlabPool small(kListClasses[0]);
    thread_local SlabPool middle(kListClasses[1]);
    thread_local SlabPool large(kListClasses[2]);
    return size == kListClasses[0] ? small : size == kListClasses[1] ? middle : large;
}

void* AllocateList(std::size_t bytes) {
    const std::size_t size = ListClass(bytes);
    return size != 0 ? ListPool(size).Allocate() : ::operator new(bytes);
}

void FreeList(void* list, std::size_t bytes) {
    const std::size_t size = ListClass(bytes);
    if (size != 0)
        SlabPool::Free(list, size);
    else
        ::operator delete(list);
}

// A name's first and last eight bytes (or all of a shorter one, the rest zero): with its
// length, this tells apart any two names of up to sixteen bytes.
struct NameKey {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
};

NameKey KeyOf(const char* name, std::size_t length) {
    NameKey key;
    if (length >= 8) {
        std::memcpy(&key.head, name, 8);
        std::memcpy(&key.tail, name + length - 8, 8);
    } else {
        for (std::size_t i = 0; i < length; ++i)
            key.head |= std::uint64_t(static_cast<unsigned char>(name[i])) << (8 * i);
    }
    return key;
}

bool Same(const NameKey& a, const NameKey& b) { return a.head == b.head && a.tail == b.tail; }

} // namespace

// Every element name read, kept once for the whole program and never freed, so that an
// element may point at its name wherever and however long it lives. Input from outside may
// bring any number of names: past a bound the store takes no more, and elements of such names
// have names of their own.
class XMLNameStore {
public:
    using Name = XMLItem::Name;
    static constexpr std::size_t kMostNames = std::size_t(1) << 16;
    static constexpr std::size_t kLongestName = 128;

    static XMLNameStore& Get() {
        // Never destroyed: trees that outlive the program's statics still read their names.
        static XMLNameStore* store = new XMLNameStore;
        return *store;
    }

    // The name of that key, looked up first in a small cache of this thread's recent names,
    // so that the store is locked only for a name not seen lately; none when not kept.
    const Name* Find(const char* key, std::size_t length) {
        if (length > kLongestName)
            return nullptr;
        struct Recent {
            NameKey key;
            const Name* name;
        };
        constexpr std::size_t kCached = 256;
        thread_local Recent recent[kCached];
        const NameKey bytes = KeyOf(key, length);
        const std::uint64_t mixed =
            (bytes.head * 0x9E3779B97F4A7C15ull) ^ (bytes.tail * 0xC2B2AE3D27D4EB4Full) ^ length;
        Recent& slot = recent[mixed >> 56];
        if (slot.name != nullptr && slot.name->key.size() == length && Same(slot.key, bytes) &&
            (length <= 16 || std::memcmp(slot.name->key.data(), key, length) == 0))
            return slot.name;
        const Name* stored = Store(std::string_view(key, length));
        if (stored != nullptr)
            slot = {bytes, stored};
        return stored;
    }

    // A name made for one element.
    static Name* Make(std::string_view key) {
        auto name = std::make_unique<Name>();
        name->key.assign(key);
        const std::size_t star = key.find('*');
        if (star == std::string_view::npos) {
            name->kind.assign(key);
        } else {
            name->nameSpace.assign(key.substr(0, star));
            name->kind.assign(key.substr(star + 1));
        }
        return name.release();
    }

private:
    const Name* Store(std::string_view key) {
        std::lock_guard<std::mutex> lock(mMutex);
        auto found = mNames.find(key);
        if (found != mNames.end())
            return found->second.get();
        if (mNames.size() >= kMostNames)
            return nullptr;
        std::unique_ptr<Name> name(Make(key));
        const Name* stored = name.get();
        mNames.emplace(std::string_view(stored->key), std::move(name));
        return stored;
    }

    std::mutex mMutex;
    // Keyed by views of the names they own.
    std::unordered_map<std::string_view, std::unique_ptr<Name>> mNames;
};

XMLChildList::XMLChildList(XMLChildList&& other) noexcept
    : mSize(other.mSize), mCapacity(other.mCapacity) {
    if (InPlace()) {
        new (&mOne) value_type(std::move(other.mOne));
    } else {
        mMany = other.mMany;
        new (&other.mOne) value_type();
    }
    other.mSize = 0;
    other.mCapacity = 1;
}

XMLChildList& XMLChildList::operator=(XMLChildList&& other) noexcept {
    if (this == &other)
        return *this;
    Release();
    mSize = other.mSize;
    mCapacity = other.mCapacity;
    if (InPlace()) {
        new (&mOne) value_type(std::move(other.mOne));
    } else {
        std::destroy_at(&mOne);
        mMany = other.mMany;
        new (&other.mOne) value_type();
    }
    other.mSize = 0;
    other.mCapacity = 1;
    return *this;
}

XMLChildList::~XMLChildList() {
    clear();
    if (InPlace())
        std::destroy_at(&mOne);
    else
        FreeList(mMany, mCapacity * sizeof(value_type));
}

void XMLChildList::Release() noexcept {
    // Back to one in place, empty.
    clear();
    if (!InPlace()) {
        FreeList(mMany, mCapacity * sizeof(value_type));
        new (&mOne) value_type();
        mCapacity = 1;
    }
}

XMLChildList::reference XMLChildList::at(size_type i) {
    if (i >= mSize)
        throw std::out_of_range("XMLChildList::at");
    return Data()[i];
}

XMLChildList::const_reference XMLChildList::at(size_type i) const {
    if (i >= mSize)
        throw std::out_of_range("XMLChildList::at");
    return Data()[i];
}

void XMLChildList::reserve(size_type count) {
    if (count <= mCapacity)
        return;
    if (count > UINT32_MAX)
        throw std::length_error("XMLChildList::reserve");
    auto* block = static_cast<value_type*>(AllocateList(count * sizeof(value_type)));
    value_type* from = Data();
    for (size_type i = 0; i < mSize; ++i)
        new (block + i) value_type(std::move(from[i]));
    // The one in place is always made; of a block, only the first mSize.
    if (InPlace()) {
        std::destroy_at(&mOne);
    } else {
        for (size_type i = 0; i < mSize; ++i)
            std::destroy_at(from + i);
        FreeList(mMany, mCapacity * sizeof(value_type));
    }
    mMany = block;
    mCapacity = std::uint32_t(count);
}

void XMLChildList::MakeRoomForOne() {
    if (mSize == mCapacity)
        reserve(std::max<size_type>(4, size_type(mCapacity) * 2));
}

void XMLChildList::push_back(value_type&& item) {
    MakeRoomForOne();
    value_type* data = Data();
    if (InPlace())
        data[0] = std::move(item); // the one in place is always made
    else
        new (data + mSize) value_type(std::move(item));
    ++mSize;
}

void XMLChildList::clear() noexcept {
    value_type* data = Data();
    if (InPlace()) {
        data[0].reset();
    } else {
        for (size_type i = 0; i < mSize; ++i)
            std::destroy_at(data + i);
    }
    mSize = 0;
}

void* XMLItem::operator new(std::size_t size) {
    // A derived element of another size is allocated as any object is.
    return size == sizeof(XMLItem) ? Pool().Allocate() : ::operator new(size);
}

void XMLItem::operator delete(void* item, std::size_t size) {
    if (size == sizeof(XMLItem))
        SlabPool::Free(item, size);
    else
        ::operator delete(item);
}

const XMLItem::Name* XMLItem::NameOf(const char* key, std::size_t length) {
    if (const Name* stored = XMLNameStore::Get().Find(key, length))
        return stored;
    Name* own = XMLNameStore::Make(std::string_view(key, length));
    own->owned = true;
    return own;
}

namespace {

// The parser's form of a name, "namespace*kind" or "kind"; empty when the parts cannot be
// told apart in it.
std::string ParsedForm(const std::string& nameSpace, const std::string& kind) {
    if (nameSpace.empty())
        return kind.find('*') == std::string::npos ? kind : std::string();
    if (nameSpace.find('*') != std::string::npos)
        return std::string();
    return nameSpace + '*' + kind;
}

} // namespace

XMLItem::XMLItem(std::string nameSpace, std::string kind, XMLItem* parent)
    : XMLItem(
          [&]() -> const Name* {
              const std::string key = ParsedForm(nameSpace, kind);
              if (!key.empty() || (nameSpace.empty() && kind.empty()))
                  return NameOf(key.data(), key.size());
              // A name the parser's form would misread: the element's own, as given.
              auto own = std::make_unique<Name>();
              own->kind = std::move(kind);
              own->nameSpace = std::move(nameSpace);
              own->owned = true;
              return own.release();
          }(),
          parent) {}

XMLItem::XMLItem(const Name* name, XMLItem* parent) : mParent(parent), mName(name) {
    if (parent == nullptr)
        return;
    try {
        parent->AddChild(this);
    } catch (...) {
        // The destructor does not run for an element that was never made.
        if (mName->owned)
            delete mName;
        throw;
    }
}

XMLItem* XMLItem::ForParsed(const char* name, const char** attributes, XMLItem* parent) {
    const Name* named = NameOf(name, std::strlen(name));
    XMLItem* item;
    try {
        item = new XMLItem(named, parent);
    } catch (...) {
        if (named->owned)
            delete named;
        throw;
    }
    if (attributes != nullptr)
        item->SetAttributes(attributes);
    return item;
}

XMLItem::~XMLItem() {
    // Deep documents come from outside: take the subtree apart without recursion. The
    // elements go in document order, the order they were made and lie in memory in.
    std::vector<std::unique_ptr<XMLItem>> pending;
    pending.reserve(mChildren.size());
    for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child)
        pending.push_back(std::move(*child));
    mChildren.clear();
    while (!pending.empty()) {
        std::unique_ptr<XMLItem> item = std::move(pending.back());
        pending.pop_back();
        for (auto child = item->mChildren.rbegin(); child != item->mChildren.rend(); ++child)
            pending.push_back(std::move(*child));
        item->mChildren.clear();
    }
    if (mName->owned)
        delete mName;
    if (mTexts != nullptr) {
        if (mTexts->macRoman != &mTexts->utf8)
            delete mTexts->macRoman;
        std::destroy_at(mTexts);
        SlabPool::Free(mTexts, sizeof(Texts));
    }
}

const std::string XMLItem::kNoText;

XMLItem::Texts& XMLItem::OwnTexts() {
    if (mTexts == nullptr) {
        thread_local SlabPool pool(sizeof(Texts), alignof(Texts));
        mTexts = new (pool.Allocate()) Texts;
        // Empty text is ASCII.
        mTexts->macRoman = &mTexts->utf8;
    }
    return *mTexts;
}

void XMLItem::ReleaseChildren() {
    // Each child takes its own subtree apart as it goes.
    ChildList gone = std::move(mChildren);
    mChildren.clear();
}

const std::string& XMLItem::Namespace() const { return mName->nameSpace; }

XMLItem* XMLItem::Son() const { return mChildren.empty() ? nullptr : mChildren.front().get(); }

XMLItem* XMLItem::LastChild() const { return mChildren.empty() ? nullptr : mChildren.back().get(); }

XMLItem* XMLItem::First(const std::string& kind) const {
    for (const auto& child : mChildren)
        if (child->Is(kind))
            return child.get();
    return nullptr;
}

XMLItem* XMLItem::Next(const std::string& kind) const {
    for (XMLItem* item = mBrother; item != nullptr; item = item->mBrother)
        if (item->Is(kind))
            return item;
    return nullptr;
}

long XMLItem::Descendants() const {
    long count = 0;
    std::vector<const XMLItem*> pending{this};
    while (!pending.empty()) {
        const XMLItem* item = pending.back();
        pending.pop_back();
        count += long(item->mChildren.size());
        for (const auto& child : item->mChildren)
            pending.push_back(child.get());
    }
    return count;
}

long XMLItem::TextAsInt() const { return ReadLeading<long>(Text()); }

void XMLItem::SetAttributes(const char** attributes) {
    if (attributes == nullptr)
        return;
    std::size_t count = 0;
    while (attributes[2 * count] != nullptr && attributes[2 * count + 1] != nullptr)
        ++count;
    mAttributes.AddPairs(attributes, count);
}

void XMLItem::AddAttribute(const std::string& name, const std::string& value) {
    mAttributes.Add(name, value);
}

void XMLItem::AddText(const char* chars, unsigned long length) {
    if (length == 0)
        return;
    Texts& texts = OwnTexts();
    texts.utf8.append(chars, length);
    // The Mac Roman text goes: it is made again from the whole when next asked for.
    if (texts.macRoman != &texts.utf8) {
        delete texts.macRoman;
        texts.macRoman = nullptr;
    } else if (!IsASCII(chars, length)) {
        texts.macRoman = nullptr;
    }
}

void XMLItem::TakeText(std::string& text) {
    if (!UnicodeText().empty() || text.empty()) {
        AddText(text.data(), text.size());
        return;
    }
    Texts& texts = OwnTexts();
    texts.utf8.swap(text);
    if (!IsASCII(texts.utf8.data(), texts.utf8.size()))
        texts.macRoman = nullptr;
}

const std::string& XMLItem::Text() const {
    if (mTexts == nullptr)
        return kNoText;
    if (mTexts->macRoman == nullptr)
        mTexts->macRoman = new std::string(inputConverter.FromUnicode(mTexts->utf8));
    return *mTexts->macRoman;
}

void XMLItem::AddText(const std::string& text) { AddText(text.data(), text.size()); }

long XMLItem::LeadingLong(const char* text) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    return end == text || errno == ERANGE ? 0 : value;
}

unsigned long XMLItem::LeadingUnsigned(const char* text) {
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 10);
    return end == text || errno == ERANGE ? 0 : value;
}

long XMLItem::GetLong(const std::string& name) const { return ReadLeading<long>(Get(name)); }

unsigned long XMLItem::GetUnsignedLong(const std::string& name) const {
    return ReadLeading<unsigned long>(Get(name));
}

double XMLItem::GetDouble(const std::string& name) const { return ReadLeading<double>(Get(name)); }

PColor XMLItem::GetColor(const std::string& name) const { return PColor(Get(name)); }

bool XMLItem::GetBoolean(const std::string& name) const {
    const std::string& value = Get(name);
    if (value.empty() || value == "false" || value == "0")
        return false;
    if (value == "true" || value == "1")
        return true;
    return ReadLeading<long>(value) != 0;
}

void XMLItem::Set(const std::string& name, const std::string& value) {
    mAttributes.Add(name, value);
}

void XMLItem::AddChild(XMLItem* child) {
    if (child == nullptr)
        return;
    // Room first: a child is linked only once it is owned.
    mChildren.MakeRoomForOne();
    if (XMLItem* last = LastChild()) {
        child->mElderBrother = last;
        last->mBrother = child;
    }
    mChildren.emplace_back(child);
}
