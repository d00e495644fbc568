#include "foundation/XMLItem.h"

#include "foundation/SlabPool.h"
#include "platform/PColor.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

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

// The same for whole numbers, without a stream: white space skipped, a sign taken, digits
// read as far as they go; none, or a number out of range, gives 0. An unsigned number read
// with a minus sign wraps, as a stream reads it.
template <> long ReadLeading<long>(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    return end == begin || errno == ERANGE ? 0 : value;
}

template <> unsigned long ReadLeading<unsigned long>(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(begin, &end, 10);
    return end == begin || errno == ERANGE ? 0 : value;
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
    auto it = std::lower_bound(mMap.begin(), mMap.end(), name, NameBefore);
    return it != mMap.end() && it->first == name ? it : mMap.end();
}

void XMLAttributes::Add(const std::string& name, const std::string& value) {
    auto it = std::lower_bound(mMap.begin(), mMap.end(), name, NameBefore);
    if (it != mMap.end() && it->first == name)
        it->second = value;
    else
        mMap.emplace(it, name, value);
}

const std::string& XMLAttributes::Get(const std::string& name) const {
    auto it = Find(name);
    return it == mMap.end() ? kEmpty : it->second;
}

bool XMLAttributes::Has(const std::string& name) const { return Find(name) != mMap.end(); }

namespace {

SlabPool& Pool() {
    thread_local SlabPool pool(sizeof(XMLItem));
    return pool;
}

} // namespace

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

XMLItem::XMLItem(std::string nameSpace, std::string kind, XMLItem* parent)
    : mParent(parent), mKind(std::move(kind)),
      mNamespace(nameSpace.empty() ? nullptr
                                   : std::make_unique<std::string>(std::move(nameSpace))) {
    if (parent != nullptr)
        parent->AddChild(this);
}

XMLItem* XMLItem::ForParsed(const char* name, const char** attributes, XMLItem* parent) {
    std::string nameSpace;
    std::string kind;
    if (const char* star = std::strchr(name, '*')) {
        nameSpace.assign(name, std::size_t(star - name));
        kind.assign(star + 1);
    } else {
        kind.assign(name);
    }
    auto* item = new XMLItem(std::move(nameSpace), std::move(kind), parent);
    if (attributes != nullptr)
        item->SetAttributes(attributes);
    return item;
}

XMLItem::~XMLItem() {
    // Deep documents come from outside: take the subtree apart without recursion. The
    // elements go in document order, the order they were made and lie in memory in.
    ChildList pending = std::move(mChildren);
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        std::unique_ptr<XMLItem> item = std::move(pending.back());
        pending.pop_back();
        for (auto child = item->mChildren.rbegin(); child != item->mChildren.rend(); ++child)
            pending.push_back(std::move(*child));
        item->mChildren.clear();
    }
}

void XMLItem::ReleaseChildren() {
    // Each child takes its own subtree apart as it goes.
    ChildList gone = std::move(mChildren);
    mChildren.clear();
}

const std::string& XMLItem::Namespace() const { return mNamespace ? *mNamespace : kEmpty; }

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
    mAttributes.Reserve(count);
    for (const char** a = attributes; a[0] != nullptr && a[1] != nullptr; a += 2)
        mAttributes.Add(a[0], a[1]);
}

void XMLItem::AddAttribute(const std::string& name, const std::string& value) {
    mAttributes.Add(name, value);
}

void XMLItem::AddText(const char* chars, unsigned long length) {
    mUnicodeText.append(chars, length);
    mASCII = mASCII && IsASCII(chars, length);
    mText.reset();
}

void XMLItem::TakeText(std::string& text) {
    if (!mUnicodeText.empty()) {
        AddText(text.data(), text.size());
        return;
    }
    mASCII = mASCII && IsASCII(text.data(), text.size());
    mUnicodeText.swap(text);
    mText.reset();
}

const std::string& XMLItem::Text() const {
    if (mASCII)
        return mUnicodeText;
    if (!mText)
        mText = std::make_unique<std::string>(inputConverter.FromUnicode(mUnicodeText));
    return *mText;
}

void XMLItem::AddText(const std::string& text) { AddText(text.data(), text.size()); }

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
    if (XMLItem* last = LastChild()) {
        child->mElderBrother = last;
        last->mBrother = child;
    } else {
        // Room for a few at once: most elements that have children have several.
        mChildren.reserve(4);
    }
    mChildren.emplace_back(child);
}
