#include "exchange/XmlRpcStruct.h"

#include "foundation/XMLItem.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <cstdint>

XmlRpcStruct::XmlRpcStruct(const XMLItem* element) {
    try {
        FromXml(element);
    } catch (const LException&) {
        mMembers.clear();
    }
}

namespace {

// Eight bytes of a name from the offset as a number that orders as the names do (bytes past
// the end read as zero), so that most comparisons of a sort look at no name.
std::uint64_t Word(const std::string& name, std::size_t offset) {
    std::uint64_t word = 0;
    for (std::size_t i = offset; i < offset + 8; ++i)
        word = word << 8 | (i < name.size() ? static_cast<unsigned char>(name[i]) : 0u);
    return word;
}

// A name's first sixteen bytes, and where its member was read.
struct Key {
    std::uint64_t head;
    std::uint64_t tail;
    std::uint32_t index;
};

// Orders the keys by their bytes, keeping the order of equal ones: a radix sort a byte at a
// time from the last, linear in the number of keys, passing over the bytes that all keys
// share.
void SortByBytes(std::vector<Key>& keys) {
    constexpr int kBytes = 16;
    // Every byte's counts in one pass over the keys.
    std::vector<std::size_t> counts(std::size_t(kBytes) * 256);
    const auto byteOf = [](const Key& key, int byte) {
        const std::uint64_t word = byte < 8 ? key.head : key.tail;
        return std::size_t(word >> (56 - 8 * (byte % 8)) & 0xFF);
    };
    for (const Key& key : keys)
        for (int byte = 0; byte < kBytes; ++byte)
            ++counts[std::size_t(byte) * 256 + byteOf(key, byte)];
    std::vector<Key> sorted(keys.size());
    for (int byte = kBytes - 1; byte >= 0; --byte) {
        std::size_t* count = &counts[std::size_t(byte) * 256];
        if (std::find(count, count + 256, keys.size()) != count + 256)
            continue; // one byte for all
        std::size_t starts[256];
        std::size_t start = 0;
        for (std::size_t b = 0; b < 256; ++b) {
            starts[b] = start;
            start += count[b];
        }
        for (const Key& key : keys)
            sorted[starts[byteOf(key, byte)]++] = key;
        keys.swap(sorted);
    }
}

bool SameStart(const Key& a, const Key& b) { return a.head == b.head && a.tail == b.tail; }

// A member as read: its name's text and its value's, both in the element tree.
struct Source {
    const std::string* name;
    const std::string* value;
};

constexpr std::uint32_t kReplaced = UINT32_MAX;

// Of each member read, its place in name order, or kReplaced when a member of its name read
// later takes the place; the places taken come to count.
std::vector<std::uint32_t> PlacesByName(const std::vector<Source>& sources, std::vector<Key>& keys,
                                        std::size_t& count) {
    // By name, and of one name in the order read: by the first sixteen bytes, then each run
    // that shares them by the whole names (the order read kept among equal ones).
    SortByBytes(keys);
    const auto nameOf = [&sources](const Key& key) -> const std::string& {
        return *sources[key.index].name;
    };
    for (std::size_t from = 0; from < keys.size();) {
        std::size_t to = from + 1;
        while (to < keys.size() && SameStart(keys[to], keys[from]))
            ++to;
        if (to - from > 1)
            std::stable_sort(
                keys.begin() + std::ptrdiff_t(from), keys.begin() + std::ptrdiff_t(to),
                [&nameOf](const Key& a, const Key& b) { return nameOf(a) < nameOf(b); });
        from = to;
    }
    std::vector<std::uint32_t> places(sources.size(), kReplaced);
    count = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const std::size_t next = k + 1;
        if (next < keys.size() && SameStart(keys[next], keys[k]) &&
            nameOf(keys[next]) == nameOf(keys[k]))
            continue;
        places[keys[k].index] = std::uint32_t(count++);
    }
    return places;
}

// The members in name order, of each name only the one read last. Each is copied once,
// straight to its place, in the order read: the tree is walked forward, and only the writes
// land out of order.
void FillByName(XmlRpcStruct::Members& members, const std::vector<Source>& sources,
                std::vector<Key>& keys) {
    std::size_t count = 0;
    const std::vector<std::uint32_t> places = PlacesByName(sources, keys, count);
    keys = std::vector<Key>();
    try {
        members.resize(count);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (places[i] == kReplaced)
                continue;
            auto& member = members[places[i]];
            member.first = *sources[i].name;
            member.second = *sources[i].value;
        }
    } catch (...) {
        members.clear();
        throw;
    }
}

} // namespace

void XmlRpcStruct::FromXml(const XMLItem* element) {
    mMembers.clear();
    if (element == nullptr || !element->Is("struct"))
        return;
    // Each member's texts, and the key of its name made while the name is at hand.
    std::vector<Source> sources;
    std::vector<Key> keys;
    sources.reserve(element->Children().size());
    keys.reserve(element->Children().size());
    bool broken = false;
    for (const auto& member : element->Children()) {
        const XMLItem* name = member->Son();
        const XMLItem* value = name == nullptr ? nullptr : name->Brother();
        if (value == nullptr) {
            broken = true;
            break;
        }
        const XMLItem* typed = value->Son();
        const std::string& text = name->UnicodeText();
        keys.push_back({Word(text, 0), Word(text, 8), std::uint32_t(sources.size())});
        sources.push_back(
            {&text, typed != nullptr ? &typed->UnicodeText() : &value->UnicodeText()});
    }
    // The members before a broken one stay.
    FillByName(mMembers, sources, keys);
    if (broken)
        Throw_(err_AssertFailed);
}

std::string XmlRpcStruct::Get(const std::string& name) const {
    const auto found = std::lower_bound(mMembers.begin(), mMembers.end(), name,
                                        [](const std::pair<std::string, std::string>& member,
                                           const std::string& key) { return member.first < key; });
    return found == mMembers.end() || found->first != name ? std::string() : found->second;
}
